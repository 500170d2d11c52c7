/*
 * Tests the main gameplay window built over the model from the GameParts base, which also supplies
 * game, platform and navigator. The window's timers are normally driven by hand through Tick,
 * which calls RunTimer, so each tick's redraw can be checked at once; one test lets the real
 * timers run instead. Load starts the clock timer and marks a game in progress. Clicks and menu
 * actions go through the FakePlatform: its answers queue replies to confirmation boxes in order,
 * and it records messages and opened links. The navigator records screen changes by name.
 */
#include "play/gameplay_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include "support/building_counts.h"
#include "support/fake_platform.h"
#include "support/find_control.h"
#include "support/game_parts.h"
#include "support/recording_navigator.h"
#include "support/scripted_chance.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

class GameplayWindowTest : public ::testing::Test, protected testing::GameParts {
 protected:
  // The window is built last, after the state holds these values, so its first draw sees them.
  GameplayWindowTest() {
    GameplayState& state = model.State();
    // Boxes 4 to 6 are stored as 0 here but show 20, 35 and 10 after the ticks, so those values
    // are computed rather than taken from this array.
    state.Resources = {1000, 120, 300, 150, 0, 0, 0, 90, 100, 60};
    // Count keeps exact fractions, so 3.5 and 0.25 show back unchanged as "3.5" and "0.25".
    state.Buildings = {2, 0, 1, 0, testing::Count("3.5"), testing::Count("0.25")};
    state.PoliticalSystem = 1;  // Monarchy
    state.PlayerRealmlingName = "Velmark";
    window = std::make_unique<GameplayWindow>(model);
  }

  template <typename T>
  T* Find(const QString& name) {
    return testing::Find<T>(*window, name);
  }
  QString BoxText(const QString& name) { return Find<QLineEdit>(name)->text(); }
  // RunTimer runs one timer's handler at once, with no waiting for its interval.
  void Tick(GameTimer timer) { window->RunTimer(timer); }
  std::unique_ptr<GameplayWindow> window;
};

