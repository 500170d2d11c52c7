/*
 * Checks GameOverModel. Load starts the victory song on its own channel from the data folder and
 * copies the scoreboard into positions. SetResult stores the result line and picture. ClickMenu
 * closes the screen, stops the song, and then calls the leave-game callback passed to the
 * constructor.
 */
#include "play/game_over_model.h"

#include <gtest/gtest.h>

#include "support/fake_platform.h"

namespace velmora {
namespace {

TEST(GameOverModel, LoadPlaysTheSongOnceAndCopiesTheStandings) {
  testing::FakePlatform platform;
  DataFolder folder("/games/velmora");
  // The third argument runs when the game is left; here it does nothing.
  GameOverModel model(folder, platform, [] {});
  std::vector<ScoreRow> scoreboard = {{"Home", "Player1", "588", "-", "Playing"},
                                      {"North", "Ann", "300", "64", "Defeated"}};
  model.Load(scoreboard);
  ASSERT_EQ(platform.media.size(), 1u);
  EXPECT_EQ(platform.media[0].channel, MediaChannel::EndSong);
  EXPECT_EQ(platform.media[0].path, "/games/velmora/sound/Victory.mp3");
  EXPECT_FALSE(platform.media[0].loop);
  ASSERT_EQ(model.positions.size(), 2u);
  EXPECT_EQ(model.positions[0].Realmling, "Home");
  EXPECT_EQ(model.positions[0].Relation, "-");
  EXPECT_EQ(model.positions[1].PlayerName, "Ann");
  EXPECT_EQ(model.positions[1].TotalPoints, "300");
  EXPECT_EQ(model.positions[1].Relation, "64");

  model.SetResult({"You won the game!", 1});
  EXPECT_EQ(model.resultLine, "You won the game!");
  EXPECT_EQ(model.picture, 1);
}

TEST(GameOverModel, BackToMenuClosesTheScreenStopsItsSongThenLeavesTheGame) {
  testing::FakePlatform platform;
  DataFolder folder("/games/velmora");
  std::vector<std::string> order;
  // Encodes each recorded media call as its channel plus play or stop, where a call with an empty
  // path counts as a stop.
  auto mediaSoFar = [&] {
    std::string calls;
    for (const testing::MediaCall& call : platform.media) {
      calls += call.channel == MediaChannel::EndSong ? "song:" : "menu:";
      calls += call.path.empty() ? "stop " : "play ";
    }
    return calls;
  };
  GameOverModel model(folder, platform, [&] {
    order.push_back("leave after " + mediaSoFar());
    // Leaving the game starts the menu music again.
    platform.PlayMedia(MediaChannel::MenuMusic, "/games/velmora/sound/Main.mp3", true);
  });
  model.closeScreen = [&] { order.push_back("close after " + mediaSoFar()); };
  model.Load({});
  model.ClickExport();
  EXPECT_TRUE(order.empty());
  // The close runs while the song still plays, the song is stopped next, and only then is the game
  // left. That makes the menu music the leave callback starts the last media call.
  model.ClickMenu();
  EXPECT_EQ(order, (std::vector<std::string>{"close after song:play ",
                                             "leave after song:play song:stop "}));
  EXPECT_EQ(mediaSoFar(), "song:play song:stop menu:play ");
  EXPECT_TRUE(model.closed);
}

}  // namespace
}  // namespace velmora
