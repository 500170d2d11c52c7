// One End Turn of a game with three opponents, rules only: balance, conditions, victory check,
// scoreboard, turn advance. Chance is the game's own clock-seeded source.
#include <benchmark/benchmark.h>

#include "bench_game.h"
#include "play/events.h"
#include "play/turn.h"

namespace velmora {
namespace {

GameplayState StartState(GameWide& game) {
  GameplayState state;
  for (int i = kMoney; i <= kPopulation; ++i) state.Resource(i) = 1000;
  for (int i = kTechnology; i <= kHappiness; ++i) state.Resource(i) = 40;
  state.Scoreboard.push_back({"Home", "Player1", "0", "-", "Playing"});
  for (int k : {1, 3, 6}) {
    IA_Player& ia = game.IA[static_cast<std::size_t>(k)];
    ia = IA_Player{};
    ia.RealmlingID = static_cast<int16_t>(k);
    ia.RealmlingName = "Opponent " + std::to_string(k);
    ia.Playing = 1;
    ia.Points = 300;
    ia.Esteem = 50;
    state.Scoreboard.push_back({ia.RealmlingName, "p", "300", "50", "Playing"});
  }
  return state;
}

void BM_EndTurn(benchmark::State& bench) {
  BenchGame parts;
  GameWide& game = parts.game;
  game.GameInProgress = 1;
  game.VictoryType = kAnyVictory;
  BalanceSheet sheet;
  sheet.PopulationBalance = 3;
  sheet.FoodBalance = -5;
  sheet.MoneyProduction = 50;
  sheet.HealthBalance = -1;
  sheet.EcologyBalance = 1;
  sheet.HappinessBalance = -1;
  GameplayState state = StartState(game);
  int turns = 0;
  for (auto _ : bench) {
    EndTurn(state, sheet, parts.context);
    // A game of a few hundred turns, then a fresh one: the events list stays game-sized.
    if (++turns == 500) {
      bench.PauseTiming();
      state = StartState(game);
      turns = 0;
      bench.ResumeTiming();
    }
    benchmark::DoNotOptimize(state.Turn);
  }
}
BENCHMARK(BM_EndTurn);

void BM_Timer5(benchmark::State& bench) {
  GameplayState state;
  for (auto _ : bench) {
    Timer5(state);
    benchmark::DoNotOptimize(state.Clock.ClockText.data());
  }
}
BENCHMARK(BM_Timer5);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
