// The main road through the real windows: start-up, a game on Oceania with two opponents,
// building and ending turns, back to the menu, then a game won at its first End Turn.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/application.h"
#include "common/game_wide.h"
#include "frontend/menu_window.h"
#include "play/gameplay_window.h"
#include "setup/setup_window.h"
#include "support/fake_platform.h"
#include "support/find_control.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

using testing::FakePlatform;
using testing::Find;
using testing::TempFolder;

void Settle() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

QWidget* TopLevel(const char* name) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == name && widget->isVisible()) return widget;
  }
  return nullptr;
}

TEST(MainRoad, FromTheMenuToAWonGameAndBack) {
  TempFolder temp;
  auto owned = std::make_unique<FakePlatform>();
  FakePlatform& platform = *owned;
  Application app(QString::fromStdString(temp.Path()), std::move(owned));
  ASSERT_TRUE(app.Start());
  ASSERT_TRUE(app.Menu()->isVisible());
  EXPECT_EQ(platform.messages.at(0).title, "Velm Ostrel");

  // New Game: the setup window on Oceania with two ticked opponents.
  QTest::mouseClick(Find<QPushButton>(*app.Menu(), "NewGame_btn"), Qt::LeftButton);
  ASSERT_NE(app.Setup(), nullptr);
  EXPECT_FALSE(app.Menu()->isVisible());
  SelectrealmlingModel& setup = app.Setup()->Model();
  setup.SelectMap(kOceania);
  setup.ClickRealmling(6);  // New Zealand
  setup.SetPlayerTicked(0, true);
  setup.SetPlayerTicked(2, true);
  app.Setup()->Refresh();
  QTest::mouseClick(Find<QPushButton>(*app.Setup(), "Start_btn"), Qt::LeftButton);
  Settle();
  EXPECT_EQ(app.Setup(), nullptr);
  ASSERT_NE(app.GameWindow(), nullptr);
  GameplayWindow* game = app.GameWindow();
  EXPECT_TRUE(game->isVisible());
  EXPECT_FALSE(app.Menu()->isVisible());
  EXPECT_EQ(app.Game().IA[1].Playing, 1);
  EXPECT_EQ(app.Game().IA[2].Playing, 0);
  EXPECT_EQ(app.Game().IA[3].Playing, 1);
  EXPECT_EQ(app.Game().IA[1].Region, "Oceania");

  // Build a farm once the construction timer has enabled it, then end a few turns.
  auto* build = Find<QPushButton>(*game, "Build_btn(0)");
  ASSERT_TRUE(QTest::qWaitFor([&] { return build->isEnabled(); }, 5000));
  ASSERT_TRUE(build->isEnabled());
  QTest::mouseClick(build, Qt::LeftButton);
  auto* endTurn = Find<QPushButton>(*game, "Endturn_btn");
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return endTurn->isEnabled(); }, 5000));
    QTest::mouseClick(endTurn, Qt::LeftButton);
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return endTurn->text() == "End Turn (4) "; }, 5000));
  EXPECT_EQ(endTurn->text(), "End Turn (4) ");

  // Go to Menu, answered Yes.
  platform.answers.push_back(MessageAnswer::Yes);
  Find<QAction>(*game, "gotomenu")->trigger();
  Settle();
  EXPECT_EQ(platform.messages.back().title, "End game");
  EXPECT_EQ(app.GameWindow(), nullptr);
  EXPECT_TRUE(app.Menu()->isVisible());
  EXPECT_EQ(app.Game().GameInProgress, 0);

  // A game with no opponent under Conquest is won at its first End Turn.
  QTest::mouseClick(Find<QPushButton>(*app.Menu(), "NewGame_btn"), Qt::LeftButton);
  ASSERT_NE(app.Setup(), nullptr);
  EXPECT_EQ(app.Setup()->Model().victorySelected, 0);
  QTest::mouseClick(Find<QPushButton>(*app.Setup(), "Start_btn"), Qt::LeftButton);
  Settle();
  ASSERT_NE(app.GameWindow(), nullptr);
  EXPECT_EQ(app.Game().IA[1].Playing, 0);  // the earlier game's opponents are gone
  int resultScreens = 0;
  // The result screen runs modally inside End Turn's click: answer it once it is up.
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* result = TopLevel("Game_Over");
    if (result == nullptr || !result->isVisible()) return;
    poll.stop();
    ++resultScreens;
    QTest::mouseClick(Find<QPushButton>(*result, "Menu_btn"), Qt::LeftButton);
  });
  poll.start(50);
  auto* firstEndTurn = Find<QPushButton>(*app.GameWindow(), "Endturn_btn");
  ASSERT_TRUE(QTest::qWaitFor([&] { return firstEndTurn->isEnabled(); }, 5000));
  QTest::mouseClick(firstEndTurn, Qt::LeftButton);
  poll.stop();
  Settle();
  EXPECT_EQ(resultScreens, 1);
  EXPECT_EQ(app.GameWindow(), nullptr);
  EXPECT_TRUE(app.Menu()->isVisible());
  EXPECT_EQ(TopLevel("Game_Over"), nullptr);
  EXPECT_EQ(platform.media.back().channel, MediaChannel::MenuMusic);
  // The song went with the screen, before the menu music started again.
  ASSERT_GE(platform.media.size(), 2u);
  const testing::MediaCall& beforeMusic = platform.media[platform.media.size() - 2];
  EXPECT_EQ(beforeMusic.channel, MediaChannel::EndSong);
  EXPECT_TRUE(beforeMusic.path.empty());
}

}  // namespace
}  // namespace velmora
