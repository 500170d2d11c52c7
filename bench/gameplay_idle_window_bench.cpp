// Idle cost of an open game window against a bare Qt program running the same nine timers
// doing nothing, as a share of one core (bench/idle_cpu.sh runs two modes side by side):
//   gameplay_idle_window_bench bare SECONDS
//   gameplay_idle_window_bench clock SECONDS  -> the bare program with a plain box showing a
//     clock of tenths: what Qt itself spends on a clock shown as the Events tab shows it
//   gameplay_idle_window_bench game SECONDS [TAB [TURNS]]
//     TURNS: a game that has reached that turn, with the 15 events a turn of a seven-opponent
//     game writes (150,000 at turn 10,000), half of them read
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTimer>
#include <array>
#include <cstdio>
#include <functional>
#include <memory>

#include "common/chance.h"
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

struct Game {
  GameWide wide;
  testing::FakePlatform platform;
  testing::RecordingNavigator navigator;
  // The game's own chance on a clock that stands still: an idle window draws nothing anyway.
  ClockChance chance{std::make_unique<ClockSeededGenerator>(), [] { return 0.0; }};
  DataFolder folder{"/tmp"};
  GameplayModel model{GameContext{wide, platform, navigator, chance, folder}};
  std::unique_ptr<GameplayWindow> window;
  Game(int tab, int turns) {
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

// The bare program: a window and the game's nine timers; the clock's timer does nothing, or
// (`clock`) shows a clock of tenths in a plain box as the Events tab does.
int Bare(QApplication& app, bool clock, double seconds) {
  QWidget window;
  window.resize(1030, 700);
  std::function<void()> tick = [] {};
  int tenths = 0;
  if (clock) {
    auto* box = new QLineEdit(&window);
    box->setReadOnly(true);
    box->setGeometry(244, 6, 92, 21);
    tick = [box, &tenths] { box->setText(QString::fromStdString(ClockTextOf(++tenths))); };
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
  return Measure(app, clock ? "clock" : "bare", seconds);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString mode = argc > 1 ? QString(argv[1]) : QString("game");
  const double seconds = argc > 2 ? QString(argv[2]).toDouble() : 20.0;
  if (mode == "bare" || mode == "clock") return Bare(app, mode == "clock", seconds);
  if (mode == "game") {
    const int tab = argc > 3 ? QString(argv[3]).toInt() : kConstructionTab;
    const int turns = argc > 4 ? QString(argv[4]).toInt() : 0;
    Game game(tab, turns);
    return Measure(app, "game", seconds);
  }
  std::fprintf(stderr, "usage: %s bare|clock|game SECONDS [TAB [TURNS]]\n", argv[0]);
  return 2;
}
