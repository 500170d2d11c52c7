#pragma once
// What a game window's model needs around it in a test: the game-wide records, a scripted
// platform, navigator and chance, and a fresh program folder. Fixtures take it as a base, so
// its parts are made before anything the fixture builds on them.
#include "common/data_folder.h"
#include "common/game_wide.h"
#include "play/gameplay_model.h"
#include "support/fake_platform.h"
#include "support/recording_navigator.h"
#include "support/scripted_chance.h"
#include "support/temp_folder.h"

namespace velmora::testing {

struct GameParts {
  GameWide game;
  FakePlatform platform;
  RecordingNavigator navigator;
  ScriptedChance chance;
  TempFolder temp;
  DataFolder folder{temp.Path()};
  GameplayModel model{GameContext{game, platform, navigator, chance, folder}};
};

}  // namespace velmora::testing
