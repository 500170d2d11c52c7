#pragma once
// Opens the setup window over a program folder again and again, as "New Game" does: built with
// its model's Load, then, as asked, shown with its first events and drawn once.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>
#include <string>

#include "setup/setup_window.h"
#include "support/recording_navigator.h"
#include "ui/qt_platform.h"

namespace velmora {

enum class SetupWindowRun { Built, Shown, Drawn };

inline void RunSetupWindow(benchmark::State& state, const std::string& programFolder,
                           SetupWindowRun run) {
  DataFolder data(programFolder);
  QtPlatform platform(QString::fromStdString(data.Root()));
  testing::RecordingNavigator navigator;
  GameWide game;
  for (auto _ : state) {
    SetupWindow window(std::make_unique<SelectrealmlingModel>(game, data, platform, navigator));
    if (run != SetupWindowRun::Built) {
      window.show();
      QApplication::processEvents();
    }
    if (run == SetupWindowRun::Drawn) window.grab();
    benchmark::DoNotOptimize(&window);
  }
}

}  // namespace velmora
