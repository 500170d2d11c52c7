#pragma once
// The game window "Velmora": the resource panel, the seven tabs, the menu bar and the nine
// timers. A thin view over GameplayModel: every tick and click goes to the model, then only
// the controls whose values changed are redrawn.
#include <QMainWindow>
#include <array>
#include <string_view>

#include "play/gameplay_model.h"

class QTabBar;
class QTimer;
class QFrame;
class QPushButton;

namespace velmora {

class ResourcePanel;
class ConstructionTab;
class ProductionTab;
class EventsTab;
class PoliticalTab;
class ImprovementsTab;
class UnitsTab;
class MapTab;

enum class GameTimer : int {
  Construction,
  ResourcesAndPoints,
  MaximumPoints,
  Timer1,
  Timer2,
  Timer3,
  Timer4,
  Timer5,
  Timer6,
};
inline constexpr int kGameTimerCount = 9;
struct GameTimerInfo {
  std::string_view Name;
  int IntervalMs;
};
inline constexpr std::array<GameTimerInfo, kGameTimerCount> kGameTimers = {{
    {"Construction_tmr", 1},
    {"ResourcesAndPoints_tmr", 50},
    {"MaximumPoints_tmr", 50},
    {"Timer1", 50},
    {"Timer2", 50},
    {"Timer3", 50},
    {"Timer4", 50},
    {"Timer5", 100},  // the clock: started by Load
    {"Timer6", 60},
}};

class GameplayWindow : public QMainWindow {
  Q_OBJECT
 public:
  // Builds the window over `model` and starts every timer but the clock. The model's state may
  // already be filled (a test) or be filled after Load (the game start).
  explicit GameplayWindow(GameplayModel& model, QWidget* parent = nullptr);
  ~GameplayWindow() override;

  GameplayModel& Model() { return model_; }

  // The window's Load: runs the model's Load, starts the clock, redraws.
  void Load();
  // Redraws every control from the model (after End Turn, after the game start filled it).
  void Refresh();
  // After a game start: the opponents' names and the pictures of improvements 7 to 9.
  void ShowStartExtras();
  // One tick of a timer: the model's rule, then what it may have changed.
  void RunTimer(GameTimer timer);
  // Stops the nine timers; the window is about to close.
  void StopTimers();

  // The frame of tab 1 to 7 (Construction_frm ... GameMap_frm), to put a tab's content in.
  QFrame* TabFrame(int tab) const;
  // Puts `content` in tab `tab`'s frame, filling it; the frame takes ownership.
  void InstallTabContent(int tab, QWidget* content);

 signals:
  // After Refresh, for tab contents that redraw from the model themselves.
  void refreshed();
  // After each clock tick (Timer5): the clock text and the End Turn caption may have changed.
  void clockTicked();
  // End Turn ended the game and has returned: the window and its game may now be closed.
  void gameOver();

 private:
  void BuildMenu();
  void BuildTabs(QWidget* central);
  void ShowSelectedFrame();

  GameplayModel& model_;
  ResourcePanel* resources_ = nullptr;
  ConstructionTab* construction_ = nullptr;
  ProductionTab* production_ = nullptr;
  EventsTab* events_ = nullptr;
  PoliticalTab* political_ = nullptr;
  ImprovementsTab* improvements_ = nullptr;
  UnitsTab* units_ = nullptr;
  MapTab* map_ = nullptr;
  QTabBar* tabStrip_ = nullptr;
  std::array<QFrame*, kTabCount> frames_{};
  std::array<QTimer*, kGameTimerCount> timers_{};
  int shownTab_ = 0;
};

}  // namespace velmora
