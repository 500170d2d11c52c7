#include "play/construction.h"

#include <algorithm>

#include "common/numbers.h"

namespace velmora {

namespace {
double Within0To100(double value) { return std::clamp(value, 0.0, 100.0); }
int64_t Within0To100(int64_t value) { return std::clamp<int64_t>(value, 0, 100); }
const BuildingInfo& Info(int kind) { return kBuildingTable[static_cast<std::size_t>(kind)]; }
}  // namespace

bool ValidBuildingKind(int kind) { return kind >= 0 && kind < kBuildingCount; }

std::string SellCaption(int kind) {
  if (!ValidBuildingKind(kind)) return std::string();
  return "Sell (+ $" + FormatNumber(Info(kind).Price / 2.0) + ")";
}

std::string SellQuestion(int kind) {
  if (!ValidBuildingKind(kind)) return std::string();
  return "Are you sure you want to sell " +
         std::string(kBuildingSellNames[static_cast<std::size_t>(kind)]) + "?";
}

void DeriveBuildingAttributes(GameplayState& state, ConstructionButtons& buttons) {
  // The counts are used as they are, not rounded first: 2.25 laboratories with Industry 35 give
  // 22.5 + 17.5 = 40. Each attribute is one exact ratio rounded once.
  constexpr int64_t parts = BuildingCount::kPartsPerBuilding;
  const int64_t industry =
      Within0To100(RoundHalfEvenDiv(10 * state.Building(kFactory).Parts(), parts));
  // 10 x laboratories + Industry / 2, over a common denominator of 2 x parts.
  const int64_t technology = Within0To100(
      RoundHalfEvenDiv(20 * state.Building(kLaboratory).Parts() + industry * parts, 2 * parts));
  const int64_t culture =
      Within0To100(RoundHalfEvenDiv(10 * state.Building(kUniversity).Parts(), parts));
  state.Resource(kIndustry) = static_cast<double>(industry);
  state.Resource(kTechnology) = static_cast<double>(technology);
  state.Resource(kCulture) = static_cast<double>(culture);
  for (int index : {kHealth, kEcology, kHappiness}) {
    state.Resource(index) = Within0To100(state.Resource(index));
  }
  if (state.Resource(kFood) < 0) state.Resource(kFood) = 0;
  // Only the first negative stock is mended per tick; the others wait for the next ticks.
  for (int index : {kMoney, kMaterials, kPopulation}) {
    if (state.Resource(index) < 0) {
      state.Resource(index) = 0;
      break;
    }
  }

  const double money = RoundHalfEven(state.Resource(kMoney));
  for (int kind = 0; kind < kBuildingCount; ++kind) {
    const auto index = static_cast<std::size_t>(kind);
    const BuildingInfo& info = Info(kind);
    buttons.Sell[index] = state.Building(kind) > 0;
    bool affordable = money >= info.Price && technology >= info.TechnologyRequired &&
                      industry >= info.IndustryRequired;
    // The State Residence exists at most once.
    if (kind == kStateResidence) affordable = affordable && state.Building(kind) == 0;
    buttons.Build[index] = affordable;
  }
}

void BuildBuilding(GameplayState& state, ConstructionButtons& buttons, int kind) {
  if (!ValidBuildingKind(kind)) return;
  state.Resource(kMoney) -= Info(kind).Price;
  state.Building(kind) += 1;
  if (kind == kStateResidence) buttons.Build[kStateResidence] = false;
}

bool SellBuilding(GameplayState& state, ConstructionButtons& buttons, int kind,
                  Platform& platform) {
  if (!ValidBuildingKind(kind)) return false;
  MessageAnswer answer = platform.ShowMessage(SellQuestion(kind), std::string(kSellTitle),
                                              MessageIcon::Warning, MessageButtons::YesNo);
  if (answer != MessageAnswer::Yes) return false;
  // The refund uses Money as it stands when Yes is answered.
  state.Resource(kMoney) += Info(kind).Price / 2.0;
  state.Building(kind) -= 1;
  if (kind == kStateResidence) buttons.Build[kStateResidence] = true;
  return true;
}

}  // namespace velmora
