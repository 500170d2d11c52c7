// A thousand End Turns of one game on the game's own rules, checking after each turn and the
// timers that follow it that the numbers stay sound and the turn and the events only move
// forward.
#include <gtest/gtest.h>

#include "play/turn_game.h"

namespace velmora::testing {
namespace {

TEST(TurnSoak, AThousandEndTurnsKeepTheGameSound) {
  HeadlessGame game(20260.101);
  GameChoices choices;
  choices.map = kEurope;
  choices.realmling = "Norway";
  // An ally, a neutral and an enemy on "Hard", under a victory that never ends the game.
  choices.opponents = {{0, 0, 0}, {2, 0, 1}, {6, 0, 2}};
  choices.victory = kFullAlliance;
  choices.difficulty = 2;
  choices.ceasefire = 3;  // 5 turns
  game.Start(choices);
  ASSERT_TRUE(game.InProgress());
  const GameplayState& state = game.State();
  const GameWide& wide = game.Game();

  for (int i = 0; i < 1000; ++i) {
    const int32_t turnBefore = state.Turn;
    const std::size_t eventsBefore = state.Events.size();
    const int32_t oldestId = state.Events.empty() ? 0 : state.Events.back().ID;
    game.EndTurn();
    ASSERT_TRUE(game.InProgress());

    ASSERT_EQ(state.Turn, turnBefore + 1) << "turn " << turnBefore;
    ASSERT_GE(state.Events.size(), eventsBefore) << "turn " << turnBefore;
    if (!state.Events.empty()) {
      ASSERT_EQ(state.Events.front().ID, static_cast<int32_t>(state.Events.size()));
      if (oldestId != 0) {
        ASSERT_EQ(state.Events.back().ID, oldestId);
      }
    }
    for (int r = kMoney; r <= kPopulation; ++r) ASSERT_GE(state.Resource(r), 0) << r;
    for (int r = kTechnology; r <= kHappiness; ++r) {
      ASSERT_GE(state.Resource(r), 0) << r;
      ASSERT_LE(state.Resource(r), 100) << r;
    }
    ASSERT_GE(state.PlayerPoints, 0);
    ASSERT_LE(state.PlayerPoints, 600);
    ASSERT_GE(state.CeasefireTurns, 0);
    for (int k = 1; k <= kOpponentSlots; ++k) {
      ASSERT_GE(wide.IaSlot(k)->Esteem, 0);
      ASSERT_LE(wide.IaSlot(k)->Esteem, 100);
      ASSERT_GE(wide.IaSlot(k)->Points, 0);
      ASSERT_LE(wide.IaSlot(k)->Points, 600);
      ASSERT_GE(wide.IaSlot(k)->MilitaryUnits, 0);
    }
  }
  EXPECT_EQ(state.Turn, 1001);
  EXPECT_EQ(state.CeasefireTurns, 0);
  // A long game gives every rule its say: battles, the three conditions and the nine opponent
  // events.
  const std::string log = game.Log();
  EXPECT_EQ(log.find("result screen"), std::string::npos);
  int battles = 0;
  for (std::size_t at = log.find("  battle: "); at != std::string::npos;
       at = log.find("  battle: ", at + 1)) {
    ++battles;
  }
  EXPECT_GT(battles, 10);
  bool saw[14] = {};
  for (const EventRow& row : state.Events) {
    if (row.Message_ID >= 1 && row.Message_ID <= 13) saw[row.Message_ID] = true;
  }
  for (int id = 1; id <= 13; ++id) {
    if (id == 4) continue;  // only a political system imposed by hand sends it
    EXPECT_TRUE(saw[id]) << "message " << id;
  }
}

}  // namespace
}  // namespace velmora::testing
