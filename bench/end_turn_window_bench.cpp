// One End Turn through the whole game window: the click, the turn's rules and the window's
// redraw (paint:1 also paints it), with the Construction tab shown or the Events and Scoreboard
// tab, where every turn brings a new event on top of the list. Offscreen unless QT_QPA_PLATFORM
// names another platform; on an X server paint:1 also waits until the server has the pixels (a
// round trip after the paint), so a turn is timed from the click to what the player sees.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "bench_game.h"
#include "paint_tally.h"
#include "play/events.h"
#include "play/gameplay_model.h"
#include "play/gameplay_window.h"
#include "stocked_game.h"

#ifdef VELMORA_BENCH_XCB
#include <xcb/xcb.h>
#endif

namespace velmora {
namespace {

// Waits until the X server has done everything asked of it so far, the window's new pixels too;
// nothing on other platforms.
void UntilTheServerHasIt() {
#ifdef VELMORA_BENCH_XCB
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  if (xcb_connection_t* x = x11 != nullptr ? x11->connection() : nullptr; x != nullptr) {
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
  }
#endif
}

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
    if (bench.range(0)) {
      QApplication::processEvents();
      UntilTheServerHasIt();
    }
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

int ListPaints(int tab, int turns) {
  BenchGame parts;
  parts.game.VictoryType = kNoVictory;
  GameplayModel model(parts.context);
  StockForManyTurns(model.State());
  GameplayWindow window(model);
  window.Load();
  model.ClickTab(tab);
  window.Refresh();
  window.show();
  QApplication::processEvents();
  auto* endTurn = window.findChild<QPushButton*>("Endturn_btn");
  PaintTally lister;
  qApp->installEventFilter(&lister);
  for (int turn = 0; turn < turns; ++turn) {
    model.TickResourcesAndPoints();
    AddEventMessage(model.State(), 9, "Opponent claims a tribute", "Received", "Opponent", "1");
    endTurn->click();
    QApplication::processEvents();
  }
  qApp->removeEventFilter(&lister);
  lister.Print(turns);
  return 0;
}

}  // namespace
}  // namespace velmora

// `end_turn_window_bench paints TAB [TURNS]` lists what a turn paints with that tab shown, over
// TURNS turns (100); any other arguments run the benchmarks.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc >= 3 && std::strcmp(argv[1], "paints") == 0) {
    return velmora::ListPaints(std::atoi(argv[2]),
                               argc > 3 ? std::max(1, std::atoi(argv[3])) : 100);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
