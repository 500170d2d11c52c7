// One End Turn through the whole game window, offscreen: the click, the turn's rules and the
// window's redraw (paint:1 also paints it), with the Construction tab shown or the Events and
// Scoreboard tab, where every turn brings a new event on top of the list.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <memory>

#include "bench_game.h"
#include "offscreen_main.h"
#include "play/events.h"
#include "play/gameplay_model.h"
#include "play/gameplay_window.h"
#include "stocked_game.h"

namespace velmora {
namespace {

void BM_EndTurnThroughTheWindow(benchmark::State& bench) {
  BenchGame parts;
  parts.game.VictoryType = kNoVictory;
  auto makeGame = [&] {
    auto model = std::make_unique<GameplayModel>(parts.context);
    GameplayState& state = model->State();
    StockForManyTurns(state);
    return model;
  };
  const int tab = static_cast<int>(bench.range(1));
  auto model = makeGame();
  auto window = std::make_unique<GameplayWindow>(*model);
  window->Load();
  model->ClickTab(tab);
  window->Refresh();
  window->show();
  QApplication::processEvents();
  auto* endTurn = window->findChild<QPushButton*>("Endturn_btn");
  int turns = 0;
  for (auto _ : bench) {
    model->TickResourcesAndPoints();
    // A message from an opponent every turn, as a lively game has.
    AddEventMessage(model->State(), 9, "Opponent claims a tribute", "Received", "Opponent", "1");
    endTurn->click();
    if (bench.range(0)) QApplication::processEvents();
    if (++turns == 500) {
      bench.PauseTiming();
      window.reset();
      model = makeGame();
      window = std::make_unique<GameplayWindow>(*model);
      window->Load();
      model->ClickTab(tab);
      window->Refresh();
      window->show();
      endTurn = window->findChild<QPushButton*>("Endturn_btn");
      turns = 0;
      bench.ResumeTiming();
    }
  }
}
BENCHMARK(BM_EndTurnThroughTheWindow)
    ->ArgNames({"paint", "tab"})
    ->ArgsProduct({{0, 1}, {kConstructionTab, kEventsAndScoreboardTab}});

}  // namespace
}  // namespace velmora

VELMORA_OFFSCREEN_BENCHMARK_MAIN()
