/*
 * Checks the end-of-game screen both on its own and as the application runs it. The fixture loads
 * two scoreboard rows and a victory into a GameOverModel whose leave callback records "leave";
 * tests replace closeScreen to record "close", so the order of the two calls can be checked. In
 * the application tests the screen runs a modal loop, and a zero-delay timer, which fires inside
 * that loop, finds the visible "Game_Over" window and presses its button. Two Application
 * subclasses count battles or flush deferred deletes, proving End Turn stops after a win and keeps
 * its game alive until the click returns.
 */
#include "play/game_over_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <cstdlib>

#include "app/application.h"
#include "play/gameplay_model.h"
#include "play/gameplay_window.h"
#include "play/turn.h"
#include "support/fake_platform.h"
#include "support/name_tips.h"
#include "support/scripted_chance.h"
#include "support/temp_folder.h"
#include "ui/twips.h"

namespace velmora {
namespace {

class GameOverWindowTest : public ::testing::Test {
 protected:
  // Rows and result are set before any window exists, so each window built in a test reads them.
  GameOverWindowTest() {
    scoreboard = {{"Valdoria", "Player1", "588", "-", "Playing"},
                  {"Norland", "Ann", "318", "47", "Playing"}};
    model.Load(scoreboard);
    GameResultChoice result;
    ChooseGameResult(result, kVictory);
    model.SetResult(result);
  }
  // Declared before model, which is built from them and from a callback that appends to order.
  testing::FakePlatform platform;
  DataFolder folder{"/games/velmora"};
  std::vector<std::string> order;
  std::vector<ScoreRow> scoreboard;
  GameOverModel model{folder, platform, [this] { order.push_back("leave"); }};
};

TEST_F(GameOverWindowTest, ABorderlessModalScreenInItsColours) {
  GameOverWindow window(model);
  EXPECT_EQ(window.objectName(), "Game_Over");
  EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(window.isModal());
  EXPECT_EQ(window.size(), TwipSize(4695, 5175));
  EXPECT_EQ(window.grab().toImage().pixelColor(2, 2), QColor(255, 192, 128));
  auto* menu = window.findChild<QPushButton*>("Menu_btn");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->text(), "Back to menu");
  // Being the default button is what lets Enter leave when no other button has the focus.
  EXPECT_TRUE(menu->isDefault());
  EXPECT_EQ(window.findChild<QPushButton*>("Export_btn")->text(), "Export table");
  EXPECT_EQ(window.findChild<QLabel*>("Result_lbl")->text(), "You won the game!");
  EXPECT_FALSE(window.findChild<QLabel*>("Result_img")->pixmap().isNull());
  auto* positions = window.findChild<QTreeWidget*>("Positions_lst");
  ASSERT_EQ(positions->columnCount(), 4);
  EXPECT_EQ(positions->headerItem()->text(3), "Relation");
  ASSERT_EQ(positions->topLevelItemCount(), 2);
  EXPECT_EQ(positions->topLevelItem(0)->text(3), "-");
  EXPECT_EQ(positions->topLevelItem(1)->text(1), "Ann");
}

// The scoreboard's copy cuts a name too long for its column with "…" and gives the whole name,
// as typed, as its tooltip.
TEST_F(GameOverWindowTest, ANameCutShortGivesTheWholeNameAsItsTip) {
  const QString name = "Principality of <b>Sealand</b>";
  scoreboard[1].Realmling = name.toStdString();
  // The edited rows are loaded again before the window is built.
  model.Load(scoreboard);
  GameOverWindow window(model);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  auto* positions = window.findChild<QTreeWidget*>("Positions_lst");
  for (int row : {0, 1}) {
    const QModelIndex cell = positions->model()->index(row, 0);
    const bool cut = testing::CutByQt(positions, cell);
    // Only the long name in row 1 is cut; row 0 must give no tip.
    EXPECT_EQ(cut, row == 1);
    EXPECT_EQ(testing::ReadAsTyped(testing::CellTip(positions, cell)), cut ? name : QString());
  }
}

TEST_F(GameOverWindowTest, ExportDoesNothingAndBackToMenuClosesThenLeaves) {
  GameOverWindow window(model);
  window.show();
  QTest::mouseClick(window.findChild<QPushButton*>("Export_btn"), Qt::LeftButton);
  EXPECT_TRUE(order.empty());
  EXPECT_TRUE(window.isVisible());
  QTest::keyClick(&window, Qt::Key_Escape);  // no way out but the button
  EXPECT_TRUE(window.isVisible());
  // Records "close" and accepts the dialog, so the expected order shows the screen closes before
  // the game is left.
  model.closeScreen = [&] {
    order.push_back("close");
    window.accept();
  };
  QTest::mouseClick(window.findChild<QPushButton*>("Menu_btn"), Qt::LeftButton);
  EXPECT_EQ(order, (std::vector<std::string>{"close", "leave"}));
  EXPECT_FALSE(window.isVisible());
}

// With the focus on "Export table", Enter is that button's (which does nothing), not the
// default "Back to menu"; with the focus on "Back to menu", Enter leaves.
TEST_F(GameOverWindowTest, EnterPressesTheFocusedButton) {
  GameOverWindow window(model);
  model.closeScreen = [&] {
    order.push_back("close");
    window.accept();
  };
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  auto* exportButton = window.findChild<QPushButton*>("Export_btn");
  exportButton->setFocus();
  // Return on the focused Export button does nothing, even though Menu_btn is the default.
  QTest::keyClick(exportButton, Qt::Key_Return);
  EXPECT_TRUE(order.empty());
  EXPECT_TRUE(window.isVisible());
  auto* menu = window.findChild<QPushButton*>("Menu_btn");
  menu->setFocus();
  QTest::keyClick(menu, Qt::Key_Return);
  EXPECT_EQ(order, (std::vector<std::string>{"close", "leave"}));
}

TEST(GameOverFromApplication, RunsModallyAndLeavesTheGameOnce) {
  testing::TempFolder folder;
  Application application(QString::fromStdString(folder.Path()));
  application.Game().GameInProgress = 1;
  GameplayState state;
  state.Scoreboard.push_back({"Valdoria", "Player1", "600", "-", "Playing"});
  ChooseGameResult(state.Result, kVictory);
  int leaves = 0;
  // Counts each leave and ends the game, so the result screen must call this exactly once.
  application.SetGameResultSource(&state, [&] {
    ++leaves;
    application.Game().GameInProgress = 0;
  });
  QString shownLine;
  // A zero-delay timer fires only once the event loop runs, which here is the modal loop inside
  // RunGameResult; only a visible "Game_Over" window is pressed.
  QTimer::singleShot(0, [&] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (top->objectName() != "Game_Over" || !top->isVisible()) continue;
      shownLine = top->findChild<QLabel*>("Result_lbl")->text();
      QTest::keyClick(top, Qt::Key_Return);  // the default button
    }
  });
  // Returns only after the screen has closed, so the expectations below see its whole effect.
  application.RunGameResult();
  EXPECT_EQ(shownLine, "You won the game!");
  EXPECT_EQ(leaves, 1);
  EXPECT_EQ(application.Game().GameInProgress, 0);
}

