// The application opens a game window hidden for the game start to fill, shows it, and closes
// it (window and game) once the click that closed it has returned.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>

#include "app/application.h"
#include "play/gameplay_model.h"
#include "play/gameplay_window.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

TEST(ApplicationGame, NewGameShowAndClose) {
  testing::TempFolder temp;
  Application application(QString::fromStdString(temp.Path()));
  GameplayModel& model = application.NewGame();
  EXPECT_EQ(application.Game().GameInProgress, 1);
  QPointer<GameplayWindow> window = application.GameWindow();
  ASSERT_FALSE(window.isNull());
  EXPECT_FALSE(window->isVisible());

  model.State().PlayerRealmlingName = "Velmark";
  model.State().Turn = 4;
  model.TickTimer5();
  application.ShowGame();
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->findChild<QPushButton*>("Endturn_btn")->text(), "End Turn (4) ");

  application.CloseGame();
  EXPECT_EQ(application.Gameplay(), nullptr);
  EXPECT_FALSE(window.isNull());  // still there until the event loop comes back
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());

  // A second game starts from a fresh state.
  GameplayModel& second = application.NewGame();
  EXPECT_EQ(second.State().PlayerRealmlingName, "Realmling Name");
  EXPECT_EQ(second.State().Turn, 1);
}

}  // namespace
}  // namespace velmora
