// Pictures of a started game for a look by eye, written by scripts/screenshots: the setup window
// on Europe, the game window on each of its seven tabs after a start on Europe with three
// opponents, and the World map with its markers.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <cstdlib>

#include "app/application.h"
#include "frontend/menu_window.h"
#include "play/gameplay_window.h"
#include "setup/setup_window.h"
#include "support/fake_platform.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

using testing::FakePlatform;
using testing::TempFolder;

void StartOn(Application& app, int map, int player, std::initializer_list<int> rows) {
  QTest::mouseClick(app.Menu()->findChild<QPushButton*>("NewGame_btn"), Qt::LeftButton);
  SelectrealmlingModel& setup = app.Setup()->Model();
  setup.SelectMap(map);
  setup.ClickRealmling(player);
  for (int row : rows) setup.SetPlayerTicked(row, true);
  app.Setup()->Refresh();
}

// The game window's timers have filled in what it shows: the clock runs last of them.
bool TimersHaveRun(GameplayWindow& game) {
  return QTest::qWaitFor([&] { return game.Model().State().Clock.ClockTenths > 1; }, 5000);
}

TEST(GameScreenshots, EveryTabAfterAStartOnEurope) {
  const char* shots = std::getenv("VELMORA_SCREENSHOTS");
  ASSERT_NE(shots, nullptr) << "scripts/screenshots names the folder";
  const QString folder = QString::fromLocal8Bit(shots);
  TempFolder temp;
  auto platform = std::make_unique<FakePlatform>();
  Application app(QString::fromStdString(temp.Path()), std::move(platform));
  ASSERT_TRUE(app.Start());
  app.Menu()->grab().save(folder + "/menu.png");

  StartOn(app, kEurope, 12, {0, 2, 5});  // France against three opponents
  app.Setup()->grab().save(folder + "/setup_europe.png");
  auto* maps = app.Setup()->findChild<QListWidget*>("Map_cmb");
  maps->scrollToTop();
  app.Setup()->grab().save(folder + "/setup_map_list_top.png");
  QTest::mouseClick(app.Setup()->findChild<QPushButton*>("Start_btn"), Qt::LeftButton);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  GameplayWindow* game = app.GameWindow();
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(TimersHaveRun(*game));
  auto* tabs = game->findChild<QTabBar*>("TabStrip1");
  for (int tab = 0; tab < tabs->count(); ++tab) {
    tabs->setCurrentIndex(tab);
    game->grab().save(folder + QString("/game_tab_%1.png").arg(tab + 1));
  }

  // The World map with the markers of the realmlings in play.
  static_cast<FakePlatform&>(app.GetPlatform()).answers.push_back(MessageAnswer::Yes);
  game->findChild<QAction*>("gotomenu")->trigger();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  StartOn(app, kWorld, 100, {0, 1, 2, 3, 4});
  app.Setup()->grab().save(folder + "/setup_world.png");
  QTest::mouseClick(app.Setup()->findChild<QPushButton*>("Start_btn"), Qt::LeftButton);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  game = app.GameWindow();
  ASSERT_NE(game, nullptr);
  game->findChild<QTabBar*>("TabStrip1")->setCurrentIndex(6);
  ASSERT_TRUE(TimersHaveRun(*game));
  game->grab().save(folder + "/game_world_map.png");
}

}  // namespace
}  // namespace velmora
