// The cost of the game window's busiest timers: one construction tick (every millisecond) and
// one balance-sheet tick (every 50 ms, with the Production tab's texts).
#include <benchmark/benchmark.h>

#include "play/balance_sheet.h"
#include "play/construction.h"
#include "play/production.h"

namespace velmora {
namespace {

GameplayState MidGame() {
  GameplayState state;
  state.Resources = {2450.5, 310, 900, 420, 0, 0, 0, 84, 67, 71};
  state.Buildings = {4, 2, 3, 1, BuildingCount::Twentieths(130), BuildingCount::Twentieths(45)};
  state.PoliticalSystem = 3;
  state.EcologyStatus.Condition = std::string(kConditionTainted);
  return state;
}

void BM_ConstructionTick(benchmark::State& bench) {
  GameplayState state = MidGame();
  ConstructionButtons buttons;
  // The state never changes inside the loop, so every iteration derives the buttons from identical
  // inputs.
  for (auto _ : bench) {
    DeriveBuildingAttributes(state, buttons);
    // DoNotOptimize keeps the derivation from being dropped, since nothing else reads the buttons.
    benchmark::DoNotOptimize(buttons);
  }
}
BENCHMARK(BM_ConstructionTick);

void BM_BalanceSheetTick(benchmark::State& bench) {
  GameplayState state = MidGame();
  ProductionDisplay display;
  for (auto _ : bench) {
    // The sheet is recomputed each iteration, so the tick's whole cost is timed: the sheet's
    // figures and then the Production tab's texts built from them.
    BalanceSheet sheet = ComputeBalanceSheet(state);
    ShowProduction(state, sheet, display);
    benchmark::DoNotOptimize(display);
  }
}
BENCHMARK(BM_BalanceSheetTick);

// Both ticks run in one iteration, so its time can be set against the sum of the two separate
// benchmarks.
void BM_ConstructionPlusBalanceSheet(benchmark::State& bench) {
  GameplayState state = MidGame();
  ConstructionButtons buttons;
  ProductionDisplay display;
  for (auto _ : bench) {
    DeriveBuildingAttributes(state, buttons);
    BalanceSheet sheet = ComputeBalanceSheet(state);
    ShowProduction(state, sheet, display);
    benchmark::DoNotOptimize(display);
  }
}
BENCHMARK(BM_ConstructionPlusBalanceSheet);

}  // namespace
}  // namespace velmora

// Unlike the window benchmarks, this main makes no QApplication.
BENCHMARK_MAIN();
