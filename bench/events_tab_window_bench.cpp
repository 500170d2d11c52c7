// One End Turn followed by the Events and Scoreboard tab's redraw, offscreen: the share of a
// click on End Turn that this tab costs (the rest of the game window is measured with it).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench_game.h"
#include "offscreen_main.h"
#include "play/events.h"
#include "play/gameplay_window_events.h"
#include "play/turn.h"

namespace velmora {
namespace {

void BM_EndTurnWithEventsTabRedraw(benchmark::State& bench) {
  BenchGame parts;
  GameWide& game = parts.game;
  game.GameInProgress = 1;
  game.VictoryType = kAnyVictory;
  SetCounselorMessages(game);
  BalanceSheet sheet;
  sheet.HealthBalance = -1;
  sheet.HappinessBalance = -1;
  auto fresh = [&game] {
    GameplayState state;
    for (int i = kMoney; i <= kPopulation; ++i) state.Resource(i) = 1000;
    for (int i = kTechnology; i <= kHappiness; ++i) state.Resource(i) = 20;
    state.Scoreboard.push_back({"Home", "Player1", "0", "-", "Playing"});
    for (int k : {1, 3, 6}) {
      IA_Player& ia = game.IA[static_cast<std::size_t>(k)];
      ia.RealmlingID = static_cast<int16_t>(k);
      ia.Playing = 1;
      state.Scoreboard.push_back({"Opponent", "p", "0", "0", "Playing"});
    }
    return state;
  };
  GameplayState state = fresh();
  auto tab = std::make_unique<EventsTab>(state, game);
  tab->show();
  int turns = 0;
  TurnHooks hooks{[&] {
    // A message from an opponent every turn, as a lively game has.
    AddEventMessage(state, 9, "Opponent claims a tribute", "Received", "Opponent", "1");
    game.IA[1].Points = static_cast<int16_t>(turns % 600);
  }};
  for (auto _ : bench) {
    EndTurn(state, sheet, parts.context, hooks);
    Timer5(state);
    tab->Refresh();
    if (bench.range(0)) QApplication::processEvents();
    if (++turns == 300) {
      bench.PauseTiming();
      tab.reset();
      state = fresh();
      tab = std::make_unique<EventsTab>(state, game);
      tab->show();
      turns = 0;
      bench.ResumeTiming();
    }
  }
}
BENCHMARK(BM_EndTurnWithEventsTabRedraw)->Arg(0)->Arg(1);

}  // namespace
}  // namespace velmora

VELMORA_OFFSCREEN_BENCHMARK_MAIN()
