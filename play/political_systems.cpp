#include "play/political_systems.h"

#include <cstdint>

#include "common/numbers.h"

namespace velmora {

std::array<PoliticalMark, kPoliticalSystemCount> PoliticalMarks(const GameplayState& state) {
  std::array<PoliticalMark, kPoliticalSystemCount> marks{};
  for (int i = 0; i < kPoliticalSystemCount; ++i) {
    PoliticalMark& mark = marks[static_cast<std::size_t>(i)];
    const std::string_view name = kPoliticalSystemNames[static_cast<std::size_t>(i)];
    mark.Caption.assign(name.data(), name.size());
    if (state.PoliticalSystem == i) {
      static constexpr std::string_view kCurrent = " (current)";
      mark.Caption.append(kCurrent.data(), kCurrent.size());
      mark.Colour = kCurrentCardColour;
      mark.BorderWidth = 3;
      mark.Enabled = false;
      mark.Tag = '1';  // a character: GCC 12 at -O3 warns of an overlap on a one-letter literal
    }
  }
  return marks;
}

namespace {
bool ValidSystem(int system) { return system >= 0 && system < kPoliticalSystemCount; }
}  // namespace

void ImposeAvailability(const GameplayState& state, ImposeButtons& buttons) {
  const double money = RoundHalfEven(state.Resource(kMoney));
  const double technology = RoundHalfEven(state.Resource(kTechnology));
  for (int i = 0; i < kPoliticalSystemCount; ++i) {
    // The current system's button is never made available; the game start marks its system
    // in the state alone, so the data is set disabled here rather than left as it was.
    if (state.PoliticalSystem == i) {
      buttons[static_cast<std::size_t>(i)] = false;
      continue;
    }
    const PoliticalCost& cost = kPoliticalCosts[static_cast<std::size_t>(i)];
    buttons[static_cast<std::size_t>(i)] = technology >= cost.Technology && money >= cost.Money;
  }
}

std::string ImposedOrderTitle(int system) {
  if (!ValidSystem(system)) return std::string();
  return "The country is now under the " +
         std::string(kPoliticalSystemNames[static_cast<std::size_t>(system)]) + " order.";
}

void ImposeSystem(GameplayState& state, ImposeButtons& buttons, int system) {
  if (!ValidSystem(system)) return;
  buttons.fill(true);
  buttons[static_cast<std::size_t>(system)] = false;
  state.PoliticalSystem = system;
  // Money is a 32-bit stock here; a stock beyond its range is taken at the range's end rather
  // than overflowing.
  const int64_t money = ToInt32(RoundHalfEven(state.Resource(kMoney)));
  state.Resource(kMoney) =
      static_cast<double>(money - kPoliticalCosts[static_cast<std::size_t>(system)].Money);
  // Whatever revolt ran before now ends with the next turn.
  state.HappinessStatus.Condition = std::string(kConditionRevolted);
  state.HappinessStatus.EndTurn = state.Turn + 1;
  AddEventMessage(state, kPoliticalRevoltMessage, ImposedOrderTitle(system), kEventLabelReceived,
                  kCounselor, "0");
}

}  // namespace velmora
