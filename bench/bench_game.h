#pragma once
// What a game needs around it in a benchmark: the game-wide records, a platform that shows
// nothing, a navigator that goes nowhere and the game's own clock-seeded chance. Made before,
// and kept longer than, the state, model or window a benchmark builds on it.
#include "common/chance.h"
#include "common/data_folder.h"
#include "common/game_wide.h"
#include "common/navigator.h"
#include "play/game_context.h"
#include "support/fake_platform.h"

namespace velmora {

struct BenchGame {
  GameWide game;
  testing::FakePlatform platform;
  Navigator navigator;
  ClockChance chance;
  DataFolder folder{"/tmp"};
  GameContext context{game, platform, navigator, chance, folder};
};

}  // namespace velmora
