#include "play/opponents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "play/gameplay_model.h"
#include "play/turn.h"
#include "play/turn_fixture.h"
#include "support/scripted_chance.h"

namespace velmora::testing {
namespace {

using Bounds = std::pair<int32_t, int32_t>;

// How an opponent stands at the start of its act. The defaults make a recognised neutral
// opponent level with the player (both modifiers 0) on "Medium".
struct Stand {
  const char* alliance = "Not allied";
  int16_t esteem = 40;
  int16_t recognized = 1;
  int16_t trading = 0;
  int32_t military = 2;  // the player has 2 units
  int16_t announced = 0;
  int32_t ceasefire = 0;
  int16_t difficulty = 1;
  int32_t playerPoints = 300;  // the opponent has 300
};

class OpponentsTest : public ::testing::Test {
 protected:
  OpponentsTest() {
    state.Turn = 7;
    state.PlayerRealmlingName = "Home";
    state.Units.assign(2, UnitRow{"Infantry", "Waiting", "Home"});
  }

  IA_Player& Opponent(const Stand& setup, int slot = 1, const std::string& name = "Norland") {
    game.IADifficulty = setup.difficulty;
    state.PlayerPoints = setup.playerPoints;
    state.CeasefireTurns = setup.ceasefire;
    IA_Player& ia = *game.IaSlot(slot);
    ia.RealmlingID = static_cast<int16_t>(20 + slot);
    ia.RealmlingName = name;
    ia.Playing = 1;
    ia.Points = 300;
    ia.Esteem = setup.esteem;
    ia.Alliance = setup.alliance;
    ia.Recognized = setup.recognized;
    ia.Trading = setup.trading;
    ia.MilitaryUnits = setup.military;
    ia.InvasionAnnounced = setup.announced;
    return ia;
  }

  // One act whose two drifts change nothing, then `rolls` for the events it tries, in order.
  void Act(const std::vector<int32_t>& rolls) {
    chance.Push(0);
    chance.Push(0);
    for (int32_t roll : rolls) chance.Push(roll);
    ProcessIADiplomacy(state, game, chance);
  }

  // The bounds of the event rolls, after the two drift draws.
  std::vector<Bounds> EventRolls() const {
    if (chance.calls.size() < 2) return {};
    return {chance.calls.begin() + 2, chance.calls.end()};
  }

  // The messages added, oldest first.
  std::vector<int16_t> Fired() const {
    std::vector<int16_t> ids;
    for (auto row = state.Events.rbegin(); row != state.Events.rend(); ++row) {
      ids.push_back(row->Message_ID);
    }
    return ids;
  }

