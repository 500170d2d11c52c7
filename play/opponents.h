#pragma once
// The computer opponents' turn: once per End Turn every opponent still playing lets its points
// and its army drift, then tries its nine diplomatic events against the player, in a fixed order.
#include <cstdint>
#include <string_view>

#include "common/chance.h"
#include "common/game_wide.h"
#include "play/gameplay_state.h"

namespace velmora {

inline constexpr std::string_view kAllied = "Allied";
inline constexpr std::string_view kNotAllied = "Not allied";

// Run while `state.Turn` still holds the turn being ended and before the ceasefire is counted
// down. Slots whose Playing is not 1 are left exactly as they are. Esteem is not clamped here:
// Timer4 brings it back within 0 to 100, so later events of the same turn see it unclamped.
void ProcessIADiplomacy(GameplayState& state, GameWide& game, Chance& chance);

}  // namespace velmora
