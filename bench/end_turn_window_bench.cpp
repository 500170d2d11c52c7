// One End Turn through the whole game window, offscreen: the click, the turn's rules and the
// window's redraw (Arg 1 also paints it).
#include <benchmark/benchmark.h>

#include "offscreen_main.h"
#include "stocked_game.h"

#include <QApplication>
#include <QPushButton>
#include <memory>

#include "common/chance.h"
#include "play/gameplay_model.h"
#include "play/gameplay_window.h"
#include "support/fake_platform.h"

namespace velmora {
namespace {

void BM_EndTurnThroughTheWindow(benchmark::State& bench) {
  GameWide game;
  game.VictoryType = kNoVictory;
  testing::FakePlatform platform;
  Navigator navigator;
  ClockChance chance;
  DataFolder folder("/tmp");
  GameContext context{game, platform, navigator, chance, folder};
  auto makeGame = [&] {
    auto model = std::make_unique<GameplayModel>(context);
    GameplayState& state = model->State();
    StockForManyTurns(state);
    return model;
  };
  auto model = makeGame();
  auto window = std::make_unique<GameplayWindow>(*model);
  window->Load();
  window->show();
  QApplication::processEvents();
  auto* endTurn = window->findChild<QPushButton*>("Endturn_btn");
  int turns = 0;
  for (auto _ : bench) {
    model->TickResourcesAndPoints();
    endTurn->click();
    if (bench.range(0)) QApplication::processEvents();
    if (++turns == 500) {
      bench.PauseTiming();
      window.reset();
      model = makeGame();
      window = std::make_unique<GameplayWindow>(*model);
      window->Load();
      window->show();
      endTurn = window->findChild<QPushButton*>("Endturn_btn");
      turns = 0;
      bench.ResumeTiming();
    }
  }
}
BENCHMARK(BM_EndTurnThroughTheWindow)->Arg(0)->Arg(1);

}  // namespace
}  // namespace velmora

VELMORA_OFFSCREEN_BENCHMARK_MAIN()
