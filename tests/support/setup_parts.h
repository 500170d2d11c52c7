#pragma once
// What the setup window's model needs around it in a test: a fresh program folder, a scripted
// platform and navigator, and the game-wide records it fills. Fixtures take it as a base, so its
// parts are made before, and outlive, the model or window the fixture builds on them.
#include "common/data_folder.h"
#include "common/game_wide.h"
#include "support/fake_platform.h"
#include "support/recording_navigator.h"
#include "support/temp_folder.h"

namespace velmora::testing {

struct SetupParts {
  TempFolder folder;
  DataFolder data{folder.Path()};
  FakePlatform platform;
  RecordingNavigator navigator;
  GameWide game;
};

}  // namespace velmora::testing
