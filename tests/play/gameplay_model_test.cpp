/*
 * Checks GameplayModel through the model, game, platform and navigator that testing::GameParts
 * provides. It covers creation values, what Load sets up, the clock and timers, tab choice, the
 * End Turn flag, the menu and quit dialogs, menu entries, and the ticks that fill the displays.
 * Load has to run before the clock timer counts.
 */
#include "play/gameplay_model.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "support/building_counts.h"
#include "support/fake_platform.h"
#include "support/game_parts.h"
#include "support/recording_navigator.h"
#include "support/scripted_chance.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

// Adds nothing to GameParts; it only gives the tests a fixture name.
class GameplayModelTest : public ::testing::Test, protected testing::GameParts {
 protected:
};

// A new model starts at turn 1 with no political system and its clock stopped. Improvement slot 6
// is named, and slot 7 is empty.
TEST_F(GameplayModelTest, CreationValues) {
  const GameplayState& state = model.State();
  EXPECT_EQ(state.Turn, 1);
  EXPECT_EQ(state.PlayerRealmlingName, "Realmling Name");
  EXPECT_FALSE(state.PoliticalSystem.has_value());
  EXPECT_EQ(state.HealthStatus.Condition, "Normal");
  EXPECT_EQ(state.ImprovementAt(6).Name, "Coining Operation");
  EXPECT_TRUE(state.ImprovementAt(7).Name.empty());
  EXPECT_EQ(model.EndTurnCaption(), "End Turn (1) ");
  EXPECT_FALSE(model.ClockRunning());
}

TEST_F(GameplayModelTest, LoadSetsTheGameUp) {
  game.CounselorMessages[5] = "old";
  game.CounselorMessages[9] = "kept";
  model.ClickTab(kProductionTab);
  model.State().Clock.ClockTenths = 77;
  // Load moves to the construction tab, zeroes and starts the clock, and marks a game in progress.
  // It also resets counselor texts 1 to 8, while entry 9 keeps its value.
  model.Load();
  EXPECT_EQ(model.SelectedTab(), kConstructionTab);
  EXPECT_EQ(model.State().Clock.ClockTenths, 0);
  EXPECT_TRUE(model.ClockRunning());
  EXPECT_EQ(game.GameInProgress, 1);
  EXPECT_EQ(game.CounselorMessages[1].substr(0, 26), "Since the government depro");
  EXPECT_EQ(game.CounselorMessages[4],
            "Due to the political system imposed, a revolution started and factories won't "
            "produce anything during 2 turns.");
  EXPECT_EQ(game.CounselorMessages[5], "");
  EXPECT_EQ(game.CounselorMessages[9], "kept");
}

// Each TickTimer5 after Load adds one tenth of a second, so 105 ticks show 10 seconds and 5
// tenths. Hours wrap at 24: 25 h plus 61 min plus 7 tenths is 26:01:00.7, which is shown as
// 02:01:00:07.
TEST_F(GameplayModelTest, ClockAndEndTurnCaption) {
  model.TickTimer5();
  EXPECT_EQ(model.State().Clock.ClockTenths, 0);  // stopped until the Load
  model.Load();
  for (int i = 0; i < 105; ++i) model.TickTimer5();
  EXPECT_EQ(model.State().Clock.ClockText, "00:00:10:05");
  model.State().Turn = 12;
  model.TickTimer5();
  EXPECT_EQ(model.EndTurnCaption(), "End Turn (12) ");
  EXPECT_EQ(ClockTextOf(36000 * 25 + 600 * 61 + 7), "02:01:00:07");
}

// TickTimer4 holds each opponent's Esteem in 0..100 and its Points in 0..600.
TEST_F(GameplayModelTest, OpponentNumbersStayInRange) {
  game.IA[1].Esteem = -4;
  game.IA[2].Esteem = 130;
  game.IA[3].Points = 700;
  game.IA[7].Points = -1;
  model.TickTimer4();
  EXPECT_EQ(game.IA[1].Esteem, 0);
  EXPECT_EQ(game.IA[2].Esteem, 100);
  EXPECT_EQ(game.IA[3].Points, 600);
  EXPECT_EQ(game.IA[7].Points, 0);
}

