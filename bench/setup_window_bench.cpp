// The setup window as the player meets it: Qt's picture reading, the model's Load and the
// first drawing of the lists with their portraits, with 0, 100, 1,000 and 10,000 realmling files.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "offscreen_main.h"
#include "setup_window_runs.h"
#include "support/realmling_files.h"
#include "support/temp_folder.h"

namespace {

using namespace velmora;

const testing::TempFolder& FolderWith(int files) {
  static std::map<int, std::unique_ptr<testing::TempFolder>> folders;
  auto& folder = folders[files];
  if (!folder) {
    folder = std::make_unique<testing::TempFolder>();
    for (int i = 0; i < files; ++i) {
      std::string name = "Realm" + std::to_string(10000 + i);
      testing::WriteRealmlingFile(*folder, name, testing::RealmlingKeys(name, "Europe"));
    }
  }
  return *folder;
}

void BM_SetupWindowOpen(benchmark::State& state) {
  RunSetupWindow(state, FolderWith(static_cast<int>(state.range(0))).Path(), SetupWindowRun::Built);
}

// The same, shown and drawn once, as "New Game" does it.
void BM_SetupWindowShown(benchmark::State& state) {
  RunSetupWindow(state, FolderWith(static_cast<int>(state.range(0))).Path(), SetupWindowRun::Drawn);
}
BENCHMARK(BM_SetupWindowShown)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetupWindowOpen)
    ->Arg(0)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

VELMORA_OFFSCREEN_BENCHMARK_MAIN()
