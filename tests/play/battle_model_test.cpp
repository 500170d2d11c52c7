/*
 * Checks how BattleModel lines up the home army against the invading opponent's force, prices each
 * side's attack range and defence, and settles a single dice roll. A fixture makes GameWide slot 3
 * the invader and fills a GameplayState for the player. It then queues values in a ScriptedChance,
 * which the model takes in order while calls records each (low, high) request. Load prepares both
 * sides and clears only the invader's announcement; ClickDice follows it, and ClickReturn closes
 * only after the roll. The rules AttackRangeText, DefenseText, VictoryChance and Winner are also
 * tested on their own.
 */
#include "play/battle_model.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "support/scripted_chance.h"

namespace velmora {
namespace {

using testing::ScriptedChance;
using Calls = std::vector<std::pair<int32_t, int32_t>>;

// Indices into the four-entry count arrays and kUnitKindNames, in the order whose boxes read 1/4
// and 2, 2/6 and 2, 2/8 and 6, 4/9 and 4.
constexpr int kMilitary = 0;
constexpr int kMarines = 1;
constexpr int kFortress = 2;
constexpr int kAircraft = 3;

class BattleModelTest : public ::testing::Test {
 protected:
  // Slot 3 invades with five Military units claimed; the scoreboard row for Valdoria supplies the
  // player's heading Player1, and Norland's row mirrors the IA values.
  BattleModelTest() {
    game.PlayerInfo.RealmlingID = 12;
    game.InvadingIA = 3;
    IA_Player& north = game.IA[3];
    north.RealmlingID = 40;
    north.RealmlingName = "Norland";
    north.PlayerName = "Ann";
    north.MilitaryUnits = 5;
    north.Esteem = 20;
    north.Points = 310;
    north.InvasionAnnounced = 1;
    north.InvasionTurn = 7;
    north.InvasionTarget = "Valdoria";
    state.PlayerRealmlingName = "Valdoria";
    state.Scoreboard = {{"Valdoria", "Player1", "120", "-", "Playing"},
                        {"Norland", "Ann", "310", "20", "Playing"}};
  }
  // Each unit becomes one row named by kUnitKindNames; by default it waits in Valdoria, the only
  // kind of row Load counts for the player.
  void AddUnits(int kind, int count, std::string location = "Valdoria",
                std::string unitState = "Waiting") {
    for (int i = 0; i < count; ++i) {
      state.Units.push_back(
          {std::string(kUnitKindNames[static_cast<std::size_t>(kind)]), unitState, location});
    }
  }
  // The opponent brings `draws.size()` units, each named by its draw of 1 to 3.
  void EnemyDraws(const std::vector<int32_t>& draws) {
    // The first value answers the force-size request, 1 to the invader's MilitaryUnits, and the
    // rest answer one kind draw per unit, in that order.
    chance.Push(static_cast<int32_t>(draws.size()));
    for (int32_t draw : draws) chance.Push(draw);
  }

