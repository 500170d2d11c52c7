// Idle cost of an open game window against a bare Qt program running the same nine timers
// doing nothing, and screenshots of the Construction and Production tabs.
//   gameplay_idle_window_bench bare SECONDS   -> prints the CPU share of one core used
//   gameplay_idle_window_bench clock SECONDS  -> the same with a plain box showing a clock of
//     tenths: what Qt itself spends on a clock shown as the Events tab shows it
//   gameplay_idle_window_bench noop SECONDS   -> the same with, at the clock's tick, one empty
//     request sent to the X server: the least that anything shown ten times a second costs
//   gameplay_idle_window_bench game SECONDS [TAB [TURNS]]
//     TURNS: a game that has reached that turn, with the 15 events a turn of a seven-opponent
//     game writes (150,000 at turn 10,000), half of them read
//   gameplay_idle_window_bench paints SECONDS [TAB [TURNS]]
//     -> the widgets painted while the window idles, with their paints and pixels a second
//   gameplay_idle_window_bench second 0 [TAB [TURNS]]
//     -> one second of the nine timers' work at their intervals, run straight through with the
//        paints it causes (no event loop): a repeatable figure under callgrind
//   gameplay_idle_window_bench shots FOLDER
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTabBar>
#include <QTimer>
#ifdef VELMORA_BENCH_XCB
#include <xcb/xcb.h>
#endif
#include <array>
#include <cstdio>
#include <functional>
#include <memory>

#include "common/chance.h"
#include "paint_tally.h"
#include "play/events.h"
#include "play/gameplay_window.h"
#include "play/turn.h"
#include "support/fake_platform.h"
#include "support/recording_navigator.h"

namespace {

using namespace velmora;

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Waits `warmup` seconds, then measures `seconds` of CPU time against wall time.
int Measure(QApplication& app, const char* label, double seconds) {
  constexpr int kWarmupMs = 2000;
  double cpuStart = 0;
  QElapsedTimer wall;
  QTimer::singleShot(kWarmupMs, [&] {
    cpuStart = CpuSeconds();
    wall.start();
    QTimer::singleShot(static_cast<int>(seconds * 1000), [&] {
      double cpu = CpuSeconds() - cpuStart;
      double elapsed = static_cast<double>(wall.nsecsElapsed()) / 1e9;
      std::printf("%s cpu=%.3fs wall=%.3fs share=%.2f%%\n", label, cpu, elapsed,
                  100.0 * cpu / elapsed);
      std::fflush(stdout);
      app.quit();
    });
  });
  return app.exec();
}

GameplayState MidGame() {
  GameplayState state;
  state.Resources = {2450, 310, 900, 420, 0, 0, 0, 84, 67, 71};
  state.Buildings = {4, 2, 3, 1, 6, 2};
  state.PoliticalSystem = 3;
  state.PlayerRealmlingName = "Velmark";
  state.PlayerWebsite = "None";
  return state;
}

// The ticks of one second in the order the timers fall due, each followed by the paints it
// asked for.
// Kept apart (not inlined) so that a profiler can count its work alone.
[[gnu::noinline]] void RunIdleSecond(GameplayWindow& window) {
  for (int ms = 1; ms <= 1000; ++ms) {
    for (std::size_t i = 0; i < kGameTimers.size(); ++i) {
      if (ms % kGameTimers[i].IntervalMs == 0) window.RunTimer(static_cast<GameTimer>(i));
    }
    QApplication::sendPostedEvents();
  }
}

struct Game {
  GameWide wide;
  testing::FakePlatform platform;
  testing::RecordingNavigator navigator;
  // The game's own chance on a clock that stands still: an idle window draws nothing anyway.
  ClockChance chance{std::make_unique<ClockSeededGenerator>(), [] { return 0.0; }};
  DataFolder folder{"/tmp"};
  GameplayModel model{GameContext{wide, platform, navigator, chance, folder}};
  std::unique_ptr<GameplayWindow> window;
  explicit Game(int tab, int turns = 0) {
    window = std::make_unique<GameplayWindow>(model);
    window->Load();
    model.State() = MidGame();
    for (int turn = 1; turn <= turns; ++turn) {
      model.State().Turn = turn;
      for (int k = 0; k < 15; ++k) {
        AddEventMessage(model.State(), 9, "Opponent claims a tribute", "Received", "Opponent", "1");
        model.State().Events.front().Unread = k % 2 == 0;
      }
    }
    model.ClickTab(tab);
    window->Refresh();
    window->show();
  }
};

}  // namespace