// Clicking the open tab again keeps it, and tabs 0 and 8 are ignored.
TEST_F(GameplayModelTest, TabsShowOneFrame) {
  model.ClickTab(kGameMapTab);
  EXPECT_EQ(model.SelectedTab(), kGameMapTab);
  model.ClickTab(kGameMapTab);
  EXPECT_EQ(model.SelectedTab(), kGameMapTab);
  model.ClickTab(0);
  model.ClickTab(8);
  EXPECT_EQ(model.SelectedTab(), kGameMapTab);
}

// End Turn is under way, its modal windows included, until its click returns, however it
// returns: then leaving the game closes the game window again.
TEST_F(GameplayModelTest, EndTurnIsUnderWayUntilItsClickReturnsHoweverItEnds) {
  // The opponents' diplomacy hook runs inside ClickEndTurn and records the flag there. After the
  // click the flag is clear in every case: when the turn goes on, when the game is left, and when
  // a rule throws.
  struct Case {
    const char* name;
    std::function<void()> opponentsTurn;
    bool throws;
  } cases[] = {
      {"the turn goes on", [] {}, false},
      {"the game is left during the turn", [this] { game.GameInProgress = 0; }, false},
      {"a rule fails with an exception", [] { throw std::runtime_error("no memory"); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model.Load();
    bool underWay = false;
    model.Hooks().processIADiplomacy = [&] {
      underWay = model.EndingTurn();
      c.opponentsTurn();
    };
    if (c.throws) {
      EXPECT_THROW(model.ClickEndTurn(), std::runtime_error);
    } else {
      model.ClickEndTurn();
    }
    EXPECT_TRUE(underWay);
    EXPECT_FALSE(model.EndingTurn());
  }
}

// No only closes the dialog: there is no navigator call, and the game stays in progress.
TEST_F(GameplayModelTest, GoToMenuAnsweredNoKeepsTheGame) {
  model.Load();
  platform.answers = {MessageAnswer::No};
  model.ClickGoToMenu();
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text,
            "Are you sure you want to end current game and go back to Menu?");
  EXPECT_EQ(platform.messages[0].title, "End game");
  EXPECT_EQ(platform.messages[0].icon, MessageIcon::Warning);
  EXPECT_EQ(platform.messages[0].buttons, MessageButtons::YesNo);
  EXPECT_TRUE(navigator.calls.empty());
  EXPECT_EQ(game.GameInProgress, 1);
}

// Yes clears GameInProgress and calls the navigator in exactly this order.
TEST_F(GameplayModelTest, GoToMenuAnsweredYesLeavesTheGame) {
  model.Load();
  platform.answers = {MessageAnswer::Yes};
  model.ClickGoToMenu();
  EXPECT_EQ(game.GameInProgress, 0);
  std::vector<std::string> expected = {"HideConsole", "CloseGame", "CloseSetup", "ShowMenu",
                                       "PlayMenuMusic"};
  EXPECT_EQ(navigator.calls, expected);
}

// The dialog comes even with no game running. After No the game reads as in progress, and only Yes
// quits and clears it.
TEST_F(GameplayModelTest, QuitAlwaysAsks) {
  game.GameInProgress = 0;
  platform.answers = {MessageAnswer::No};
  model.ClickQuitVelm();
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "Are you sure you want to quit Velm?");
  EXPECT_EQ(platform.messages[0].title, "Quit Velm");
  EXPECT_EQ(platform.messages[0].icon, MessageIcon::Warning);
  EXPECT_EQ(navigator.Count("QuitProgram"), 0);
  EXPECT_EQ(game.GameInProgress, 1);

  platform.answers = {MessageAnswer::Yes};
  model.ClickQuitVelm();
  EXPECT_EQ(navigator.Count("QuitProgram"), 1);
  EXPECT_EQ(game.GameInProgress, 0);
}

