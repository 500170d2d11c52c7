#pragma once
// The Improvements tab's rules: when each of the nine Develop buttons is available, and what
// developing an improvement pays and gives.
#include <array>

#include "play/gameplay_state.h"

namespace velmora {

// The Enabled state of Develop1_btn ... Develop9_btn (index 0 is improvement 1). The buttons
// start enabled, as designed, until the first availability check.
using DevelopButtons = std::array<bool, kImprovementCount>;
inline constexpr DevelopButtons kDevelopButtonsAtStart = {true, true, true, true, true,
                                                          true, true, true, true};

// Whether improvement `number` (1 to 9) can be developed now: every cost and the requirement
// met, each resource read as a whole number. Any other number is never available.
bool CanDevelop(const GameplayState& state, int number);
// The nine Enabled states at once, for the 50 ms check.
DevelopButtons DevelopAvailability(const GameplayState& state);

// Pays the costs and adds the benefit of improvement `number` (1 to 9). The Enabled state of
// the button is the only guard: nothing is tested again and nothing is bounded here; the
// construction tick brings the resources back in range. Any other number does nothing.
void DevelopImprovement(GameplayState& state, int number);

}  // namespace velmora
