// End Turn through the whole game window late in a long game against early in one: a game of
// seven opponents played through the window's End Turn button up to turn 100 or 10,000 (its
// events list then holds what those turns wrote), then End Turn timed there, with the window
// painting after every click as it does on screen. Each repetition plays a fresh game there and
// times the next few turns only, so the figure is End Turn at that turn, not over a long stretch
// after it. Reports the memory the game grew by over the turns played and the events it holds.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QPushButton>
#include <cstdio>
#include <memory>
#include <string>

#include "bench_game.h"
#include "offscreen_main.h"
#include "play/events.h"
#include "play/gameplay_model.h"
#include "play/gameplay_window.h"
#include "stocked_game.h"

// Handing freed pages back to the system is glibc's own call; elsewhere the growth may read low.
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace velmora {
namespace {

double ResidentMegabytes() {
  long pages = 0;
  long resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

struct LongGame : BenchGame {
  std::unique_ptr<GameplayModel> model;
  std::unique_ptr<GameplayWindow> window;
  QPushButton* endTurn = nullptr;

  LongGame() {
    game.VictoryType = kNoVictory;
    game.GameInProgress = 1;
    model = std::make_unique<GameplayModel>(context);
    GameplayState& state = model->State();
    StockForManyTurns(state);
    for (int k = 1; k <= kOpponentSlots; ++k) {
      IA_Player& ia = *game.IaSlot(k);
      ia = IA_Player{};
      ia.RealmlingID = static_cast<int16_t>(k * 20);
      ia.RealmlingName = "Opponent " + std::to_string(k);
      ia.Playing = 1;
      ia.Points = 300;
      ia.Esteem = 50;
      state.Scoreboard.push_back({ia.RealmlingName, "p", "300", "50", "Playing"});
    }
    window = std::make_unique<GameplayWindow>(*model);
    window->Load();
    window->show();
    QApplication::processEvents();
    endTurn = window->findChild<QPushButton*>("Endturn_btn");
  }
  void Turn() {
    model->TickResourcesAndPoints();
    // The opponents here write fewer messages than a real game's: the rest of the 15 or so
    // events a turn of a seven-opponent game brings are added as such messages.
    for (int k = 1; k <= 14; ++k) {
      AddEventMessage(model->State(), 9, "Opponent claims a tribute", "Received", "Opponent", "1");
    }
    endTurn->click();
    QApplication::processEvents();
  }
};

// Turns timed after the game has reached its turn: few against the turns played before them.
constexpr int kTimedTurns = 10;

void BM_EndTurnLateInALongGame(benchmark::State& bench) {
  LongGame play;
  // The pages that an earlier repetition's game freed go back to the system first: the
  // allocator would hand them to this game, and its growth would read as none.
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
  const double before = ResidentMegabytes();
  while (play.model->State().Turn < bench.range(0)) play.Turn();
  const double after = ResidentMegabytes();
  const std::size_t events = play.model->State().Events.size();
  for (auto _ : bench) play.Turn();
  bench.SetLabel("turns " + std::to_string(bench.range(0)) + " to " +
                 std::to_string(play.model->State().Turn));
  bench.counters["events"] = static_cast<double>(events);
  bench.counters["rss_growth_MB"] = after - before;
  bench.counters["rss_MB"] = after;
}
BENCHMARK(BM_EndTurnLateInALongGame)
    ->Arg(100)
    ->Arg(10000)
    ->Iterations(kTimedTurns)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora

VELMORA_OFFSCREEN_BENCHMARK_MAIN()