TEST_F(GameplayWindowTest, ShellTabsAndTimers) {
  EXPECT_EQ(window->objectName(), "Gameplay");
  EXPECT_EQ(window->windowTitle(), "Velmora");
  // The window offers no close button and cannot be resized, since its minimum and maximum sizes
  // are equal.
  EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(window->minimumSize(), window->maximumSize());

  auto* strip = Find<QTabBar>("TabStrip1");
  ASSERT_EQ(strip->count(), 7);
  const char* captions[] = {"Construction", "Production",     "Political System",
                            "Improvements", "Units and Army", "Events and Scoreboard",
                            "Game Map"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(strip->tabText(i), captions[i]);

  const char* timers[] = {"Construction_tmr",
                          "ResourcesAndPoints_tmr",
                          "MaximumPoints_tmr",
                          "Timer1",
                          "Timer2",
                          "Timer3",
                          "Timer4",
                          "Timer5",
                          "Timer6"};
  // Intervals are in milliseconds, in the same order as the names above.
  const int intervals[] = {1, 50, 50, 50, 50, 50, 50, 100, 60};
  for (int i = 0; i < 9; ++i) {
    auto* timer = Find<QTimer>(timers[i]);
    EXPECT_EQ(timer->interval(), intervals[i]) << timers[i];
    // Timer5, at index 7, is the only timer still stopped before Load.
    EXPECT_EQ(timer->isActive(), i != 7) << timers[i];  // the clock waits for the Load
  }
  window->Load();
  EXPECT_TRUE(Find<QTimer>("Timer5")->isActive());
  // Load also sets the game in progress and starts the turn counter at 1, as the End Turn text
  // shows.
  EXPECT_EQ(game.GameInProgress, 1);
  EXPECT_EQ(Find<QPushButton>("Endturn_btn")->text(), "End Turn (1) ");
}

TEST_F(GameplayWindowTest, ExactlyOneFrameVisible) {
  const char* frames[] = {"Construction_frm", "Production_frm",   "PoliticalSystem_frm",
                          "Improvements_frm", "UnitsAndArmy_frm", "MessagesAndEvents_frm",
                          "GameMap_frm"};
  auto visibleFrames = [&] {
    std::vector<std::string> shown;
    for (const char* name : frames) {
      if (!Find<QFrame>(name)->isHidden()) shown.push_back(name);
    }
    return shown;
  };
  window->Load();
  EXPECT_EQ(visibleFrames(), std::vector<std::string>{"Construction_frm"});
  auto* strip = Find<QTabBar>("TabStrip1");
  // Changing the strip's current index updates the model's selected tab and swaps the visible
  // frame.
  strip->setCurrentIndex(5);
  EXPECT_EQ(model.SelectedTab(), kEventsAndScoreboardTab);
  EXPECT_EQ(visibleFrames(), std::vector<std::string>{"MessagesAndEvents_frm"});
  strip->setCurrentIndex(1);
  EXPECT_EQ(visibleFrames(), std::vector<std::string>{"Production_frm"});

  auto* content = new QLabel("events");
  // The installed widget is parented to that tab's frame, which takes ownership of it.
  window->InstallTabContent(kEventsAndScoreboardTab, content);
  EXPECT_EQ(content->parentWidget(), window->TabFrame(kEventsAndScoreboardTab));
}

TEST_F(GameplayWindowTest, ResourcePanelShowsTheState) {
  // The Construction tick computes the derived resources that the Timer5 redraw then shows in the
  // panel.
  Tick(GameTimer::Construction);
  Tick(GameTimer::Timer5);
  EXPECT_EQ(Find<QLabel>("Realmling_name")->text(), "Velmark");
  EXPECT_EQ(Find<QLabel>("Realmling_name")->toolTip(), "Click to open realmling's Facebook page");
  const char* expected[] = {"1000", "120", "300", "150", "20", "35", "10", "90", "100", "60"};
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(BoxText(QString("Resource_txt(%1)").arg(i)), expected[i]) << i;
    EXPECT_EQ(Find<QLabel>(QString("Label1(%1)").arg(i))->text(),
              QString::fromUtf8(kResourceNames[static_cast<std::size_t>(i)].data()));
  }
  // Box 4 is drawn with an orange background (255, 128, 0).
  EXPECT_EQ(Find<QLineEdit>("Resource_txt(4)")->palette().color(QPalette::Base),
            QColor(255, 128, 0));

  Tick(GameTimer::Timer1);
  // After the Timer1 tick, 315 points give 52% of the progress and the progress bar value 315.
  EXPECT_EQ(Find<QLabel>("Totalpoints_lbl")->text(), "315 (52% of Realmling Progress)");
  EXPECT_EQ(Find<QLabel>("Totalpoints_lbl")->palette().color(QPalette::WindowText),
            QColor(192, 64, 0));
  EXPECT_EQ(Find<QProgressBar>("ProgressBar1")->value(), 315);

  Tick(GameTimer::MaximumPoints);
  auto* ecology = Find<QLabel>("Label1(8)");
  EXPECT_EQ(ecology->palette().color(QPalette::WindowText), QColor(0, 192, 0));
  EXPECT_TRUE(ecology->font().bold());
  // A "Diseased" health condition turns label 7 red at the next MaximumPoints tick.
  model.State().HealthStatus.Condition = "Diseased";
  Tick(GameTimer::MaximumPoints);
  EXPECT_EQ(Find<QLabel>("Label1(7)")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

TEST_F(GameplayWindowTest, ConstructionButtonsFollowTheTick) {
  Tick(GameTimer::Construction);
  // Money 1000, Technology 20 (2.5 + 17.5), Industry 35.
  const bool build[] = {true, true, true, true, true, true};
  const bool sell[] = {true, false, true, false, true, true};
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(Find<QPushButton>(QString("Build_btn(%1)").arg(k))->isEnabled(), build[k]) << k;
    EXPECT_EQ(Find<QPushButton>(QString("Sell_btn(%1)").arg(k))->isEnabled(), sell[k]) << k;
  }
  EXPECT_EQ(Find<QPushButton>("Sell_btn(0)")->text(), "Sell (+ $162.5)");
  EXPECT_EQ(Find<QPushButton>("Sell_btn(3)")->text(), "Sell (+ $500)");
  EXPECT_EQ(Find<QPushButton>("Build_btn(2)")->text(), "Build");
  EXPECT_EQ(Find<QLabel>("Label9(27)")->text(), "State Residence");
  // Card 2's three cost boxes hold 850, 15 and 30.
  EXPECT_EQ(BoxText("Amount_1(2)"), "850");
  EXPECT_EQ(BoxText("Amount_2(2)"), "15");
  EXPECT_EQ(BoxText("Amount_3(2)"), "30");
  EXPECT_EQ(BoxText("Built_txt(4)"), "3.5");
  EXPECT_EQ(BoxText("Built_txt(5)"), "0.25");

  QTest::mouseClick(Find<QPushButton>("Build_btn(3)"), Qt::LeftButton);
  // The click disables the button itself without waiting for a tick, since the 1000 money is now
  // spent to 0.
  EXPECT_FALSE(Find<QPushButton>("Build_btn(3)")->isEnabled());  // at once
  EXPECT_EQ(BoxText("Resource_txt(0)"), "0");
  EXPECT_EQ(BoxText("Built_txt(3)"), "1");
  // The next tick re-checks every button against the new state: nothing is affordable with 0
  // money, and building 3 now has one to sell.
  Tick(GameTimer::Construction);
  EXPECT_FALSE(Find<QPushButton>("Build_btn(0)")->isEnabled());
  EXPECT_TRUE(Find<QPushButton>("Sell_btn(3)")->isEnabled());
}

// A tab's focused button answers Enter as its click.
TEST_F(GameplayWindowTest, TheFocusedButtonAnswersEnter) {
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  Tick(GameTimer::Construction);
  auto* build = Find<QPushButton>("Build_btn(2)");
  build->setFocus();
  // The window is shown first so that the button can take focus; Return on the focused Build
  // button builds one more, taking the count from 1 to 2.
  QTest::keyClick(build, Qt::Key_Return);
  EXPECT_EQ(BoxText("Built_txt(2)"), "2");
}

TEST_F(GameplayWindowTest, ATenthOfAFactoryStaysATenthThroughBuildAndSell) {
  model.State().Building(kFactory) = testing::Count("0.1");
  model.State().Resource(kMoney) = 5000;
  Tick(GameTimer::Construction);
  EXPECT_EQ(BoxText("Built_txt(4)"), "0.1");
  QTest::mouseClick(Find<QPushButton>("Build_btn(4)"), Qt::LeftButton);
  // Build adds exactly 1 and sell removes exactly 1, so 0.1 stays an exact tenth rather than
  // drifting.
  EXPECT_EQ(BoxText("Built_txt(4)"), "1.1");
  // The sell confirmation takes the queued Yes.
  platform.answers = {MessageAnswer::Yes};
  QTest::mouseClick(Find<QPushButton>("Sell_btn(4)"), Qt::LeftButton);
  EXPECT_EQ(BoxText("Built_txt(4)"), "0.1");
}

TEST_F(GameplayWindowTest, SellAsksAndAnswersRedraw) {
  Tick(GameTimer::Construction);
  // The first sell click gets No and changes nothing; the second gets Yes.
  platform.answers = {MessageAnswer::No, MessageAnswer::Yes};
  QTest::mouseClick(Find<QPushButton>("Sell_btn(5)"), Qt::LeftButton);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "Are you sure you want to sell Laboratory?");
  EXPECT_EQ(platform.messages[0].title, "Sell a building");
  EXPECT_EQ(BoxText("Built_txt(5)"), "0.25");
  QTest::mouseClick(Find<QPushButton>("Sell_btn(5)"), Qt::LeftButton);
  // Selling removes a whole building even from 0.25, leaving -0.75. It adds 337.5 money, so 1000
  // becomes 1337.5.
  EXPECT_EQ(BoxText("Built_txt(5)"), "-0.75");
  EXPECT_EQ(BoxText("Resource_txt(0)"), "1337.5");
  Tick(GameTimer::Construction);
  // With a negative count, the next tick disables Sell for that building.
  EXPECT_FALSE(Find<QPushButton>("Sell_btn(5)")->isEnabled());
}