  GameWide game;
  GameplayState state;
  ScriptedChance chance;
  // Realmlings beyond the built-in markers take their flag file from under this folder, as
  // FileRealmlingsFlyTheirOwnMarkers shows.
  DataFolder folder{"/games/velmora"};
  BattleModel model{game, state, chance, folder};
};

TEST_F(BattleModelTest, LoadLinesUpBothSidesAndClearsOnlyTheInvasionFlag) {
  AddUnits(kMilitary, 2);
  AddUnits(kFortress, 1);
  AddUnits(kAircraft, 1);
  AddUnits(kMarines, 3, "Norland");               // away from home
  AddUnits(kMarines, 4, "Valdoria", "Marching");  // not waiting
  // A kind outside the four names is left out of every count.
  state.Units.push_back({"Catapult", "Waiting", "Valdoria"});
  state.Resources[kMoney] = 500;
  const std::vector<UnitRow> unitsBefore = state.Units;
  // A draw of 1 is a Military Squad, 2 a Marines Squad and 3 a War Aircraft.
  EnemyDraws({1, 2, 3, 2, 3});

  model.Load();

  EXPECT_EQ(model.caption, "Battle with Norland, taking place in Valdoria, turn 7");
  EXPECT_EQ(model.player.RealmlingName, "Valdoria");
  EXPECT_EQ(model.player.Heading, "Player1");
  // Built-in flags use the resource marker with the ID padded to three digits, so 12 gives 012.
  EXPECT_EQ(model.player.Flag, ":/realmlings/marker/012.png");
  EXPECT_EQ(model.enemy.RealmlingName, "Norland");
  EXPECT_EQ(model.enemy.Heading, "Ann");
  EXPECT_EQ(model.enemy.Flag, ":/realmlings/marker/040.png");
  EXPECT_EQ(model.player.Count, (std::array<int32_t, 4>{2, 0, 1, 1}));
  // One Military Squad, two Marines Squads, two War Aircraft; never a Fortress.
  EXPECT_EQ(model.enemy.Count, (std::array<int32_t, 4>{1, 2, 0, 2}));
  // One force-size request up to the claimed five, then one 1-to-3 draw per unit brought.
  EXPECT_EQ(chance.calls, (Calls{{1, 5}, {1, 3}, {1, 3}, {1, 3}, {1, 3}, {1, 3}}));
  EXPECT_EQ(model.player.AttackTotal, "8/25");  // 2x1/4 + 2/8 + 4/9
  EXPECT_EQ(model.player.DefenseTotal, "14");   // 2x2 + 6 + 4
  EXPECT_EQ(model.enemy.AttackTotal, "13/34");  // 1/4 + 2x2/6 + 2x4/9
  EXPECT_EQ(model.enemy.DefenseTotal, "14");    // 2 + 2x2 + 2x4
  EXPECT_EQ(model.winningChance, 66);           // 12 of the 18 values 8 to 25 reach 14
  EXPECT_EQ(model.victoryText, "Defeat enemy units chance: 66%");
  EXPECT_TRUE(model.winningChanceVisible);
  // Before the roll only the dice button is usable.
  EXPECT_TRUE(model.diceEnabled);
  EXPECT_FALSE(model.returnEnabled);

  const IA_Player& north = game.IA[3];
  // Load writes only the announcement flag; units, money and the invader's stats keep their
  // values.
  EXPECT_EQ(north.InvasionAnnounced, 0);
  EXPECT_EQ(north.MilitaryUnits, 5);
  EXPECT_EQ(north.Esteem, 20);
  EXPECT_EQ(north.Points, 310);
  EXPECT_EQ(north.InvasionTurn, 7);
  EXPECT_EQ(game.InvadingIA, 3);
  ASSERT_EQ(state.Units.size(), unitsBefore.size());
  EXPECT_EQ(state.Resources[kMoney], 500);
}

// Per-kind attack range and defence, indexed by kind 0 to 3.
TEST(BattleUnitTable, BoxesShowEachKindsRangeAndDefence) {
  const char* ranges[] = {"1/4", "2/6", "2/8", "4/9"};
  const char* defences[] = {"2", "2", "6", "4"};
  for (int kind = 0; kind < kBattleUnitKinds; ++kind) {
    EXPECT_EQ(BattleModel::AttackRangeText(kind), ranges[kind]);
    EXPECT_EQ(BattleModel::DefenseText(kind), defences[kind]);
  }
}

TEST(BattleChance, ShareOfAttackValuesThatReachTheDefence) {
  struct Case {
    int32_t min, max, defense, chance;
  };
  // The chance is the share of the values min to max, inclusive, that are at least the defence,
  // cut down to a whole percent: 301 of 451 is 66.7, so 66.
  const Case cases[] = {
      {1, 4, 4, 25},        // one Military Squad against Military and Marines
      {150, 600, 300, 66},  // 301 of 451
      {0, 0, 2, 0},         // no army against any enemy
      {0, 0, 0, 100},       // no army against no enemy
      {5, 9, 3, 100},       // every value reaches
      {5, 9, 10, 0},        // none reaches
      {5, 9, 9, 20},        // only the top value
      {9, 5, 0, 0},         // an empty range
      {0, 2000000000, 1000000000, 50},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BattleModel::VictoryChance(c.min, c.max, c.defense), c.chance)
        << c.min << "/" << c.max << " against " << c.defense;
  }
}

// The player defends and wins unless the opponent's roll reaches the player's defence while the
// player's roll falls short of the opponent's; reaching means being at least equal.
TEST(BattleWinnerRule, TheDefenderKeepsEveryOutcomeButOne) {
  struct Case {
    int32_t playerRoll, playerDefense, enemyRoll, enemyDefense;
    BattleWinner winner;
  };
  const Case cases[] = {
      {5, 4, 4, 5, BattleWinner::Player},  // both reach, exactly
      {1, 4, 3, 5, BattleWinner::Player},  // neither reaches
      {6, 4, 1, 5, BattleWinner::Player},  // only the player reaches
      {4, 4, 4, 5, BattleWinner::Enemy},   // only the opponent reaches, exactly
      {0, 0, 0, 2, BattleWinner::Enemy},   // no army at home
  };
  for (const Case& c : cases) {
    // Each roll is compared with the other side's defence: playerRoll with enemyDefense, enemyRoll
    // with playerDefense.
    EXPECT_EQ(BattleModel::Winner(c.playerRoll, c.playerDefense, c.enemyRoll, c.enemyDefense),
              c.winner)
        << c.playerRoll << " " << c.playerDefense << " " << c.enemyRoll << " " << c.enemyDefense;
  }
}

// Military plus Marines give the enemy 1+2 to 4+6, that is 3/10, and a defence of 2+2; one squad
// reaches 4 only with its top value, 1 of 4, so 25%.
TEST_F(BattleModelTest, OneSquadAgainstASquadAndMarines) {
  AddUnits(kMilitary, 1);
  EnemyDraws({1, 2});
  model.Load();
  EXPECT_EQ(model.player.AttackTotal, "1/4");
  EXPECT_EQ(model.player.DefenseTotal, "2");
  EXPECT_EQ(model.enemy.AttackTotal, "3/10");
  EXPECT_EQ(model.enemy.DefenseTotal, "4");
  EXPECT_EQ(model.winningChance, 25);
  EXPECT_EQ(model.victoryText, "Defeat enemy units chance: 25%");
}

TEST_F(BattleModelTest, DiceRollBothAttacksAndNameTheWinner) {
  AddUnits(kMilitary, 1);
  EnemyDraws({1, 2});
  model.Load();
  // Clearing calls leaves only the two roll requests to compare.
  chance.calls.clear();
  chance.Push(4);  // the player's roll reaches 4
  chance.Push(3);  // the opponent's reaches 2 as well: the defender wins
  model.ClickDice();
  // Each side rolls within its own attack range, the player first.
  EXPECT_EQ(chance.calls, (Calls{{1, 4}, {3, 10}}));
  EXPECT_EQ(model.playerRoll, 4);
  EXPECT_EQ(model.enemyRoll, 3);
  // After the roll the attack boxes show the rolls in place of the ranges.
  EXPECT_EQ(model.player.AttackTotal, "4");
  EXPECT_EQ(model.enemy.AttackTotal, "3");
  EXPECT_EQ(model.player.DefenseTotal, "2");
  EXPECT_EQ(model.winner, BattleWinner::Player);
  EXPECT_EQ(model.victoryText, "Player1 won the battle.");
  // The roll ends the battle: dice off, return on, the chance bar hidden and the result moved down
  // in bold.
  EXPECT_FALSE(model.diceEnabled);
  EXPECT_TRUE(model.returnEnabled);
  EXPECT_FALSE(model.winningChanceVisible);
  EXPECT_EQ(model.victoryTop, kVictoryTopAfterRoll);
  EXPECT_TRUE(model.victoryBold);

  // One roll per battle: the disabled button rolls nothing more.
  model.ClickDice();
  EXPECT_EQ(chance.calls.size(), 2u);
}

// The only units are away, so the player has no army; an empty 0/0 range against a defence of 2
// gives 0%.
TEST_F(BattleModelTest, NoArmyAtHomeLosesToAnyEnemy) {
  AddUnits(kAircraft, 2, "Norland");
  EnemyDraws({1});
  model.Load();
  EXPECT_EQ(model.player.Count, (std::array<int32_t, 4>{}));
  EXPECT_EQ(model.player.AttackTotal, "0/0");
  EXPECT_EQ(model.player.DefenseTotal, "0");
  EXPECT_EQ(model.winningChance, 0);
  EXPECT_EQ(model.victoryText, "Defeat enemy units chance: 0%");
  // Zero answers the player's 0-to-0 roll.
  chance.Push(0);
  chance.Push(1);  // the opponent's lowest roll still reaches 0
  model.ClickDice();
  EXPECT_EQ(model.playerRoll, 0);
  EXPECT_EQ(model.enemyRoll, 1);
  EXPECT_EQ(model.winner, BattleWinner::Enemy);
  EXPECT_EQ(model.victoryText, "Ann won the battle.");
}

// With no army claimed the size request is 1 to 0; a reply of 0 brings no units, and
// VictoryChance(0, 0, 0) is 100.
TEST_F(BattleModelTest, AnOpponentWithoutArmyMayBringNothingAndThenAlwaysLoses) {
  game.IA[3].MilitaryUnits = 0;
  chance.Push(0);  // RandomBetween(1, 0) may give 0
  model.Load();
  EXPECT_EQ(chance.calls, (Calls{{1, 0}}));
  EXPECT_EQ(model.enemy.Count, (std::array<int32_t, 4>{}));
  EXPECT_EQ(model.enemy.AttackTotal, "0/0");
  EXPECT_EQ(model.winningChance, 100);
  model.ClickDice();
  EXPECT_EQ(model.winner, BattleWinner::Player);
  EXPECT_EQ(model.victoryText, "Player1 won the battle.");
}

// 150 squads range from 150 to 600; 301 of those 451 values reach the enemy's defence of 2x150, so
// 66%.
TEST_F(BattleModelTest, AHundredAndFiftySquadsAgainstADefenceOfThreeHundred) {
  AddUnits(kMilitary, 150);
  game.IA[3].MilitaryUnits = 150;
  EnemyDraws(std::vector<int32_t>(150, 1));
  model.Load();
  EXPECT_EQ(model.player.AttackTotal, "150/600");
  EXPECT_EQ(model.enemy.DefenseTotal, "300");
  EXPECT_EQ(model.winningChance, 66);
}

// The size request is capped at kMaxEnemyForce however many units the invader claims, and the
// claim itself stays as it was.
TEST_F(BattleModelTest, AnOpponentClaimingBillionsOfUnitsBringsABoundedForce) {
  game.IA[3].MilitaryUnits = 2000000000;
  chance.Push(kMaxEnemyForce);  // the top of what may be drawn
  model.Load();
  EXPECT_EQ(chance.calls.front(), std::make_pair(int32_t{1}, kMaxEnemyForce));
  EXPECT_EQ(model.enemy.Count[kMilitary], kMaxEnemyForce);
  EXPECT_EQ(model.enemy.AttackTotal, "100000/400000");
  EXPECT_EQ(game.IA[3].MilitaryUnits, 2000000000);
}

// ClickReturn before the roll neither calls closeWindow nor sets closed; after one ClickDice it
// calls it exactly once.
TEST_F(BattleModelTest, ReturnClosesOnlyOnceTheDiceHaveRolled) {
  int closes = 0;
  model.closeWindow = [&] { ++closes; };
  model.Load();
  model.ClickReturn();
  EXPECT_EQ(closes, 0);
  EXPECT_FALSE(model.closed);
  model.ClickDice();
  model.ClickReturn();
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(model.closed);
}

// Player and opponent share ID and name here, so both flags follow one rule. An ID up to 195 uses
// the built-in marker. A higher ID first takes the PicturePath of a map marker with that ID, and
// otherwise takes name_transparent.gif in the realmlings folder. ID 0, or a name that would leave
// that folder, gives no flag.
TEST_F(BattleModelTest, FileRealmlingsFlyTheirOwnMarkers) {
  struct Case {
    int16_t id;
    std::string name;
    std::string markerPath;  // the map marker of that realmling, if any
    std::string flag;
  };
  const Case cases[] = {
      {196, "Atlantis", "/elsewhere/Atlantis_transparent.gif",
       "/elsewhere/Atlantis_transparent.gif"},
      {197, "Atlantis", "", "/games/velmora/realmlings/Atlantis_transparent.gif"},
      {198, "../../etc/x", "", ""},  // a name that would leave the realmlings folder
      {0, "Nobody", "", ""},
      {195, "Last built-in", "", ":/realmlings/marker/195.png"},
  };
  for (const Case& c : cases) {
    state.Markers.clear();
    if (!c.markerPath.empty()) {
      MapMarker marker;
      marker.Owner = 3;
      marker.RealmlingID = c.id;
      marker.PicturePath = c.markerPath;
      state.Markers.push_back(marker);
    }
    game.IA[3].RealmlingID = c.id;
    game.IA[3].RealmlingName = c.name;
    game.PlayerInfo.RealmlingID = c.id;
    state.PlayerRealmlingName = c.name;
    model.PrepareBattle();
    EXPECT_EQ(model.enemy.Flag, c.flag) << c.id;
    EXPECT_EQ(model.player.Flag, c.flag) << c.id;
  }
}

TEST_F(BattleModelTest, NoSlotInvadingShowsAnEmptyEnemyAndWritesNothing) {
  // 0, 8 and -1 all count as no invader: empty names, turn 0, and slot 3's announcement left set.
  for (int16_t slot : {0, 8, -1}) {
    game.InvadingIA = slot;
    model.Load();
    EXPECT_EQ(model.caption, "Battle with , taking place in , turn 0");
    EXPECT_EQ(model.enemy.RealmlingName, "");
    EXPECT_EQ(model.enemy.Flag, "");
    EXPECT_EQ(game.IA[3].InvasionAnnounced, 1);
  }
}

// With no scoreboard row for the player, the heading falls back to Player and the result text uses
// it.
TEST_F(BattleModelTest, WithoutAScoreboardThePlayerKeepsTheDesignHeading) {
  state.Scoreboard.clear();
  AddUnits(kFortress, 1);
  model.Load();
  model.ClickDice();
  EXPECT_EQ(model.player.Heading, "Player");
  EXPECT_EQ(model.victoryText, "Player won the battle.");
}

// Two preparations give two Marines and one aircraft, not double, so each starts from zero counts.
TEST_F(BattleModelTest, EachPreparationStartsFromEmptySides) {
  AddUnits(kMarines, 2);
  EnemyDraws({3});
  model.PrepareBattle();
  EnemyDraws({3});
  model.PrepareBattle();
  EXPECT_EQ(model.player.Count[kMarines], 2);
  EXPECT_EQ(model.enemy.Count[kAircraft], 1);
}

}  // namespace
}  // namespace velmora
