#pragma once
// What the game's rules reach outside the game state: the game-wide records, the platform,
// the other windows, chance and the data folder.
#include "common/chance.h"
#include "common/data_folder.h"
#include "common/game_wide.h"
#include "common/navigator.h"
#include "common/platform.h"

namespace velmora {

struct GameContext {
  GameWide& game;
  Platform& platform;
  Navigator& navigator;
  Chance& chance;
  const DataFolder& folder;
};

}  // namespace velmora