  GameWide game;
  GameplayState state;
  ScriptedChance chance;
};

// Which events an opponent tries, and the chance each one works out.
TEST_F(OpponentsTest, EventsTriedAndTheirChances) {
  struct Case {
    const char* name;
    Stand setup;
    std::vector<int32_t> rolls;
    std::vector<Bounds> tried;
    std::vector<int16_t> fired;
  };
  const Case cases[] = {
      {"not yet recognised: only the recognition",
       {.esteem = 40, .recognized = 0},
       {40},
       {{40, 50}},
       {}},
      // E capped at 50 makes the recognition certain, and it opens the other events at once.
      {"recognition chance at most 50",
       {.esteem = 60, .recognized = 0, .playerPoints = 301},
       {50, 65},
       {{50, 50}, {65, 100}},
       {5}},
      // Nothing raises E to a floor: an opponent that thinks little of the player rolls from
      // far below the hit range.
      {"recognition chance below 0",
       {.esteem = 0, .recognized = 0, .military = 3, .playerPoints = 299},
       {-10},
       {{-10, 50}},
       {}},
      {"an ally is never recognised",
       {.alliance = "Allied", .esteem = 70, .recognized = 0},
       {},
       {},
       {}},
      {"an alliance neither allied nor not allied takes no part",
       {.alliance = "", .esteem = 40},
       {},
       {},
       {}},
      {"esteem 50 is admired", {.esteem = 50}, {96}, {{50, 100}}, {}},
      {"esteem 49 is despised and taxed", {.esteem = 49}, {4, 3}, {{0, 49}, {0, 49}}, {}},
      {"contempt and tribute chances within 1 to 50, from below",
       {.esteem = 0, .military = 3, .playerPoints = 299},
       {0, 1},
       {{0, 1}, {0, 1}},
       {9}},
      {"contempt and tribute chances within 1 to 50, from above",
       {.esteem = 49, .military = 1, .playerPoints = 301},
       {10, 10},
       {{0, 50}, {0, 50}},
       {}},
      {"esteem 64, not allied: admiration alone", {.esteem = 64}, {64}, {{64, 100}}, {}},
      {"esteem 65, not allied: admiration, alliance and trading",
       {.esteem = 65},
       {65, 5, 64},
       {{65, 100}, {5, 20}, {64, 100}},
       {}},
      // floor(79 / 10) - 2 + 5 = 10; the gift-like chances leave the army out.
      {"alliance chance from a tenth of the esteem",
       {.esteem = 79, .military = 9, .difficulty = 2, .playerPoints = 301},
       {79, 10, 82},
       {{79, 100}, {10, 20}, {82, 100}},
       {}},
      {"allied at 65: gift and trading",
       {.alliance = "Allied", .esteem = 65},
       {64, 64},
       {{64, 100}, {64, 100}},
       {}},
      {"trading only while not trading",
       {.alliance = "Allied", .esteem = 70, .trading = 1},
       {69},
       {{69, 100}},
       {}},
      {"gift chance at most 100",
       {.alliance = "Allied", .esteem = 100, .military = 0, .difficulty = 0, .playerPoints = 301},
       {100, 100},
       {{100, 100}, {100, 100}},
       {8, 11}},
      {"allied at 64: neutrality alone",
       {.alliance = "Allied", .esteem = 64},
       {39},
       {{35, 63}},
       {}},
      // E at least 35 makes the neutrality certain.
      {"neutrality chance at least 35",
       {.alliance = "Allied", .esteem = 40, .military = 3, .difficulty = 2, .playerPoints = 299},
       {35},
       {{35, 35}},
       {12}},
      {"invasion tried with 4 units",
       {.esteem = 40, .military = 4},
       {10, 10, 10},
       {{0, 35}, {0, 35}, {0, 35}},
       {}},
      {"no invasion while one is pending",
       {.esteem = 40, .military = 4, .announced = 1},
       {10, 10},
       {{0, 35}, {0, 35}},
       {}},
      {"no invasion during a ceasefire",
       {.esteem = 0, .military = 40, .ceasefire = 1},
       {1, 0},
       {{0, 1}, {0, 1}},
       {7, 9}},
      {"no invasion from an ally",
       {.alliance = "Allied", .esteem = 40, .military = 4, .playerPoints = 301},
       {39},
       {{35, 39}},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game = GameWide{};
    state.Events.clear();
    chance = ScriptedChance{};
    Opponent(c.setup);
    Act(c.rolls);
    EXPECT_EQ(EventRolls(), c.tried);
    EXPECT_EQ(Fired(), c.fired);
  }
}

// Each event at the edges of its hit range, with the message it sends and what it changes.
TEST_F(OpponentsTest, EventsFireWithinTheirHitRangeOnly) {
  struct Case {
    Stand setup;
    std::vector<int32_t> rolls;  // the event's own roll at `at`, misses for the others
    std::size_t at;
    int16_t id;
    std::string title;
    std::string response;
    int esteemChange;
  };
  const Stand despised{.esteem = 40};
  const Stand invader{.esteem = 40, .military = 4};
  const Stand admired{.esteem = 50};
  const Stand courted{.esteem = 80};
  const Stand ally{.alliance = "Allied", .esteem = 80};
  const Stand coolAlly{.alliance = "Allied", .esteem = 60};
  const Case events[] = {
      {{.esteem = 30, .recognized = 0}, {0, 10, 10}, 0, 5, "Norland shows recognition", "0", 0},
      {admired, {0}, 0, 6, "Norland shows admiration", "0", 2},
      {despised, {0, 10}, 0, 7, "Norland shows contempt", "0", -2},
      {ally, {0, 79}, 0, 8, "Norland would like to give you a gift", "1", -2},
      {despised, {10, 0}, 1, 9, "Norland claims a tribute", "1", 0},
      {courted, {80, 0, 79}, 1, 10, "Norland wants to start an alliance", "1", 0},
      {ally, {79, 0}, 1, 11, "Norland wants to start trading resources", "1", 0},
      {coolAlly, {0}, 0, 12, "Norland declares neutrality and ends alliance", "0", 0},
      {invader, {10, 10, 0}, 2, 13, "Norland it's about to invade!", "0", -3},
  };
  const std::pair<int16_t, std::vector<std::pair<int32_t, bool>>> edges[] = {
      {5, {{40, false}, {41, true}, {50, true}}},
      {6, {{96, false}, {97, true}, {100, true}}},
      {7, {{0, false}, {1, true}, {3, true}, {4, false}}},
      {8, {{97, false}, {98, true}, {100, true}}},
      {9, {{0, true}, {2, true}, {3, false}}},
      {10, {{17, false}, {18, true}, {20, true}}},
      {11, {{97, false}, {98, true}, {100, true}}},
      {12, {{35, true}, {38, true}, {39, false}}},
      {13, {{0, true}, {2, true}, {3, false}}},
  };
  for (const auto& [id, rolls] : edges) {
    const Case& c = events[id - 5];
    for (const auto& [roll, fires] : rolls) {
      SCOPED_TRACE(::testing::Message() << "event " << id << " roll " << roll);
      game = GameWide{};
      state.Events.clear();
      chance = ScriptedChance{};
      IA_Player& ia = Opponent(c.setup);
      const IA_Player before = ia;
      std::vector<int32_t> scripted = c.rolls;
      scripted[c.at] = roll;
      Act(scripted);
      // Hit or miss, the roll asked for must lie within the event's own bounds.
      ASSERT_GT(EventRolls().size(), c.at);
      const auto [a, b] = EventRolls()[c.at];
      ASSERT_TRUE(roll >= std::min(a, b) && roll <= std::max(a, b));
      if (!fires) {
        EXPECT_TRUE(state.Events.empty());
        EXPECT_EQ(ia.Esteem, before.Esteem);
        continue;
      }
      ASSERT_EQ(state.Events.size(), 1u);
      const EventRow& row = state.Events.front();
      EXPECT_EQ(row.Message_ID, id);
      EXPECT_EQ(row.Title, c.title);
      EXPECT_EQ(row.Label, "Received");
      EXPECT_EQ(row.Transmitter, "Norland");
      EXPECT_EQ(row.Response, c.response);
      EXPECT_EQ(row.Turn, 7);
      EXPECT_TRUE(row.Unread);
      EXPECT_EQ(ia.Esteem, before.Esteem + c.esteemChange);
      EXPECT_EQ(ia.Recognized, 1);
      EXPECT_EQ(ia.Alliance, id == 12 ? "Not allied" : before.Alliance);
      EXPECT_EQ(ia.InvasionAnnounced, id == 13 ? 1 : 0);
      EXPECT_EQ(ia.Trading, 0);
    }
  }
}

TEST_F(OpponentsTest, InvasionWarningNamesTheTurnTwoAheadAndTheTarget) {
  IA_Player& ia = Opponent({.esteem = 40, .military = 4});
  ia.InvasionTurn = 3;  // an old battle
  Act({10, 10, 2});
  EXPECT_EQ(ia.InvasionAnnounced, 1);
  EXPECT_EQ(ia.InvasionTurn, 9);
  EXPECT_EQ(ia.InvasionTarget, "Home");
  EXPECT_EQ(ia.Esteem, 37);
}

TEST_F(OpponentsTest, ModifiersCompareTheOpponentWithThePlayer) {
  struct Case {
    int32_t military;
    int32_t playerPoints;
    int32_t chance;
  };
  // Recognition chance = esteem 30 + points modifier + unit modifier; the player has 2 units
  // and the opponent 300 points.
  const Case cases[] = {{2, 300, 30}, {3, 300, 25}, {1, 300, 35}, {0, 300, 35},
                        {2, 299, 25}, {2, 301, 35}, {9, 600, 30}, {0, 0, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.military << " units, player points " << c.playerPoints);
    game = GameWide{};
    chance = ScriptedChance{};
    Opponent(
        {.esteem = 30, .recognized = 0, .military = c.military, .playerPoints = c.playerPoints});
    Act({c.chance});
    EXPECT_EQ(EventRolls(), (std::vector<Bounds>{{c.chance, 50}}));
  }
}

TEST_F(OpponentsTest, ModifiersUseTheValuesBeforeTheDrift) {
  IA_Player& ia = Opponent({.esteem = 30, .recognized = 0});
  chance.Push(4);  // points 300 -> 304, above the player's 300
  chance.Push(3);  // army 2 -> 5, above the player's 2
  chance.Push(30);
  ProcessIADiplomacy(state, game, chance);
  EXPECT_EQ(ia.Points, 304);
  EXPECT_EQ(ia.MilitaryUnits, 5);
  EXPECT_EQ(EventRolls(), (std::vector<Bounds>{{30, 50}}));
}

TEST_F(OpponentsTest, PointsAndArmyDrift) {
  struct Case {
    int16_t difficulty;
    int16_t points;
    int32_t military;
    int32_t pointsRoll;
    int32_t armyRoll;
    Bounds pointsBounds;
    Bounds armyBounds;
    int16_t pointsAfter;
    int32_t militaryAfter;
  };
  constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
  const Case cases[] = {
      // No points: they stay within 0 and the difficulty, the army moves by difficulty - 1.
      {0, 0, 5, 0, -1, {0, 0}, {-1, -1}, 0, 4},
      {1, 0, 5, 1, 0, {0, 1}, {0, 0}, 1, 5},
      {2, 0, 5, 2, 1, {0, 2}, {1, 1}, 2, 6},
      {0, 0, 0, 0, -1, {0, 0}, {-1, -1}, 0, 0},  // never below 0 units
      // The army's step comes from the points after their drift.
      {1, 200, 10, -1, -1, {-2, 3}, {-1, 1}, 199, 9},
      {2, 100, 10, 3, 2, {-1, 3}, {0, 2}, 103, 12},
      {1, 599, 10, 6, -6, {-5, 6}, {-6, 6}, 600, 4},
      {1, 650, 10, -6, 6, {-6, 7}, {-6, 6}, 600, 16},           // not yet brought back by the timer
      {1, -150, 10, -1, 0, {2, -1}, {0, 0}, 0, 10},             // a step of floor(-1.5) = -2
      {2, 600, kMost - 3, 0, 7, {-6, 8}, {-5, 7}, 600, kMost},  // the army stops at the top
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "difficulty " << c.difficulty << ", points " << c.points
                                      << ", units " << c.military);
    game = GameWide{};
    chance = ScriptedChance{};
    // Allied but not recognised: no event at all.
    IA_Player& ia = Opponent({.alliance = "Allied",
                              .recognized = 0,
                              .military = c.military,
                              .difficulty = c.difficulty});
    ia.Points = c.points;
    chance.Push(c.pointsRoll);
    chance.Push(c.armyRoll);
    ProcessIADiplomacy(state, game, chance);
    EXPECT_EQ(chance.calls, (std::vector<Bounds>{c.pointsBounds, c.armyBounds}));
    EXPECT_EQ(ia.Points, c.pointsAfter);
    EXPECT_EQ(ia.MilitaryUnits, c.militaryAfter);
  }
}

// An admiration from 99 reaches 101, and the trading test right after works from 101.
TEST_F(OpponentsTest, LaterEventsSeeTheUnclampedEsteem) {
  IA_Player& ia = Opponent({.esteem = 99, .difficulty = 2, .playerPoints = 299});
  Act({97, 3, 94});
  EXPECT_EQ(EventRolls(), (std::vector<Bounds>{{94, 100}, {3, 20}, {94, 100}}));
  EXPECT_EQ(Fired(), std::vector<int16_t>{6});
  EXPECT_EQ(ia.Esteem, 101);
  Timer4(game);
  EXPECT_EQ(ia.Esteem, 100);
}

TEST_F(OpponentsTest, AnAllyTurnedNeutralMayInvadeInTheSameTurn) {
  IA_Player& ia = Opponent({.alliance = "Allied", .esteem = 40, .military = 5});
  Act({35, 0});
  EXPECT_EQ(EventRolls(), (std::vector<Bounds>{{35, 35}, {0, 35}}));
  EXPECT_EQ(Fired(), (std::vector<int16_t>{12, 13}));
  EXPECT_EQ(ia.Alliance, "Not allied");
  EXPECT_EQ(ia.InvasionTurn, 9);
  EXPECT_EQ(ia.Esteem, 37);
}

TEST_F(OpponentsTest, SlotsActInOrderAndEmptySlotsAreLeftAlone) {
  Opponent({.esteem = 40, .recognized = 0}, 5, "Southmark");
  Opponent({.esteem = 40, .recognized = 0}, 2, "Norland");
  // Slot 3 carries numbers that would make it act, but takes no part (a defeated opponent
  // keeps its realmling).
  IA_Player& idle = *game.IaSlot(3);
  idle.RealmlingID = 40;
  idle.RealmlingName = "Idle";
  idle.Points = 300;
  idle.Esteem = 0;
  idle.Alliance = "Not allied";
  idle.Recognized = 1;
  idle.MilitaryUnits = 50;
  const IA_Player before = idle;
  chance.Push(1);  // Norland's points
  chance.Push(0);
  chance.Push(50);  // Norland recognises the player
  chance.Push(10);
  chance.Push(10);
  chance.Push(-2);  // Southmark's points
  chance.Push(0);
  chance.Push(40);
  ProcessIADiplomacy(state, game, chance);

  ASSERT_EQ(chance.calls.size(), 8u);
  EXPECT_EQ(chance.calls[5], (Bounds{-3, 4}));
  EXPECT_EQ(game.IA[2].Points, 301);
  EXPECT_EQ(game.IA[5].Points, 298);
  ASSERT_EQ(state.Events.size(), 1u);
  EXPECT_EQ(state.Events[0].Title, "Norland shows recognition");
  const auto fields = [](const IA_Player& p) {
    return std::tie(p.RealmlingID, p.RealmlingName, p.Points, p.Esteem, p.Alliance, p.Recognized,
                    p.MilitaryUnits, p.InvasionAnnounced, p.InvasionTurn, p.InvasionTarget,
                    p.Playing);
  };
  EXPECT_EQ(fields(idle), fields(before));
}

// An enemy that can only roll 0 or 1: a tribute every turn, an invasion as soon as the
// ceasefire is over and none is pending, fought two End Turns later.
class OpponentsTurnTest : public TurnFixture {};

TEST_F(OpponentsTurnTest, AnEnemyClaimsEveryTurnAndInvadesOnceTheCeasefireIsOver) {
  IA_Player& enemy = AddOpponent(1, "Norland");
  enemy.Alliance = "Not allied";
  enemy.Recognized = 1;
  enemy.Esteem = 0;
  enemy.MilitaryUnits = 10;  // the player has none and 0 points: both modifiers -5
  state.PlayerRealmlingName = "Home";
  state.CeasefireTurns = 2;
  TurnHooks hooks{[&] { ProcessIADiplomacy(state, game, chance); }};
  std::vector<int32_t> battleTurns;
  navigator.onBattle = [&] {
    battleTurns.push_back(state.Turn);
    game.IaSlot(game.InvadingIA)->InvasionAnnounced = 0;
  };

  std::vector<int32_t> warnedAt;
  for (int i = 0; i < 6; ++i) {
    const int32_t turn = state.Turn;
    const std::size_t before = state.Events.size();
    EndTurn(state, sheet, context, hooks);
    Timer4(game);
    int tributes = 0;
    for (std::size_t row = 0; row < state.Events.size() - before; ++row) {
      tributes += state.Events[row].Title == "Norland claims a tribute" ? 1 : 0;
      if (state.Events[row].Message_ID == 13) {
        warnedAt.push_back(turn);
        EXPECT_EQ(enemy.InvasionTurn, turn + 2);
        EXPECT_EQ(enemy.InvasionTarget, "Home");
      }
    }
    EXPECT_EQ(tributes, 1) << "turn " << turn;
    EXPECT_EQ(enemy.Esteem, 0);
  }
  EXPECT_EQ(warnedAt, (std::vector<int32_t>{3, 5}));
  EXPECT_EQ(battleTurns, (std::vector<int32_t>{5, 7}));
}

TEST(OpponentsInTheGame, EndTurnLetsTheOpponentsAct) {
  GameWide game;
  FakePlatform platform;
  RecordingNavigator navigator;
  ScriptedChance chance{{}, ScriptedChance::Fallback::High};
  DataFolder folder{"/nonexistent/velmora"};
  GameplayModel model{GameContext{game, platform, navigator, chance, folder}};
  model.Load();
  IA_Player& ia = game.IA[4];
  ia.Playing = 1;
  ia.RealmlingName = "Norland";
  ia.Alliance = "Not allied";
  ia.Points = 300;
  ia.Esteem = 30;
  model.ClickEndTurn();
  EXPECT_EQ(ia.Points, 303);
  EXPECT_EQ(ia.Recognized, 1);
  ASSERT_FALSE(model.State().Events.empty());
  EXPECT_EQ(model.State().Events.front().Title, "Norland shows recognition");
}

}  // namespace
}  // namespace velmora::testing
