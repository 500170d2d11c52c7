// Whole games on the game's own rules, every turn written to a log and compared with the logs
// kept in tests/play/golden: a change anywhere on End Turn's road (the balance sheet, the
// construction tick, the status conditions, the opponents, the points, the battles, the victory
// check) shows up as a readable diff. Run with VELMORA_UPDATE_GOLDEN=1 to write the logs anew
// after a wanted change, and read the diff before keeping it.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "play/turn_game.h"

namespace velmora::testing {
namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void ExpectKeptLog(const std::string& log, const std::string& name) {
  const std::string path = std::string(VELMORA_SOURCE_DIR) + "/tests/play/golden/" + name;
  if (std::getenv("VELMORA_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(path, std::ios::binary) << log;
  }
  EXPECT_EQ(log, ReadFile(path)) << "the log differs from " << path;
}

// What the player does before each End Turn: a few things at fixed turns (a political system,
// a sale declined and one made), each unit kind and each improvement once as soon as it can be
// had, then a steady build-up towards 600 points, always clicking only what is enabled.
class Player {
 public:
  void PlayTurn(HeadlessGame& game) {
    const GameplayState& state = game.State();
    const int32_t turn = state.Turn;
    auto count = [&](int kind) { return state.Building(kind).Rounded(); };
    auto fed = [&](int32_t spend) {
      return state.Resource(kFood) - spend >=
             state.Resource(kPopulation) + state.Resource(kHappiness);
    };

    if (turn == 2) game.Impose(0);  // Dictatorship: money first
    if (turn == 3) game.Sell(kUniversity, false);
    if (turn == 4) game.Sell(kFarm, true);  // Money carries a half into the next turn
    for (int kind = 0; kind < kUnitKindCount; ++kind) {
      if (!recruited_[static_cast<std::size_t>(kind)]) {
        recruited_[static_cast<std::size_t>(kind)] = game.Recruit(kind);
      }
    }
    for (int number : {3, 5, 7, 8, 9}) {
      bool& done = developed_[static_cast<std::size_t>(number)];
      if (!done && (number != 5 || fed(300))) done = game.Develop(number);
    }

    // Factories first, for money, then what the points need.
    if (count(kFactory) < 10) game.Build(kFactory);
    if (count(kFactory) >= 8 && state.PoliticalSystem == 0) game.Impose(4);  // Socialism
    if (count(kStateResidence) < 1) game.Build(kStateResidence);
    // Coining Operation: materials into money, as often as they last.
    for (int times = 0; times < 20 && game.Develop(6); ++times) {
    }
    if (count(kFarm) < 3) game.Build(kFarm);
    if (count(kHospital) * 100 < state.Resource(kPopulation) + 20) game.Build(kHospital);
    if (count(kLaboratory) < 10) game.Build(kLaboratory);
    if (count(kUniversity) < 10) game.Build(kUniversity);
    if (state.Resource(kHealth) <= 90) game.Develop(2);                 // Vaccine Campaign
    if (state.Resource(kHappiness) <= 90 && fed(200)) game.Develop(1);  // Holiday Party
    if (!fed(0)) game.Develop(4);                                       // Fishing Trip
  }

 private:
  std::array<bool, kUnitKindCount> recruited_{};
  std::array<bool, kImprovementCount + 1> developed_{};
};

// A game under "Any" against an ally, a neutral and an enemy, with a ceasefire: the enemy's
// invasions are fought in battle, and the game is won on points.
TEST(TurnGolden, AGameWonOnPoints) {
  HeadlessGame game(43210.5);
  GameChoices choices;
  choices.map = kEurope;
  choices.realmling = "Portugal";
  choices.opponents = {{0, 38, 0}, {2, 0, 1}, {4, 14, 2}};  // Spain an ally, Germany an enemy
  choices.victory = kAnyVictory;
  choices.difficulty = 2;
  choices.ceasefire = 2;  // 3 turns
  game.Start(choices);
  ASSERT_TRUE(game.InProgress());
  Player player;
  for (int i = 0; i < 120 && game.InProgress(); ++i) {
    player.PlayTurn(game);
    game.EndTurn();
  }
  EXPECT_FALSE(game.InProgress());
  ExpectKeptLog(game.Log(), "points_victory.txt");
}

// A poor realmling left to itself on "Hard" among enemies, under a victory that never comes:
// hunger, the three conditions, and invasion after invasion fought with the army it started with.
TEST(TurnGolden, HardTimesUnderFullAlliance) {
  HeadlessGame game(1000.5);
  GameChoices choices;
  choices.map = kAfrica;
  choices.realmling = "Burundi";
  choices.opponents = {{0, 0, 2}, {1, 0, 2}, {3, 0, 1}, {6, 0, 0}};
  choices.victory = kFullAlliance;
  choices.difficulty = 2;
  choices.ceasefire = 1;  // 1 turn
  game.Start(choices);
  ASSERT_TRUE(game.InProgress());
  for (int i = 0; i < 40; ++i) {
    if (game.State().Turn == 3) game.Impose(0);  // Dictatorship, for the money
    game.EndTurn();
  }
  EXPECT_TRUE(game.InProgress());
  ExpectKeptLog(game.Log(), "hard_times.txt");
}

// Under "Any" a game without opponents is won by conquest at its first End Turn, far below 600
// points.
TEST(TurnGolden, AGameWonByConquest) {
  HeadlessGame game(100.25);
  GameChoices choices;
  choices.map = kAfrica;
  choices.realmling = "Benin";
  choices.victory = kAnyVictory;
  game.Start(choices);
  ASSERT_TRUE(game.InProgress());
  game.Recruit(0);
  game.EndTurn();
  EXPECT_FALSE(game.InProgress());
  ExpectKeptLog(game.Log(), "conquest_victory.txt");
}

}  // namespace
}  // namespace velmora::testing
