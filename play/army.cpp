/*
 * Turns the gameplay state into the army tab's texts and colour, decides which recruit buttons are
 * affordable, and recruits a unit by paying its costs.
 */
#include "play/army.h"

namespace velmora {

ArmyDisplay ArmyDisplayFor(const GameplayState& state) {
  ArmyDisplay display;
  // Three units read "You have 3 units and/or squads".
  display.UnitsCount = "You have " + std::to_string(state.Units.size()) + " units and/or squads";
  display.CeasefireTurns = std::to_string(state.CeasefireTurns) + " turns remaining";
  // Any turn of ceasefire left, whatever its sign, still holds the attacks back.
  if (state.CeasefireTurns != 0) {
    display.AttackCaption = "Unavailable attack";
    display.FrameColour = kAttackUnavailableColour;
  } else {
    display.AttackCaption = "Available attack";
    display.FrameColour = kAttackAvailableColour;
  }
  return display;
}

RecruitButtons RecruitAvailability(const GameplayState& state) {
  RecruitButtons buttons{};
  for (std::size_t k = 0; k < kUnitKinds.size(); ++k) {
    // Both costs must be met: 65 Materials and 20 Population enable only the two squads.
    buttons[k] = state.Resource(kMaterials) >= kUnitKinds[k].Materials &&
                 state.Resource(kPopulation) >= kUnitKinds[k].Population;
  }
  return buttons;
}

void Recruit(GameplayState& state, int kind) {
  // Affordability is not checked here.
  if (kind < 0 || kind >= kUnitKindCount) return;
  const UnitKindData& data = kUnitKinds[static_cast<std::size_t>(kind)];
  state.Resource(kMaterials) -= data.Materials;
  state.Resource(kPopulation) -= data.Population;
  // A waiting unit at the player's realmling joins the home force in battle.
  state.Units.push_back({std::string(data.Name), "Waiting", state.PlayerRealmlingName});
}

}  // namespace velmora
