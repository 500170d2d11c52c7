#pragma once
// A game stocked to run many turns through the game window: plenty of every stock, middling
// attributes, three of each building, a Republic and the player's scoreboard row.
#include "common/codes.h"
#include "play/gameplay_state.h"

namespace velmora {

inline void StockForManyTurns(GameplayState& state) {
  for (int i = kMoney; i <= kPopulation; ++i) state.Resource(i) = 5000;
  for (int i = kHealth; i <= kHappiness; ++i) state.Resource(i) = 60;
  for (int k = 0; k < kBuildingCount; ++k) state.Building(k) = 3;
  state.PoliticalSystem = 3;
  state.Scoreboard.push_back({"Home", "Player1", "0", "-", "Playing"});
}

}  // namespace velmora