// The program's windows, with the battles counted instead of fought.
class BattleCountingApplication : public Application {
 public:
  using Application::Application;
  // Counts instead of fighting, so the test can require that no battle starts once the game is
  // won.
  void RunBattle() override { ++battles; }
  int battles = 0;
};

TEST(GameOverFromApplication, EndTurnStopsOnceBackToMenuHasLeftTheGame) {
  testing::TempFolder folder;
  BattleCountingApplication application(QString::fromStdString(folder.Path()));
  GameWide& game = application.Game();
  game.ClearForNewGame();
  game.GameInProgress = 1;
  game.VictoryType = kConquest;  // no opponent: won at the first End Turn
  game.IA[2].InvasionTurn = 2;   // left over, and must not be fought
  testing::ScriptedChance chance({}, testing::ScriptedChance::Fallback::High);
  GameContext context{game, application.GetPlatform(), application, chance, application.Folder()};
  GameplayState state;
  for (int i = kTechnology; i <= kHappiness; ++i) state.Resource(i) = 50;
  state.Scoreboard.push_back({"Valdoria", "Player1", "0", "-", "Playing"});
  application.SetGameResultSource(&state, [&] {
    game.GameInProgress = 0;
    application.HideConsole();
  });
  QTimer::singleShot(0, [] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (top->objectName() == "Game_Over" && top->isVisible()) {
        QTest::mouseClick(top->findChild<QPushButton*>("Menu_btn"), Qt::LeftButton);
      }
    }
  });
  // End Turn wins and opens the screen; after Back to menu the turn stays 1, points stay "0" and
  // no battle is counted, so the turn did not go on.
  EndTurn(state, BalanceSheet{}, context);
  EXPECT_EQ(game.GameInProgress, 0);
  EXPECT_EQ(state.Turn, 1);
  EXPECT_EQ(state.Scoreboard[0].TotalPoints, "0");
  EXPECT_EQ(application.battles, 0);
  for (QWidget* top : QApplication::topLevelWidgets()) {
    EXPECT_FALSE(top->objectName() == "Game_Over" && top->isVisible());
  }
}

