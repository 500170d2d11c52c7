// The setup window as the player meets it: Qt's picture reading, the model's Load and the
// first drawing of the lists with their portraits, with 0, 100, 1,000 and 10,000 realmling files.
#include <benchmark/benchmark.h>

#include "offscreen_main.h"
#include "realmling_folders.h"
#include "setup_window_runs.h"

namespace {

using namespace velmora;

void BM_SetupWindowOpen(benchmark::State& state) {
  RunSetupWindow(state, FolderWithRealmlings(static_cast<int>(state.range(0))).Path(),
                 SetupWindowRun::Built);
}

// The same, shown and drawn once, as "New Game" does it.
void BM_SetupWindowShown(benchmark::State& state) {
  RunSetupWindow(state, FolderWithRealmlings(static_cast<int>(state.range(0))).Path(),
                 SetupWindowRun::Drawn);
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