// Outside a game, UnloadAllForms returns false without a dialog or a navigator call.
TEST_F(GameplayModelTest, UnloadAllFormsOutsideAGameDoesNothing) {
  game.GameInProgress = 0;
  EXPECT_FALSE(model.UnloadAllForms());
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_TRUE(navigator.calls.empty());
}

// The two save entries make no navigator call, and the forum entry opens its link through the
// platform.
TEST_F(GameplayModelTest, MenuEntriesReachTheirWindows) {
  model.ClickConsole();
  model.ClickOptions();
  model.ClickCreditsAndHelp();
  model.ClickSaveGame();
  model.ClickSaveGameAs();
  std::vector<std::string> expected = {"ShowConsole", "RunOptions", "RunCredits"};
  EXPECT_EQ(navigator.calls, expected);
  model.ClickForumSupport();
  ASSERT_EQ(platform.openedLinks.size(), 1u);
  EXPECT_EQ(platform.openedLinks[0], kOutsideLinks.ForumLink);
}

// A website of "None" gives a message box titled with the realmling name; any other value is
// opened as a link.
TEST_F(GameplayModelTest, PlayerPage) {
  model.State().PlayerRealmlingName = "Velmark";
  model.State().PlayerWebsite = "None";
  model.ClickPlayerRealmlingName();
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].title, "Velmark Facebook page");
  model.State().PlayerWebsite = "https://velmark.example";
  model.ClickPlayerRealmlingName();
  EXPECT_EQ(platform.openedLinks, std::vector<std::string>{"https://velmark.example"});
}

TEST_F(GameplayModelTest, TicksFeedTheDisplays) {
  GameplayState& state = model.State();
  state.Resources = {1000, 50, 500, 100, 0, 0, 0, 80, 100, 70};
  state.Buildings = {2, 1, 3, 0, 4, 1};
  state.PoliticalSystem = 0;
  // Four factories and one laboratory give industry 40 and technology 20 + 10 = 30, and three
  // universities give culture 30.
  model.TickConstruction();
  EXPECT_EQ(state.Resource(kIndustry), 40);
  EXPECT_EQ(state.Resource(kTechnology), 30);
  EXPECT_EQ(state.Resource(kCulture), 30);
  EXPECT_TRUE(model.Buttons().Build[kFarm]);
  EXPECT_TRUE(model.Buttons().Build[kStateResidence]);
  EXPECT_FALSE(model.Buttons().Sell[kStateResidence]);

  model.TickResourcesAndPoints();
  EXPECT_EQ(model.Sheet().FactoryCount, 4);
  EXPECT_EQ(model.Production().Boxes[kFactories_txt], "4");
  EXPECT_EQ(model.Production().Boxes[kFactories_balance_money2_txt], "125");
  EXPECT_EQ(model.Production().RowCaptions[kHospitalsRow], "Hospital");

  model.TickTimer1();
  // Points are the sum of the six attribute values, 350. The 58% fits 350 out of 600, rounded
  // down.
  EXPECT_EQ(state.PlayerPoints, 30 + 40 + 30 + 80 + 100 + 70);
  EXPECT_EQ(model.Points().Text, "350 (58% of Realmling Progress)");

  model.TickMaxRealmlingPoints();
  EXPECT_EQ(model.Marks()[4], (TextLook{DisplayColour::Rgb(0, 192, 0), true}));  // Ecology 100

  platform.answers = {MessageAnswer::Yes};
  // Selling a farm refunds 162.5, and the factory's price of 500 then leaves 662.5.
  model.ClickSell(kFarm);
  EXPECT_EQ(state.Building(kFarm), 1);
  EXPECT_EQ(state.Resource(kMoney), 1162.5);
  model.ClickBuild(kFactory);
  EXPECT_EQ(state.Building(kFactory), 5);
  EXPECT_EQ(state.Resource(kMoney), 662.5);
}

}  // namespace
}  // namespace velmora
