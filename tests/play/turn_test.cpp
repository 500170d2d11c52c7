/*
 * Tests for the turn rules, driven straight on the fixture's state, sheet and context, with no
 * window. PushRolls scripts each turn's three status rolls, the recording navigator stands in for
 * the battle and result windows and runs onBattle or onResult in their place, and TurnHooks counts
 * or watches the opponents' turn. Taken together, the EndTurn tests expect this order: the balance
 * first, then the opponents, then the victory check, and only while the game goes on the
 * scoreboard refresh, the next turn, the ceasefire countdown and the invasions due. The timer
 * helpers and ChooseGameResult are checked on their own.
 */
#include "play/turn.h"

#include <cmath>
#include <limits>
#include <memory>

#include "play/events.h"
#include "play/points.h"
#include "play/turn_fixture.h"

namespace velmora::testing {
namespace {

using TurnTest = TurnFixture;

// Roll order matters: each PushRolls feeds one End Turn, starting at turn 3.
TEST_F(TurnTest, ConditionStartedAtTurnThreeEndsDuringTheEndTurnOfTurnSix) {
  state.Turn = 3;
  PushRolls(0, 50, 50);  // turn 3: disease declared
  PushRolls(50, 50, 50);
  PushRolls(50, 50, 50);
  PushRolls(0, 50, 50);  // turn 6: the roll comes first and cannot start it again

  // Declared at turn 3 with EndTurn 6, the condition stays active through the End Turns of turns 4
  // and 5.
  EndTurn(state, sheet, context);
  ASSERT_EQ(state.HealthStatus.Condition, "Diseased");
  EXPECT_EQ(state.HealthStatus.EndTurn, 6);
  EXPECT_TRUE(StatusLook(state.HealthStatus).Bold);
  EXPECT_EQ(StatusLook(state.HealthStatus).Colour, kConditionRed);
  ASSERT_EQ(state.Events.size(), 1u);
  const EventRow& event = state.Events.front();
  EXPECT_EQ(event.ID, 1);
  EXPECT_EQ(event.Title, "A disease has been declared");
  EXPECT_EQ(event.Label, "Received");
  EXPECT_EQ(event.Turn, 3);
  EXPECT_EQ(event.Message_ID, 1);
  EXPECT_EQ(event.Response, "0");
  EXPECT_EQ(event.Transmitter, "Counselor");
  EXPECT_TRUE(event.Unread);

  EndTurn(state, sheet, context);
  EndTurn(state, sheet, context);
  EXPECT_EQ(state.HealthStatus.Condition, "Diseased");
  EXPECT_EQ(state.Turn, 6);

  // At turn 6's End Turn the zero roll finds the disease still active, so it cannot start a new
  // one; only then does the condition end, and no event is added for the end.
  EndTurn(state, sheet, context);
  EXPECT_EQ(state.HealthStatus.Condition, "Normal");
  EXPECT_FALSE(StatusLook(state.HealthStatus).Bold);
  EXPECT_EQ(StatusLook(state.HealthStatus).Colour, DisplayColour::SystemText());
  EXPECT_EQ(state.Events.size(), 1u);  // none for its end
}

// All three rolls are low enough to start each condition in one End Turn, so each attribute can be
// checked for its own condition name and event title.
TEST_F(TurnTest, EachAttributeHasItsConditionEventAndTitle) {
  PushRolls(2, 1, 0);
  EndTurn(state, sheet, context);
  EXPECT_EQ(state.HealthStatus.Condition, "Diseased");
  EXPECT_EQ(state.EcologyStatus.Condition, "Tainted");
  EXPECT_EQ(state.HappinessStatus.Condition, "Revolted");
  ASSERT_EQ(state.Events.size(), 3u);
  // Newest first: happiness was rolled last.
  EXPECT_EQ(state.Events[0].Message_ID, 3);
  EXPECT_EQ(state.Events[0].Title, "Population starts to revolt");
  EXPECT_EQ(state.Events[0].ID, 3);
  EXPECT_EQ(state.Events[1].Title, "The realmling is in a tainted condition");
  EXPECT_EQ(state.Events[2].Title, "A disease has been declared");
  // The first draw asked of chance spans 0 to 50.
  EXPECT_EQ(chance.calls[0], std::make_pair(0, 50));
}

// 99.5 and 100.4 count as full as well, so the full check must go by a rounded value.
TEST_F(TurnTest, AnAttributeAtExactlyOneHundredNeverFallsIll) {
  for (double full : {100.0, 99.5, 100.4}) {
    for (int attribute : {kHealth, kEcology, kHappiness}) {
      SCOPED_TRACE(::testing::Message() << "attribute " << attribute << " at " << full);
      GameplayState fresh;
      fresh.Resource(attribute) = full;
      BalanceSheet falling;
      falling.HealthBalance = falling.EcologyBalance = falling.HappinessBalance = -100;
      ScriptedChance lowest({}, ScriptedChance::Fallback::Low);
      // A balance of -100 still leaves the full attribute normal, so the full check goes by the
      // value before the balance. With the Low fallback, both other attributes fall ill.
      ASSERT_TRUE(ApplyTurnBalance(fresh, falling, lowest));
      EXPECT_EQ(lowest.calls.size(), 2u);  // no roll for the full one
      for (const ConditionKind& kind : kConditionKinds) {
        const StatusState& status = kind.Attribute == kHealth    ? fresh.HealthStatus
                                    : kind.Attribute == kEcology ? fresh.EcologyStatus
                                                                 : fresh.HappinessStatus;
        EXPECT_EQ(status.IsNormal(), kind.Attribute == attribute);
      }
    }
  }
}

// Whatever the draw, health ending at or below 0 after the balance starts the disease: 5-5 gives
// 0, and 3-40 gives -37.
TEST_F(TurnTest, HealthAtOrBelowZeroAfterTheBalanceAlwaysStartsDiseased) {
  struct Case {
    double health;
    int32_t balance;
  };
  for (Case c : {Case{0, 0}, Case{5, -5}, Case{3, -40}, Case{-20, 0}}) {
    for (auto fallback : {ScriptedChance::Fallback::Low, ScriptedChance::Fallback::High}) {
      GameplayState fresh;
      fresh.Resource(kHealth) = c.health;
      fresh.Resource(kEcology) = fresh.Resource(kHappiness) = 50;
      BalanceSheet balance;
      balance.HealthBalance = c.balance;
      ScriptedChance anyDraw({}, fallback);
      ASSERT_TRUE(ApplyTurnBalance(fresh, balance, anyDraw));
      EXPECT_EQ(fresh.HealthStatus.Condition, "Diseased") << c.health << " + " << c.balance;
      EXPECT_EQ(fresh.Resource(kHealth), c.health + c.balance);  // no clamp here
    }
  }
}

// Old values are rounded before the balance is added. Money 2.5 becomes 2 and food 3.5 becomes 4,
// so halves go to the even whole number. Health 95+10 then stays 105, and ecology 4-9 stays -5.
TEST_F(TurnTest, TheBalanceIsAddedToWholeOldValuesWithoutClamp) {
  state.Resource(kMoney) = 2.5;
  state.Resource(kFood) = 3.5;
  state.Resource(kMaterials) = 10;
  state.Resource(kPopulation) = 200;
  state.Resource(kHealth) = 95;
  state.Resource(kEcology) = 4;
  state.Resource(kHappiness) = 60;
  state.Resource(kTechnology) = 33.3;
  sheet = {};
  sheet.PopulationBalance = 12;
  sheet.FoodBalance = -10;
  sheet.MaterialsProduction = 30;
  sheet.MaterialsBonus = -20;
  sheet.MoneyProduction = 150;
  sheet.MoneyBonus = 125;
  sheet.HealthBalance = 10;
  sheet.EcologyBalance = -9;
  sheet.HappinessBalance = 1;
  sheet.FedHealth = 99;  // only the totals reach the resources

  ASSERT_TRUE(ApplyTurnBalance(state, sheet, chance));
  // Production and bonus both count: 2+150+125 = 277.
  EXPECT_EQ(state.Resource(kMoney), 2 + 275);
  EXPECT_EQ(state.Resource(kFood), 4 - 10);
  EXPECT_EQ(state.Resource(kMaterials), 20);
  EXPECT_EQ(state.Resource(kPopulation), 212);
  EXPECT_EQ(state.Resource(kHealth), 105);
  EXPECT_EQ(state.Resource(kEcology), -5);
  EXPECT_EQ(state.Resource(kHappiness), 61);
  EXPECT_EQ(state.Resource(kTechnology), 33.3);
}

// An overflow stops the turn's rules partway, yet the turn still advances and the ceasefire still
// counts down.
TEST_F(TurnTest, AFailingBalanceAbandonsTheTurnsRulesButTheTurnMovesOn) {
  AddOpponent(1, "North");
  int opponentTurns = 0;
  TurnHooks hooks{[&] { ++opponentTurns; }};
  state.PlayerPoints = 77;
  state.CeasefireTurns = 2;

  // Money overflows 32 bits: the resources before it keep their sums, those after it stay.
  state.Resource(kMoney) = std::numeric_limits<int32_t>::max();
  sheet.MoneyProduction = 1;
  sheet.PopulationBalance = 5;
  sheet.HealthBalance = 5;
  EndTurn(state, sheet, context, hooks);
  // Population took its +5 before money overflowed, while health kept its 50 because it comes
  // after money. The opponents and the scoreboard were skipped.
  EXPECT_EQ(state.Resource(kPopulation), 1005);
  EXPECT_EQ(state.Resource(kHealth), 50);
  EXPECT_EQ(opponentTurns, 0);
  EXPECT_EQ(state.Scoreboard[0].TotalPoints, "0");
  EXPECT_EQ(state.Turn, 2);
  EXPECT_EQ(state.CeasefireTurns, 1);

  // A resource that is no number fails before anything is written.
  state.Resource(kMoney) = 0;
  state.Resource(kFood) = std::nan("");
  // With a NaN food value, even population's +5 is not applied again: the check comes before any
  // write.
  EndTurn(state, sheet, context, hooks);
  EXPECT_EQ(state.Resource(kPopulation), 1005);
  EXPECT_EQ(opponentTurns, 0);
  EXPECT_EQ(state.Turn, 3);
}

// The hook sees health at 57 (50 plus the balance of 7) while the turn is still 1. So the balance
// runs before the opponents, and both run before the turn moves on.
TEST_F(TurnTest, TheRulesOfATurnRunInOrderBeforeTheTurnMovesOn) {
  IA_Player& north = AddOpponent(1, "North");
  sheet.HealthBalance = 7;
  state.PlayerPoints = 123;
  std::vector<std::string> seen;
  TurnHooks hooks{[&] {
    seen.push_back("opponents at turn " + std::to_string(state.Turn) + " health " +
                   std::to_string(static_cast<int>(state.Resource(kHealth))));
    north.Points = 333;
    north.Esteem = 64;
  }};
  EndTurn(state, sheet, context, hooks);
  ASSERT_EQ(seen.size(), 1u);
  // The scoreboard refresh comes after the opponents, so it shows North's 333 points and esteem 64
  // as set by the hook.
  EXPECT_EQ(seen[0], "opponents at turn 1 health 57");
  EXPECT_EQ(state.Scoreboard[0].TotalPoints, "123");
  EXPECT_EQ(state.Scoreboard[1].TotalPoints, "333");
  EXPECT_EQ(state.Scoreboard[1].Relation, "64");
  EXPECT_EQ(state.Turn, 2);
  EXPECT_TRUE(navigator.calls.empty());
}

// Under Any Victory, conquest and 600 points both win here, yet the result screen opens only once.
// The turn stays at 1 because the game ends before the turn moves on.
TEST_F(TurnTest, AGameWithNoOpponentIsWonAtItsFirstEndTurnWithOneResultScreen) {
  for (int victoryType : {kConquest, kAnyVictory}) {
    SCOPED_TRACE(victoryType);
    GameplayState fresh = state;
    fresh.PlayerPoints = 600;  // under "Any" the progress would win as well
    game.VictoryType = static_cast<int16_t>(victoryType);
    game.GameInProgress = 1;
    navigator.calls.clear();
    navigator.onResult = [&] {
      EXPECT_EQ(fresh.Result.ResultLine, "You won the game!");
      EXPECT_EQ(fresh.Result.Picture, 1);
      game.GameInProgress = 0;  // "Back to menu"
    };
    EXPECT_EQ(EndTurn(fresh, sheet, context), TurnEnd::GameOver);
    EXPECT_EQ(navigator.calls, std::vector<std::string>{"RunGameResult"});
    EXPECT_EQ(fresh.Turn, 1);
  }
}

// Each case gives the victory type, whether an opponent plays, the points, and the number of
// result screens expected.
TEST_F(TurnTest, OnlyTheGamesOwnVictoryEndsIt) {
  struct Case {
    int victoryType;
    bool opponent;
    int32_t points;
    int screens;
  };
  const Case cases[] = {
      {kConquest, true, 600, 0},
      {kFullProgress, false, 599, 0},
      {kFullProgress, false, 600, 1},
      {kFullAlliance, false, 600, 0},
      {kNoVictory, false, 600, 0},
      {kAnyVictory, true, 600, 1},
      {kAnyVictory, true, 599, 0},
      // Conquest alone, with points that win nothing: no opponent is enough.
      {kAnyVictory, false, 599, 1},
      {kConquest, false, 0, 1},
      {kFullProgress, true, 600, 1},
      {kFullAlliance, false, 0, 0},
      {kNoVictory, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "victory " << c.victoryType << " points " << c.points);
    GameWide wide;
    wide.GameInProgress = 1;
    wide.VictoryType = static_cast<int16_t>(c.victoryType);
    // Slot 4 is the only opponent playing. Under Conquest its presence alone stops the win, while
    // Full Progress at 600 wins regardless.
    if (c.opponent) wide.IA[4].Playing = 1;
    RecordingNavigator screens;
    GameContext here{wide, platform, screens, chance, folder};
    GameplayState fresh;
    fresh.PlayerPoints = c.points;
    CheckVictory(fresh, here);
    EXPECT_EQ(screens.Count("RunGameResult"), c.screens);
  }
}

// At 594 points the first End Turn cannot win, even though its balance lifts the three attributes
// from 98 to 100.
TEST_F(TurnTest, SixHundredPointsReachedThroughThisBalanceWinAtTheNextEndTurn) {
  AddOpponent(1, "North");
  game.VictoryType = kFullProgress;
  for (int i = kTechnology; i <= kCulture; ++i) state.Resource(i) = 100;
  for (int i = kHealth; i <= kHappiness; ++i) state.Resource(i) = 98;
  state.PlayerPoints = 594;  // the points timer's last value
  sheet.HealthBalance = sheet.EcologyBalance = sheet.HappinessBalance = 2;
  navigator.onResult = [&] { game.GameInProgress = 0; };

  EXPECT_EQ(EndTurn(state, sheet, context), TurnEnd::GameGoesOn);
  EXPECT_EQ(navigator.Count("RunGameResult"), 0);
  EXPECT_EQ(state.Turn, 2);

  // The points timer ticks between the two clicks.
  state.PlayerPoints = 0;
  // This repeats the points timer's sum with each attribute capped at 100. It reaches 600 only
  // because of the previous balance, so the second End Turn wins.
  for (int i = kTechnology; i <= kHappiness; ++i) {
    state.PlayerPoints += static_cast<int32_t>(std::min(100.0, state.Resource(i)));
  }
  EndTurn(state, sheet, context);
  EXPECT_EQ(navigator.Count("RunGameResult"), 1);
}

// The result callback closes the game and frees the state and the sheet, so any later read of them
// inside EndTurn would touch freed memory.
TEST_F(TurnTest, AfterBackToMenuEndTurnStopsWithNoBattle) {
  // The window and its state are gone once the result screen has left the game; End Turn must
  // not reach them any more (the sanitizer build catches a touch).
  auto owned = std::make_unique<GameplayState>(state);
  auto ownedSheet = std::make_unique<BalanceSheet>(sheet);
  owned->PlayerPoints = 600;
  owned->CeasefireTurns = 3;
  IA_Player& north = AddOpponent(1, "North");
  north.InvasionTurn = 2;
  game.VictoryType = kAnyVictory;
  int opponentTurns = 0;
  TurnHooks hooks{[&] { ++opponentTurns; }};
  navigator.onResult = [&] {
    game.GameInProgress = 0;
    navigator.CloseGame();
    owned.reset();
    ownedSheet.reset();
  };
  GameplayState& doomed = *owned;
  const BalanceSheet& doomedSheet = *ownedSheet;
  // The opponents ran once, before the victory check. North's invasion due at turn 2 is never
  // fought because the game ended first.
  EXPECT_EQ(EndTurn(doomed, doomedSheet, context, hooks), TurnEnd::GameOver);
  EXPECT_EQ(navigator.calls, (std::vector<std::string>{"RunGameResult", "CloseGame"}));
  EXPECT_EQ(opponentTurns, 1);
  EXPECT_EQ(owned, nullptr);
}

// The player's row still reads "0" both during and after the result screen, because the refresh
// comes after the victory check.
TEST_F(TurnTest, TheScoreboardIsNotRefreshedOnTheTurnTheGameIsLeft) {
  game.VictoryType = kConquest;
  state.PlayerPoints = 450;
  navigator.onResult = [&] {
    EXPECT_EQ(state.Scoreboard[0].TotalPoints, "0");  // the screen copies the last refresh
    game.GameInProgress = 0;
  };
  EndTurn(state, sheet, context);
  EXPECT_EQ(state.Scoreboard[0].TotalPoints, "0");
}

// Starting at 3, the counter goes 2, 1, 0 and then stays at 0 rather than going negative.
TEST_F(TurnTest, CeasefireCountsDownToZeroAndStaysThere) {
  state.CeasefireTurns = 3;
  std::vector<int32_t> seen;
  for (int i = 0; i < 5; ++i) {
    EndTurn(state, sheet, context);
    seen.push_back(state.CeasefireTurns);
  }
  EXPECT_EQ(seen, (std::vector<int32_t>{2, 1, 0, 0, 0}));
}

// East is added before North, so the slot-1-first order must come from the slots, not from the
// order the invasions were added.
TEST_F(TurnTest, TwoInvasionsDueOnTheSameTurnOpenTwoBattlesSlotOneFirst) {
  AddOpponent(2, "East").InvasionTurn = 3;
  AddOpponent(1, "North").InvasionTurn = 3;
  AddOpponent(5, "South").InvasionTurn = 4;
  state.Turn = 2;
  state.CeasefireTurns = 1;
  std::vector<std::string> battles;
  navigator.onBattle = [&] {
    battles.push_back("slot " + std::to_string(game.InvadingIA) + " at turn " +
                      std::to_string(state.Turn) + " ceasefire " +
                      std::to_string(state.CeasefireTurns));
  };
  EndTurn(state, sheet, context);
  // The ceasefire has already counted down from 1 to 0, and the turn is 3, when the battles run.
  EXPECT_EQ(battles, (std::vector<std::string>{"slot 1 at turn 3 ceasefire 0",
                                               "slot 2 at turn 3 ceasefire 0"}));
  EndTurn(state, sheet, context);
  ASSERT_EQ(battles.size(), 3u);
  EXPECT_EQ(battles[2], "slot 5 at turn 4 ceasefire 0");
}

// Once a battle ends the game, East's invasion due the same turn is not fought.
TEST_F(TurnTest, ABattleThatEndsTheGameLeavesNoFurtherBattle) {
  AddOpponent(1, "North").InvasionTurn = 2;
  AddOpponent(2, "East").InvasionTurn = 2;
  navigator.onBattle = [&] { game.GameInProgress = 0; };
  EndTurn(state, sheet, context);
  EXPECT_EQ(navigator.Count("RunBattle"), 1);
}

// The revolt was set by hand with EndTurn 5: it survives turn 4's End Turn and ends at turn 5's.
// No rolls are scripted, so the High fallback starts nothing new and no event appears.
TEST_F(TurnTest, ARevoltFromImposingAtTurnFourEndsDuringTheEndTurnOfTurnFive) {
  state.Turn = 4;
  state.HappinessStatus = {std::string(kConditionRevolted), 5};
  EndTurn(state, sheet, context);
  EXPECT_EQ(state.HappinessStatus.Condition, "Revolted");
  EndTurn(state, sheet, context);
  EXPECT_EQ(state.HappinessStatus.Condition, "Normal");
  EXPECT_TRUE(state.Events.empty());
}

// Only the exact texts "Victory" and "Defeat" change the result; lower case or empty text leaves
// the given line and picture as they were.
TEST_F(TurnTest, ResultChoiceByText) {
  struct Case {
    const char* text;
    const char* line;
    int picture;
  };
  for (Case c : {Case{"Victory", "You won the game!", 1}, Case{"Defeat", "You were defeated...", 2},
                 Case{"victory", "kept", 7}, Case{"", "kept", 7}}) {
    GameResultChoice result{"kept", 7};
    ChooseGameResult(result, c.text);
    EXPECT_EQ(result.ResultLine, c.line);
    EXPECT_EQ(result.Picture, c.picture);
  }
}

// Playing is 1 only on odd slots, yet the expected values show every slot kept to 0–100 esteem and
// 0–600 points, playing or not.
TEST(TurnTimers, Timer4KeepsEveryOpponentWithinRange) {
  GameWide game;
  const int16_t esteems[] = {-5, 0, 64, 100, 101, 32767, -32768};
  const int16_t points[] = {-1, 0, 600, 601, 5000, 300, -32768};
  for (int k = 1; k <= kOpponentSlots; ++k) {
    game.IA[static_cast<std::size_t>(k)].Esteem = esteems[k - 1];
    game.IA[static_cast<std::size_t>(k)].Points = points[k - 1];
    game.IA[static_cast<std::size_t>(k)].Playing = static_cast<int16_t>(k % 2);
  }
  Timer4(game);
  // For example, slot 6 goes from 32767 esteem to 100, and slot 4, which is not playing, goes from
  // 601 points to 600.
  const int16_t wantEsteems[] = {0, 0, 64, 100, 100, 100, 0};
  const int16_t wantPoints[] = {0, 0, 600, 600, 600, 300, 0};
  for (int k = 1; k <= kOpponentSlots; ++k) {
    EXPECT_EQ(game.IA[static_cast<std::size_t>(k)].Esteem, wantEsteems[k - 1]) << k;
    EXPECT_EQ(game.IA[static_cast<std::size_t>(k)].Points, wantPoints[k - 1]) << k;
  }
}

// Each Timer5 call adds one tenth of a second: 105 calls give 10 seconds and 5 tenths.
TEST(TurnTimers, Timer5RunsTheClock) {
  GameplayState state;
  for (int i = 0; i < 105; ++i) Timer5(state);
  EXPECT_EQ(state.Clock.ClockTenths, 105);
  EXPECT_EQ(state.Clock.ClockText, "00:00:10:05");

  struct Case {
    int32_t tenths;
    const char* text;
  };
  // 40242 tenths is 1 h, 7 min, 4 s and 2 tenths. Hours wrap at 24, so 123 hours show as 03.
  for (Case c : {Case{0, "00:00:00:00"}, Case{9, "00:00:00:09"}, Case{599, "00:00:59:09"},
                 Case{36000 + 600 * 7 + 42, "01:07:04:02"}, Case{36000 * 24 + 1, "00:00:00:01"},
                 Case{36000 * 123 + 1, "03:00:00:01"}}) {
    EXPECT_EQ(ClockTextOf(c.tenths), c.text) << c.tenths;
  }
}

// The caption keeps a trailing blank whatever the turn number's length.
TEST(TurnTimers, EndTurnCaptionKeepsItsTrailingBlank) {
  EXPECT_EQ(EndTurnCaption(1), "End Turn (1) ");
  EXPECT_EQ(EndTurnCaption(1000), "End Turn (1000) ");
}

}  // namespace
}  // namespace velmora::testing
