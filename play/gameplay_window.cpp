/*
 * Assembles the game's main window around a GameplayModel: a resource panel on the left, a tab
 * strip over seven stacked frames that each hold one tab widget, the Game, Tools and Help menus,
 * and one QTimer per kGameTimers entry. Every timer tick, click and menu action calls the model
 * first, then tells only the panels it changed to redraw from the model. The constructor starts
 * every timer except the clock timer, Timer5, which Load starts once the model reports its clock
 * running. Refresh redraws everything and then announces it through refreshed.
 */
#include "play/gameplay_window.h"

#include <QAction>
#include <QFrame>
#include <QMenuBar>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include "play/gameplay_window_events.h"
#include "play/gameplay_window_improvements.h"
#include "play/gameplay_window_map.h"
#include "play/gameplay_window_parts.h"
#include "play/gameplay_window_political.h"
#include "play/gameplay_window_units.h"
#include "ui/fitted_font.h"
#include "ui/pictures.h"
#include "ui/widgets.h"
#include "ui/window_guard.h"

namespace velmora {

namespace {
constexpr int kWidth = 1180;
constexpr int kHeight = 672;
constexpr int kPanelWidth = 226;
// The tabs start 6 pixels right of the 226-pixel panel, at x 232, which leaves a strip 1180 - 232
// - 4 = 944 pixels wide.
constexpr int kTabLeft = kPanelWidth + 6;
constexpr int kTabStripHeight = 30;

}  // namespace

GameplayWindow::GameplayWindow(GameplayModel& model, QWidget* parent)
    : QMainWindow(parent), model_(model) {
  setObjectName("Gameplay");
  setWindowTitle("Velmora");

  auto* central = new QWidget(this);
  central->setObjectName("Gameplay_central");
  central->setFixedSize(kWidth, kHeight);
  setCentralWidget(central);

  resources_ = new ResourcePanel(model_, central);
  resources_->setGeometry(0, 0, kPanelWidth, kHeight);
  BuildTabs(central);
  BuildMenu();

  // An ended turn can change every tab, so the whole window is redrawn. gameOver is passed on
  // unchanged as this window's own signal.
  connect(resources_, &ResourcePanel::turnEnded, this, [this] { Refresh(); });
  connect(resources_, &ResourcePanel::gameOver, this, &GameplayWindow::gameOver);
  connect(construction_, &ConstructionTab::changed, this, [this] {
    resources_->RefreshResources();
    construction_->RefreshTick();
  });
  // A trade, a new system or a recruit changes the resources at once; the buttons follow at
  // their timer's next tick.
  connect(improvements_, &ImprovementsTab::developClicked, this, [this](int number) {
    model_.ClickDevelop(number);
    resources_->RefreshResources();
  });
  connect(political_, &PoliticalTab::imposeClicked, this, [this](int system) {
    model_.ClickImpose(system);
    political_->Refresh();
    political_->ShowImposeButtons(model_.Impose());
    resources_->RefreshResources();
    production_->RefreshTick();  // the Happiness status reads "Revolted"
    events_->Refresh();          // the counselor's new message
  });
  connect(units_, &UnitsTab::recruitClicked, this, [this](int kind) {
    model_.ClickRecruit(kind);
    resources_->RefreshResources();
    units_->Refresh();
  });

  // Index i both picks the kGameTimers entry and is cast to GameTimer, so the table must list
  // timers in the enum's order. Load relies on the same match when it indexes timers_ by
  // GameTimer::Timer5.
  for (int i = 0; i < kGameTimerCount; ++i) {
    const GameTimerInfo& info = kGameTimers[static_cast<std::size_t>(i)];
    auto* timer = new QTimer(this);
    timer->setObjectName(ToQString(info.Name));
    timer->setInterval(info.IntervalMs);
    timers_[static_cast<std::size_t>(i)] = timer;
    connect(timer, &QTimer::timeout, this, [this, i] { RunTimer(static_cast<GameTimer>(i)); });
    // The clock timer waits for Load, which resets the game clock and starts the timer only when
    // the model says the clock runs.
    if (static_cast<GameTimer>(i) != GameTimer::Timer5) timer->start();
  }

  adjustSize();
  // No close box and no sizing: the game is left only through its menu or the result screen.
  TrimSystemMenu(this, true, true, false);
  Refresh();
}

// Stops every timer before the base destructors tear down the child widgets, the timers included.
GameplayWindow::~GameplayWindow() { StopTimers(); }

void GameplayWindow::BuildMenu() {
  struct Entry {
    const char* menu;
    const char* caption;
    const char* name;
    QKeySequence shortcut;
    void (*click)(GameplayModel&);
    bool separatorAfter;
  };
  const Entry entries[] = {
      {"&Game", "Go to &Menu", "gotomenu", QKeySequence("Ctrl+M"),
       [](GameplayModel& m) { m.ClickGoToMenu(); }, true},
      {"&Game", "&Save game", "savegame", QKeySequence("Ctrl+S"),
       [](GameplayModel& m) { m.ClickSaveGame(); }, false},
      {"&Game", "Sa&ve game as...", "savegameas", QKeySequence("Ctrl+V"),
       [](GameplayModel& m) { m.ClickSaveGameAs(); }, true},
      {"&Game", "&Quit Velm", "quitvelm", QKeySequence("Ctrl+Q"),
       [](GameplayModel& m) { m.ClickQuitVelm(); }, false},
      {"&Tools", "&Console", "consolebtn", QKeySequence("Ctrl+C"),
       [](GameplayModel& m) { m.ClickConsole(); }, true},
      {"&Tools", "&Options", "optionsmenu", QKeySequence("Ctrl+O"),
       [](GameplayModel& m) { m.ClickOptions(); }, false},
      {"&Help", "&Forum support", "forumsupport", QKeySequence("F1"),
       [](GameplayModel& m) { m.ClickForumSupport(); }, true},
      {"&Help", "&Credits and Help", "creditsandhelp", QKeySequence("F2"),
       [](GameplayModel& m) { m.ClickCreditsAndHelp(); }, false},
  };
  QMenu* menu = nullptr;
  QString menuTitle;
  for (const Entry& entry : entries) {
    // A new menu starts whenever the title differs from the previous entry's, so entries of one
    // menu must stand together. A title that came back later would add a second menu of that name.
    if (menu == nullptr || menuTitle != entry.menu) {
      menuTitle = entry.menu;
      menu = menuBar()->addMenu(menuTitle);
      // For example, "&Game" becomes "Game_menu".
      menu->setObjectName(QString(menuTitle).remove('&') + "_menu");
    }
    QAction* action = menu->addAction(entry.caption);
    action->setObjectName(entry.name);
    action->setShortcut(entry.shortcut);
    // Each shortcut fires only while this window is active.
    action->setShortcutContext(Qt::WindowShortcut);
    auto click = entry.click;
    // The model may close this window from the click (leaving the game): nothing of the window
    // is touched afterwards.
    connect(action, &QAction::triggered, this, [this, click] { click(model_); });
    if (entry.separatorAfter) menu->addSeparator();
  }
}

void GameplayWindow::BuildTabs(QWidget* central) {
  tabStrip_ = new QTabBar(central);
  tabStrip_->setObjectName("TabStrip1");
  tabStrip_->setExpanding(false);
  tabStrip_->setDrawBase(true);
  // All seven tabs stand in one row, without scroll arrows.
  tabStrip_->setUsesScrollButtons(false);
  tabStrip_->setElideMode(Qt::ElideRight);
  tabStrip_->setIconSize(QSize(16, 16));
  // Tabs are numbered 1 to 7 but stored at indexes 0 to 6. A tab whose icon is null gets its
  // caption alone.
  for (int tab = 1; tab <= kTabCount; ++tab) {
    const QIcon icon = pictures::Icon(pictures::TabIcon(tab), QSize(16, 16));
    QString caption = ToQString(kTabCaptions[static_cast<std::size_t>(tab - 1)]);
    if (icon.isNull()) {
      tabStrip_->addTab(caption);
    } else {
      tabStrip_->addTab(icon, caption);
    }
  }
  tabStrip_->setGeometry(kTabLeft, 4, kWidth - kTabLeft - 4, kTabStripHeight);
  // All seven captions whole, also where the system's font is larger than the one it was drawn
  // with.
  SetFittedFont(tabStrip_, tabStrip_->font());

  // The frames fill the area under the strip: the top is 4 + 30 = 34 and the height is 672 - 30 -
  // 8 = 634. They end at 668, which leaves the same 4-pixel margin as above the strip.
  const QRect frameArea(kTabLeft, 4 + kTabStripHeight, kWidth - kTabLeft - 4,
                        kHeight - kTabStripHeight - 8);
  for (int tab = 1; tab <= kTabCount; ++tab) {
    auto* frame = new QFrame(central);
    frame->setObjectName(ToQString(kTabFrameNames[static_cast<std::size_t>(tab - 1)]));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setGeometry(frameArea);
    frame->hide();
    frames_[static_cast<std::size_t>(tab - 1)] = frame;
  }

  // The tab widgets are made without a parent. InstallTabContent puts each one in its frame's
  // layout, which makes the frame its parent.
  construction_ = new ConstructionTab(model_, nullptr);
  InstallTabContent(kConstructionTab, construction_);
  production_ = new ProductionTab(model_, nullptr);
  InstallTabContent(kProductionTab, production_);
  political_ = new PoliticalTab(model_.State(), nullptr);
  InstallTabContent(kPoliticalSystemTab, political_);
  improvements_ = new ImprovementsTab(model_.State(), nullptr);
  InstallTabContent(kImprovementsTab, improvements_);
  units_ = new UnitsTab(model_.State(), nullptr);
  InstallTabContent(kUnitsAndArmyTab, units_);
  events_ = new EventsTab(model_.State(), model_.Context().game, model_.Events(), nullptr);
  InstallTabContent(kEventsAndScoreboardTab, events_);
  map_ = new MapTab(model_.State(), model_.Context().game, model_.Context().platform, nullptr);
  map_->SetMarkerPositions(MapTab::BuiltInPositions());
  InstallTabContent(kGameMapTab, map_);

  // Strip index 0 is tab 1. The model ignores any number outside 1 to 7, such as the 0 from an
  // index of -1, and the shown frame then follows the model's selection.
  connect(tabStrip_, &QTabBar::currentChanged, this, [this](int index) {
    model_.ClickTab(index + 1);
    ShowSelectedFrame();
  });
}

QFrame* GameplayWindow::TabFrame(int tab) const {
  // Returns null for a number outside 1 to 7, which InstallTabContent treats as nothing to
  // install.
  if (tab < 1 || tab > kTabCount) return nullptr;
  return frames_[static_cast<std::size_t>(tab - 1)];
}

void GameplayWindow::InstallTabContent(int tab, QWidget* content) {
  QFrame* frame = TabFrame(tab);
  if (frame == nullptr || content == nullptr) return;
  // A second widget for the same tab joins the existing vertical layout below the first instead of
  // replacing it.
  auto* layout = qobject_cast<QVBoxLayout*>(frame->layout());
  if (layout == nullptr) {
    layout = new QVBoxLayout(frame);
    layout->setContentsMargins(2, 2, 2, 2);
  }
  // A tab drawn at a fixed size stands at the top of its frame, centred across it.
  const bool fixed = content->minimumSize() == content->maximumSize();
  layout->addWidget(content, 0, fixed ? Qt::AlignTop | Qt::AlignHCenter : Qt::Alignment());
}

void GameplayWindow::ShowSelectedFrame() {
  const int selected = model_.SelectedTab();
  // Brings the strip in line with the model when the selection came from elsewhere. The blocker
  // stops setCurrentIndex from emitting currentChanged, which would call ClickTab again.
  if (tabStrip_->currentIndex() != selected - 1) {
    QSignalBlocker block(tabStrip_);
    tabStrip_->setCurrentIndex(selected - 1);
  }
  // Nothing is hidden or shown when the selected frame is already the one on screen. Otherwise the
  // other frames are hidden before the chosen one appears.
  if (shownTab_ == selected) return;
  // Exactly one frame is visible at any time.
  for (int tab = 1; tab <= kTabCount; ++tab) {
    if (tab != selected) frames_[static_cast<std::size_t>(tab - 1)]->hide();
  }
  frames_[static_cast<std::size_t>(selected - 1)]->show();
  shownTab_ = selected;
}

void GameplayWindow::Load() {
  model_.Load();
  // model_.Load sets the clock running, so the clock timer starts here. The Refresh that follows
  // shows the reset clock and the Construction tab.
  if (model_.ClockRunning()) timers_[static_cast<std::size_t>(GameTimer::Timer5)]->start();
  Refresh();
}

void GameplayWindow::ShowStartExtras() {
  // The opponents' names go both to the army tab and to the events tab's recipient list, so both
  // show them on the redraw below.
  const StartExtras& extras = model_.Extras();
  improvements_->SetImprovementPictures(extras.ImprovementPictures);
  units_->SetOpponentRealmlings(extras.OpponentRealmlingNames);
  model_.Events().Recipients = extras.OpponentRealmlingNames;
  Refresh();
}

void GameplayWindow::Refresh() {
  // The selected frame is settled first, then every panel redraws from the model, and refreshed is
  // emitted only after all of them.
  ShowSelectedFrame();
  resources_->RefreshAll();
  construction_->RefreshAll();
  production_->RefreshTick();
  political_->Refresh();
  improvements_->Refresh();
  units_->Refresh();
  events_->Refresh();
  map_->Refresh();
  emit refreshed();
}

void GameplayWindow::RunTimer(GameTimer timer) {
  // Each case runs the model's tick and then redraws only what that tick changes. Timer4 works on
  // the game context alone and redraws nothing; Timer5 also emits clockTicked.
  switch (timer) {
    case GameTimer::Construction:
      model_.TickConstruction();
      // The construction tick also keeps the attributes within 0 to 100, so the resource panel is
      // redrawn along with the buttons.
      resources_->RefreshResources();
      construction_->RefreshTick();
      break;
    case GameTimer::ResourcesAndPoints:
      model_.TickResourcesAndPoints();
      production_->RefreshTick();
      break;
    case GameTimer::MaximumPoints:
      model_.TickMaxRealmlingPoints();
      resources_->RefreshMarks();
      break;
    case GameTimer::Timer1:
      model_.TickTimer1();
      resources_->RefreshPoints();
      break;
    case GameTimer::Timer2:
      model_.TickTimer2();
      improvements_->Refresh();
      improvements_->ShowDevelopButtons(model_.Develop());
      break;
    case GameTimer::Timer3:
      model_.TickTimer3();
      units_->Refresh();
      units_->ShowRecruitButtons(model_.RecruitEnabled());
      break;
    case GameTimer::Timer4:
      model_.TickTimer4();
      break;
    case GameTimer::Timer5:
      model_.TickTimer5();
      resources_->RefreshEndTurn();
      resources_->RefreshIdentity();
      events_->Refresh();
      emit clockTicked();
      break;
    case GameTimer::Timer6:
      model_.TickTimer6();
      political_->Refresh();
      political_->ShowImposeButtons(model_.Impose());
      break;
  }
}

void GameplayWindow::StopTimers() {
  for (QTimer* timer : timers_) {
    if (timer != nullptr) timer->stop();
  }
}

}  // namespace velmora
