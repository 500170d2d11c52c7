/*
 * Checks ConsoleModel. Load writes a single start line with the platform's time of day. ClickSend
 * appends the command, signed with the player name read from GameWide at that moment, and empties
 * the box. Closing the window only hides it.
 */
#include "play/console_model.h"

#include <gtest/gtest.h>

#include "support/fake_platform.h"

namespace velmora {
namespace {

TEST(ConsoleModel, StartLineOnceThenSignedLines) {
  GameWide game;
  game.PlayerInfo.PlayerName = "Player1";
  testing::FakePlatform platform;
  platform.timeOfDay = "21:04:33";
  ConsoleModel console(game, platform);
  console.Load();
  platform.timeOfDay = "23:59:59";
  // The second Load leaves the log as it is, so the start line keeps the first time.
  console.Load();  // a later game window finds the console there
  EXPECT_EQ(console.ConsoleLog, "Game started at 21:04:33\r\n");

  console.CommandText = "hello";
  console.ClickSend();
  EXPECT_EQ(console.CommandText, "");
  console.CommandText = "bye";
  console.ClickSend();
  // The first signed line follows an empty line, and each later one is joined by a single \r\n.
  EXPECT_EQ(console.ConsoleLog, "Game started at 21:04:33\r\n\r\nPlayer1: hello\r\nPlayer1: bye");

  game.PlayerInfo.PlayerName = "Other";  // the next game's player signs its own lines
  console.ClickSend();
  EXPECT_EQ(console.ConsoleLog,
            "Game started at 21:04:33\r\n\r\nPlayer1: hello\r\nPlayer1: bye\r\nOther: ");
}

TEST(ConsoleModel, ClosingOnlyHidesAndKeepsTheLog) {
  GameWide game;
  testing::FakePlatform platform;
  ConsoleModel console(game, platform);
  console.Load();
  console.Show();
  console.CommandText = 'x';
  console.ClickSend();
  const std::string log = console.ConsoleLog;
  // RequestClose answers false, refusing the close, yet leaves the window hidden.
  EXPECT_FALSE(console.RequestClose());
  EXPECT_FALSE(console.visible);
  console.Show();
  EXPECT_TRUE(console.visible);
  EXPECT_EQ(console.ConsoleLog, log);
}

}  // namespace
}  // namespace velmora