int main(int argc, char** argv) {
  const QString mode = argc > 1 ? QString(argv[1]) : QString("game");
  QApplication app(argc, argv);
  const bool bare = mode == "bare" || mode == "clock" || mode == "noop";
  const double seconds = argc > 2 ? QString(argv[2]).toDouble() : 20.0;

  if (bare) {
    QWidget window;
    window.resize(1030, 700);
    // What the clock's tick does: nothing ("bare"); shows a clock of tenths in a plain box, as
    // the Events tab does ("clock"); asks the X server for nothing and waits for no answer
    // ("noop").
    std::function<void()> tick = [] {};
    int tenths = 0;
    if (mode == "clock") {
      auto* clock = new QLineEdit(&window);
      clock->setReadOnly(true);
      clock->setGeometry(244, 6, 92, 21);
      tick = [clock, &tenths] { clock->setText(QString::fromStdString(ClockTextOf(++tenths))); };
    } else if (mode == "noop") {
      tick = nullptr;
#ifdef VELMORA_BENCH_XCB
      auto* x11 = app.nativeInterface<QNativeInterface::QX11Application>();
      if (xcb_connection_t* x = x11 != nullptr ? x11->connection() : nullptr; x != nullptr) {
        tick = [x] {
          xcb_no_operation(x);
          xcb_flush(x);
        };
      }
#endif
      if (!tick) {
        std::fprintf(stderr, "noop: not connected to an X server\n");
        return 2;
      }
    }
    window.show();
    std::array<std::unique_ptr<QTimer>, kGameTimerCount> timers;
    for (std::size_t i = 0; i < timers.size(); ++i) {
      timers[i] = std::make_unique<QTimer>();
      timers[i]->setInterval(kGameTimers[i].IntervalMs);
      if (static_cast<GameTimer>(i) == GameTimer::Timer5) {
        QObject::connect(timers[i].get(), &QTimer::timeout, tick);
      } else {
        QObject::connect(timers[i].get(), &QTimer::timeout, [] {});
      }
      timers[i]->start();
    }
    const QByteArray label = mode.toUtf8();
    return Measure(app, label.constData(), seconds);
  }
  if (mode == "game") {
    const int tab = argc > 3 ? QString(argv[3]).toInt() : kConstructionTab;
    const int turns = argc > 4 ? QString(argv[4]).toInt() : 0;
    Game game(tab, turns);
    return Measure(app, "game", seconds);
  }
  if (mode == "paints") {
    const int tab = argc > 3 ? QString(argv[3]).toInt() : kConstructionTab;
    const int turns = argc > 4 ? QString(argv[4]).toInt() : 0;
    Game game(tab, turns);
    PaintTally counter;
    QTimer::singleShot(2000, [&] { app.installEventFilter(&counter); });
    QTimer::singleShot(2000 + static_cast<int>(seconds * 1000), [&] { app.quit(); });
    const int result = app.exec();
    counter.Print(seconds);  // a second's paints
    return result;
  }
  if (mode == "second") {
    const int tab = argc > 3 ? QString(argv[3]).toInt() : kConstructionTab;
    const int turns = argc > 4 ? QString(argv[4]).toInt() : 0;
    Game game(tab, turns);
    QTimer::singleShot(1000, [&] {
      game.window->StopTimers();
      QApplication::sendPostedEvents();
      const double start = CpuSeconds();
      RunIdleSecond(*game.window);
      std::printf("second cpu=%.4fs\n", CpuSeconds() - start);
      app.quit();
    });
    return app.exec();
  }
  if (mode == "shots") {
    const QString folder = argc > 2 ? QString(argv[2]) : QString("/tmp");
    Game game(kConstructionTab);
    int result = 0;
    QTimer::singleShot(800, [&] {
      game.window->grab().save(folder + "/gameplay_construction.png");
      game.window->findChild<QTabBar*>("TabStrip1")->setCurrentIndex(kProductionTab - 1);
      QTimer::singleShot(400, [&] {
        game.window->grab().save(folder + "/gameplay_production.png");
        app.quit();
      });
    });
    result = app.exec();
    return result;
  }
  std::fprintf(
      stderr, "usage: %s bare|clock|noop|game|paints|second SECONDS [TAB [TURNS]] | shots FOLDER\n",
      argv[0]);
  return 2;
}
