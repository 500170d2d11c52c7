#include "play/console_window.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <cstdlib>

#include "app/application.h"
#include "support/fake_platform.h"
#include "support/temp_folder.h"
#include "ui/time_text.h"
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

  EXPECT_EQ(command->size(), TwipSize(4575, 615));
  EXPECT_EQ(command->geometry().bottom() + 1, window.height());

  model.Show();
  window.Refresh();
  ASSERT_TRUE(window.isVisible());
  QTest::keyClick(command, Qt::Key_Escape);  // only a close request hides the console
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(model.visible);
  QTest::keyClicks(command, "hello");
  QTest::mouseClick(send, Qt::LeftButton);
  QTest::keyClicks(command, "bye");
  QTest::keyClick(command, Qt::Key_Return);  // Enter presses Send
  EXPECT_EQ(command->toPlainText(), "");
  EXPECT_EQ(log->toPlainText(), "Game started at 10:15:00\n\nPlayer1: hello\nPlayer1: bye");
  QTest::keyClicks(command, "again");
  send->setFocus();
  QTest::keyClick(send, Qt::Key_Return);  // and so does Enter on Send itself
  EXPECT_EQ(log->toPlainText(),
            "Game started at 10:15:00\n\nPlayer1: hello\nPlayer1: bye\nPlayer1: again");
  QTest::keyClicks(command, "bye");
  command->setFocus();
  QTest::keyClick(command, Qt::Key_Return);

  window.close();
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(model.visible);
  model.Show();
  window.Refresh();
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(log->toPlainText(),
            "Game started at 10:15:00\n\nPlayer1: hello\nPlayer1: bye\n"
            "Player1: again\nPlayer1: bye");
}

// The console opens to be typed in: the focus starts in the typing box each time it is shown,
// wherever the player left it, so typing at once and Enter send the line.
TEST(ConsoleWindow, TheFocusStartsInTheTypingBoxEachTimeItIsShown) {
  GameWide game;
  game.PlayerInfo.PlayerName = "Player1";
  testing::FakePlatform platform;
  ConsoleModel model(game, platform);
  model.Load();
  ConsoleWindow window(model);
  auto* log = window.findChild<QPlainTextEdit*>("Console_txt");
  auto* command = window.findChild<QPlainTextEdit*>("Command_txt");
  ASSERT_TRUE(log && command);
  for (const char* typed : {"hello", "again"}) {
    SCOPED_TRACE(typed);
    model.Show();
    window.Refresh();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The control that takes the keys while the console is the active window.
    QWidget* typedInto = window.focusWidget();
    ASSERT_EQ(typedInto, command);
    QTest::keyClicks(typedInto, typed);
    QTest::keyClick(typedInto, Qt::Key_Return);
    EXPECT_TRUE(log->toPlainText().endsWith(QStringLiteral("\nPlayer1: %1").arg(typed)))
        << log->toPlainText().toStdString();
    log->setFocus(Qt::MouseFocusReason);  // the player clicks into the log, then closes
    window.close();
    ASSERT_FALSE(window.isVisible());
  }
}

// The start line's time: the system's long time format, seconds kept, time-zone name dropped.
TEST(ConsoleTimeText, SystemFormatWithoutTimeZone) {
  const struct {
    const char* locale;
    QTime time;
    const char* text;
  } cases[] = {
      {"en_US", QTime(1, 56, 34), "1:56:34 AM"}, {"en_US", QTime(13, 5, 9), "1:05:09 PM"},
      {"en_GB", QTime(13, 5, 9), "13:05:09"},    {"de_DE", QTime(1, 56, 34), "01:56:34"},
      {"C", QTime(23, 59, 59), "23:59:59"},
  };
  for (const auto& c : cases) {
    const QLocale locale(QString::fromLatin1(c.locale));
    EXPECT_EQ(TimeOfDayText(c.time, locale).toStdString(), c.text) << c.locale;
  }
  // Whatever the locale, no zone name is left and the seconds are there.
  for (const QLocale& locale :
       QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
    const QString text = TimeOfDayText(QTime(10, 20, 37), locale);
    EXPECT_FALSE(text.contains(QLatin1String("UTC")) || text.contains(QLatin1String("GMT")))
        << locale.name().toStdString() << " " << text.toStdString();
    EXPECT_TRUE(text.contains(locale.toString(37)) || text.contains(QLatin1String("37")))
        << locale.name().toStdString() << " " << text.toStdString();
  }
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