// The program's windows, where whatever the result screen left to delete goes as soon as the
// screen has closed, as a nested event loop is free to do.
class EagerDeletingApplication : public Application {
 public:
  using Application::Application;
  // Flushes deferred deletes as soon as the screen returns, then records whether both the gameplay
  // and the window it showed survived.
  void RunGameResult() override {
    Application::RunGameResult();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    gameWholeAfterScreen = Gameplay() != nullptr && !shownWindow.isNull();
  }
  // A QPointer becomes null when its window is deleted, which lets the test see the deletion.
  QPointer<GameplayWindow> shownWindow;
  bool gameWholeAfterScreen = false;
};

TEST(GameOverFromApplication, EndTurnKeepsItsGameUntilTheClickHasReturned) {
  testing::TempFolder folder;
  EagerDeletingApplication application(QString::fromStdString(folder.Path()),
                                       std::make_unique<testing::FakePlatform>());
  GameplayModel& model = application.NewGame();
  application.Game().VictoryType = kConquest;  // no opponent: won at the first End Turn
  for (int i = kTechnology; i <= kHappiness; ++i) model.State().Resource(i) = 50;
  application.ShowGame();
  application.shownWindow = application.GameWindow();
  QTimer::singleShot(0, [] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (top->objectName() == "Game_Over" && top->isVisible()) {
        QTest::mouseClick(top->findChild<QPushButton*>("Menu_btn"), Qt::LeftButton);
      }
    }
  });
  // The click runs End Turn, whose win opens the modal screen where the timer presses Back to
  // menu.
  QTest::mouseClick(application.shownWindow->findChild<QPushButton*>("Endturn_btn"),
                    Qt::LeftButton);
  // "Back to menu" hid the game at once, but End Turn still had its game when the screen closed.
  EXPECT_TRUE(application.gameWholeAfterScreen);
  EXPECT_EQ(application.Game().GameInProgress, 0);
  // Once the click had returned the application closed the game.
  EXPECT_EQ(application.Gameplay(), nullptr);
  // Hidden but not yet deleted: the window goes only when deferred deletes are flushed below.
  ASSERT_FALSE(application.shownWindow.isNull());
  EXPECT_FALSE(application.shownWindow->isVisible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(application.shownWindow.isNull());
}

TEST_F(GameOverWindowTest, Screenshot) {
  const char* shots = std::getenv("VELMORA_SCREENSHOTS");
  // GTEST_FAIL returns from the test, so no picture is taken without a folder.
  if (shots == nullptr) GTEST_FAIL() << "scripts/screenshots names the folder";
  GameOverWindow window(model);
  window.show();
  EXPECT_TRUE(window.grab().save(QString(shots) + "/game_over.png"));
}

}  // namespace
}  // namespace velmora
