#include "play/army.h"

namespace velmora {

ArmyDisplay ArmyDisplayFor(const GameplayState& state) {
  ArmyDisplay display;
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

}  // namespace velmora
