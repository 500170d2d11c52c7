#include "play/improvements.h"

#include "common/codes.h"
#include "common/numbers.h"

namespace velmora {

namespace {

bool ValidNumber(int number) { return number >= 1 && number <= kImprovementCount; }
bool ValidResource(int index) { return index >= 0 && index < kResourceCount; }

// Every resource is compared as a whole number, halves going to the even neighbour.
bool HasAtLeast(const GameplayState& state, const ResourceAmount& amount) {
  return ValidResource(amount.Resource) &&
         RoundHalfEven(state.Resource(amount.Resource)) >= amount.Amount;
}

void Pay(GameplayState& state, const ResourceAmount& cost) {
  if (!ValidResource(cost.Resource)) return;
  double& stock = state.Resource(cost.Resource);
  stock = RoundHalfEven(stock) - cost.Amount;
}

}  // namespace

bool CanDevelop(const GameplayState& state, int number) {
  if (!ValidNumber(number)) return false;
  const Improvement& improvement = state.ImprovementAt(number);
  if (!HasAtLeast(state, improvement.Cost1)) return false;
  if (improvement.Cost2 && !HasAtLeast(state, *improvement.Cost2)) return false;
  switch (improvement.Requirement) {
    case RequirementKind::None:
      return true;
    case RequirementKind::MinimumTechnology:
      return RoundHalfEven(state.Resource(kTechnology)) >= improvement.RequiredTechnology;
    case RequirementKind::StateResidence:
      return state.Building(kStateResidence) >= 1;
  }
  return false;
}

DevelopButtons DevelopAvailability(const GameplayState& state) {
  DevelopButtons buttons{};
  for (int number = 1; number <= kImprovementCount; ++number) {
    buttons[static_cast<std::size_t>(number - 1)] = CanDevelop(state, number);
  }
  return buttons;
}

void DevelopImprovement(GameplayState& state, int number) {
  if (!ValidNumber(number)) return;
  const Improvement& improvement = state.ImprovementAt(number);
  Pay(state, improvement.Cost1);
  if (improvement.Cost2) Pay(state, *improvement.Cost2);
  const ResourceAmount& benefit = improvement.Benefit;
  if (!ValidResource(benefit.Resource)) return;
  double& stock = state.Resource(benefit.Resource);
  // The six fixed trades add to the whole number; the regional ones to the exact value, so a
  // half left by a sale survives them.
  stock = (number <= 6 ? RoundHalfEven(stock) : stock) + benefit.Amount;
}

}  // namespace velmora
