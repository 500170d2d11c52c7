// The idle redraw of the Political System, Improvements, Units and Army and Game Map tabs:
// each runs every 50 ms for the whole game, so a tick where nothing changed must cost next to
// nothing. Also a tick after a recruit (one new row), the common change.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "play/gameplay_window_improvements.h"
#include "play/gameplay_window_map.h"
#include "play/gameplay_window_political.h"
#include "play/gameplay_window_units.h"
#include "play/improvement_tables.h"
#include "support/fake_platform.h"

namespace velmora {
namespace {

GameplayState StartedState() {
  GameplayState state;
  state.PoliticalSystem = 3;
  state.CeasefireTurns = 5;
  state.GameMap = kEurope;
  state.ImprovementAt(7) = RegionImprovement1(4);
  state.ImprovementAt(8) = RegionImprovement2(4);
  state.ImprovementAt(9) = ReligionImprovement(0);
  for (int i = 0; i < 20; ++i) state.Units.push_back({"Military Squad", "Waiting", "Home"});
  for (int owner = 0; owner < 8; ++owner)
    state.Markers.push_back({owner, 140 + owner, -1, "", 0, 0});
  state.Scoreboard.push_back({"Home", "Player1", "0", "-", "Playing"});
  return state;
}

void BM_IdleRefreshOfFourTabs(benchmark::State& bench) {
  GameplayState state = StartedState();
  GameWide game;
  testing::FakePlatform platform;
  PoliticalTab political(state);
  ImprovementsTab improvements(state);
  UnitsTab units(state);
  MapTab map(state, game, platform);
  for (auto _ : bench) {
    political.Refresh();
    improvements.Refresh();
    units.Refresh();
    map.Refresh();
  }
}
BENCHMARK(BM_IdleRefreshOfFourTabs);

void BM_UnitsRefreshAfterARecruit(benchmark::State& bench) {
  GameplayState state = StartedState();
  auto tab = std::make_unique<UnitsTab>(state);
  for (auto _ : bench) {
    state.Units.push_back({"Fortress", "Waiting", "Home"});
    tab->Refresh();
    if (state.Units.size() > 2000) {
      bench.PauseTiming();
      state = StartedState();
      tab = std::make_unique<UnitsTab>(state);
      bench.ResumeTiming();
    }
  }
}
BENCHMARK(BM_UnitsRefreshAfterARecruit);

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