TEST_F(GameplayWindowTest, ProductionTabShowsTheSheet) {
  Tick(GameTimer::Construction);
  // The ResourcesAndPoints tick fills model.Sheet, and the production boxes are compared with it
  // field by field.
  Tick(GameTimer::ResourcesAndPoints);
  const BalanceSheet& sheet = model.Sheet();
  struct Expect {
    const char* box;
    int32_t value;
  };
  const Expect expects[] = {
      {"Farms_txt", sheet.FarmCount},
      {"Farms_production_txt", sheet.FoodProduction},
      {"Farms_demand_txt", sheet.FoodDemand},
      {"Farms_balance_population_txt", sheet.PopulationChange},
      {"Farms_balancetotal_population_txt", sheet.PopulationBalance},
      {"Farms_balance_food_txt", sheet.FoodBalance},
      {"Factories_txt", sheet.FactoryCount},
      {"Factories_production_txt", sheet.MaterialsProduction},
      {"Factories_balance_money_txt", sheet.MoneyProduction},
      {"Factories_determination_txt", sheet.IndustryLevel},
      {"Hospitals_support_txt", sheet.HospitalSupport},
      {"Hospitals_balance1_txt", sheet.FedHealth},
      {"Hospitals_balance2_txt", sheet.FactoryHealth},
      {"Hospitals_balance3_txt", sheet.HospitalHealth},
      {"Hospitals_balancetotal_txt", sheet.HealthBalance},
      {"Laboratories_balance1_txt", sheet.LaboratoryEcology},
      {"Laboratories_balancetotal_txt", sheet.EcologyBalance},
      {"Museums_determination_txt", sheet.CultureLevel},
      {"Museums_production_txt", sheet.UniversityHappiness},
      {"Museums_balancetotal_txt", sheet.HappinessBalance},
      // Monarchy: Materials +20, Money +50, Health -1, Happiness -1, the others 0.
      {"Factories_balance_materials2_txt", 20},
      {"Factories_balance_money2_txt", 50},
      {"Hospitals_balance4_txt", -1},
      {"Museums_balance4_txt", -1},
      {"Farms_balance_population2_txt", 0},
  };
  for (const Expect& e : expects) EXPECT_EQ(BoxText(e.box), QString::number(e.value)) << e.box;
  // The sheet's food production is 200 plus the industry level of 35 shown in Farms_industry_txt.
  EXPECT_EQ(sheet.FoodProduction, 200 + 35);
  EXPECT_EQ(BoxText("Farms_industry_txt"), "35");
  EXPECT_EQ(BoxText("Factories_money_txt"), "1000");

  EXPECT_EQ(Find<QLabel>("Farms_lbl")->text(), "Farms");
  EXPECT_EQ(Find<QLabel>("Museums_lbl")->text(), "University");
  EXPECT_EQ(Find<QLabel>("Laboratories_lbl")->text(), "Laboratories");  // 0.25 rounds to 0
  EXPECT_EQ(Find<QLabel>("Label15(5)")->text(), "Status Condition");
  auto* farms = Find<QLabel>("Label15(0)");
  EXPECT_TRUE(farms->text().startsWith("Powered:"));
  EXPECT_EQ(farms->palette().color(QPalette::Window), QColor(128, 255, 128));
  EXPECT_EQ(Find<QLabel>("Health_Status_lbl")->text(), "Normal");

  model.State().HappinessStatus.Condition = "Revolted";
  // With happiness "Revolted", the next tick shows factory production as 0 and the status in bold
  // red.
  Tick(GameTimer::ResourcesAndPoints);
  EXPECT_EQ(BoxText("Factories_production_txt"), "0");
  auto* mood = Find<QLabel>("Happiness_Status_lbl");
  EXPECT_EQ(mood->text(), "Revolted");
  EXPECT_TRUE(mood->font().bold());
  EXPECT_EQ(mood->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

TEST_F(GameplayWindowTest, MenuEntriesAskTheirQuestions) {
  window->Load();
  struct Entry {
    const char* name;
    const char* shortcut;
  };
  const Entry entries[] = {{"gotomenu", "Ctrl+M"},   {"savegame", "Ctrl+S"},
                           {"savegameas", "Ctrl+V"}, {"quitvelm", "Ctrl+Q"},
                           {"consolebtn", "Ctrl+C"}, {"optionsmenu", "Ctrl+O"},
                           {"forumsupport", "F1"},   {"creditsandhelp", "F2"}};
  for (const Entry& entry : entries) {
    auto* action = Find<QAction>(entry.name);
    EXPECT_EQ(action->shortcut(), QKeySequence(entry.shortcut)) << entry.name;
  }
  // Separators after Go to Menu, Save game as, Console and Forum support.
  auto* gameMenu = Find<QMenu>("Game_menu");
  QStringList layout;
  for (QAction* action : gameMenu->actions()) {
    layout << (action->isSeparator() ? QString("|") : action->objectName());
  }
  // Only the Game menu's own actions and separators are listed; the other entries belong to other
  // menus.
  EXPECT_EQ(layout, (QStringList{"gotomenu", "|", "savegame", "savegameas", "|", "quitvelm"}));
  EXPECT_EQ(Find<QAction>("gotomenu")->text(), "Go to &Menu");
  EXPECT_EQ(Find<QAction>("quitvelm")->text(), "&Quit Velm");

  // Both questions get No, so neither ending the game nor quitting reaches the navigator.
  platform.answers = {MessageAnswer::No, MessageAnswer::No};
  Find<QAction>("gotomenu")->trigger();
  Find<QAction>("quitvelm")->trigger();
  ASSERT_EQ(platform.messages.size(), 2u);
  EXPECT_EQ(platform.messages[0].text,
            "Are you sure you want to end current game and go back to Menu?");
  EXPECT_EQ(platform.messages[0].title, "End game");
  EXPECT_EQ(platform.messages[1].text, "Are you sure you want to quit Velm?");
  EXPECT_EQ(platform.messages[1].title, "Quit Velm");
  EXPECT_TRUE(navigator.calls.empty());

  Find<QAction>("consolebtn")->trigger();
  Find<QAction>("optionsmenu")->trigger();
  Find<QAction>("creditsandhelp")->trigger();
  // Forum support opens a link through the platform instead of calling the navigator, so three
  // navigator calls and one link are expected.
  Find<QAction>("forumsupport")->trigger();
  std::vector<std::string> expected = {"ShowConsole", "RunOptions", "RunCredits"};
  EXPECT_EQ(navigator.calls, expected);
  EXPECT_EQ(platform.openedLinks.size(), 1u);

  // With Yes, Go to Menu closes the game, shows the menu once and clears GameInProgress.
  platform.answers = {MessageAnswer::Yes};
  Find<QAction>("gotomenu")->trigger();
  EXPECT_EQ(navigator.Count("CloseGame"), 1);
  EXPECT_EQ(navigator.Count("ShowMenu"), 1);
  EXPECT_EQ(game.GameInProgress, 0);
}

TEST_F(GameplayWindowTest, TimersRunOnTheirOwn) {
  // Health is set above 100, and box 7 is expected to show 100 once the running timers redraw it.
  model.State().Resource(kHealth) = 104;
  window->Load();
  // The timers fire on their own; a busy machine may take longer than their interval.
  ASSERT_TRUE(QTest::qWaitFor([&] { return model.State().Clock.ClockTenths > 0; }, 5000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return BoxText("Resource_txt(7)") == "100"; }, 5000));
  EXPECT_EQ(BoxText("Resource_txt(7)"), "100");
  EXPECT_FALSE(Find<QLabel>("Totalpoints_lbl")->text().isEmpty());
  EXPECT_GT(model.State().Clock.ClockTenths, 0);
}

TEST_F(GameplayWindowTest, PlayerNameClickOpensOnlyWebPages) {
  // A "None" website gives a message titled with the realmling name; a real address is opened as a
  // link.
  model.State().PlayerWebsite = "None";
  QTest::mouseClick(Find<QLabel>("Realmling_name"), Qt::LeftButton);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].title, "Velmark Facebook page");
  model.State().PlayerWebsite = "https://velmark.example";
  QTest::mouseClick(Find<QLabel>("Realmling_name"), Qt::LeftButton);
  EXPECT_EQ(platform.openedLinks, std::vector<std::string>{"https://velmark.example"});
}

}  // namespace
}  // namespace velmora
