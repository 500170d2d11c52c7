#include "play/console_window.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <cstdlib>

#include "support/fake_platform.h"
#include "support/temp_folder.h"
#include "app/application.h"
#include "ui/twips.h"

namespace velmora {
namespace {

TEST(ConsoleWindow, SendSignsTheLineAndClosingOnlyHides) {
  GameWide game;
  game.PlayerInfo.PlayerName = "Player1";
  testing::FakePlatform platform;
  ConsoleModel model(game, platform);
  model.Load();
  ConsoleWindow window(model);
  EXPECT_EQ(window.windowTitle(), "Console");
  EXPECT_EQ(window.size(), TwipSize(5775, 4455));
  auto* log = window.findChild<QPlainTextEdit*>("Console_txt");
  auto* command = window.findChild<QPlainTextEdit*>("Command_txt");
  auto* send = window.findChild<QPushButton*>("Send_btn");
  ASSERT_TRUE(log && command && send);
  EXPECT_TRUE(log->isReadOnly());
  EXPECT_TRUE(send->isDefault());
  EXPECT_EQ(log->toPlainText(), "Game started at 10:15:00\n");

  model.Show();
  window.Refresh();
  ASSERT_TRUE(window.isVisible());
  QTest::keyClicks(command, "hello");
  QTest::mouseClick(send, Qt::LeftButton);
  QTest::keyClicks(command, "bye");
  QTest::keyClick(command, Qt::Key_Return);  // Enter presses Send
  EXPECT_EQ(command->toPlainText(), "");
  EXPECT_EQ(log->toPlainText(), "Game started at 10:15:00\n\nPlayer1: hello\nPlayer1: bye");

  window.close();
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(model.visible);
  model.Show();
  window.Refresh();
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(log->toPlainText(), "Game started at 10:15:00\n\nPlayer1: hello\nPlayer1: bye");
}

TEST(ConsoleWindow, TheApplicationKeepsOneConsoleForTheRun) {
  testing::TempFolder folder;
  Application application(QString::fromStdString(folder.Path()));
  application.HideConsole();  // nothing made yet
  EXPECT_EQ(application.Console(), nullptr);
  application.EnsureConsole();
  ConsoleWindow* console = application.Console();
  ASSERT_NE(console, nullptr);
  EXPECT_FALSE(console->isVisible());
  const QString start = console->findChild<QPlainTextEdit*>("Console_txt")->toPlainText();
  EXPECT_TRUE(start.startsWith("Game started at "));
  application.ShowConsole();
  EXPECT_TRUE(console->isVisible());
  application.HideConsole();
  EXPECT_FALSE(console->isVisible());
  application.EnsureConsole();  // a second game window finds it there
  application.ShowConsole();
  EXPECT_EQ(application.Console(), console);
  EXPECT_EQ(console->findChild<QPlainTextEdit*>("Console_txt")->toPlainText(), start);
}

}  // namespace
}  // namespace velmora
