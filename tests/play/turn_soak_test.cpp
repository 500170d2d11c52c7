// A thousand End Turns of one game, checking after each turn and construction tick that the
// numbers stay sound and the turn and the events only move forward.
#include <gtest/gtest.h>

#include "play/turn_game.h"

namespace velmora::testing {
namespace {

class TurnSoak : public TurnFixture {};

TEST_F(TurnSoak, AThousandEndTurnsKeepTheGameSound) {
  SeededChance seeded(20260101);
  GameContext here{game, platform, navigator, seeded, folder};
  game.VictoryType = kFullAlliance;  // never ends the game
  state.CeasefireTurns = 5;
  AddOpponent(1, "North");
  AddOpponent(3, "East");
  AddOpponent(7, "South");
  TurnHooks hooks{[&] { StandInOpponents(game, state, seeded); }};
  int battles = 0;
  navigator.onBattle = [&] {
    ++battles;
    game.IaSlot(game.InvadingIA)->InvasionAnnounced = 0;
  };

  for (int i = 0; i < 1000; ++i) {
    const int32_t turnBefore = state.Turn;
    const std::size_t eventsBefore = state.Events.size();
    const int32_t oldestId = state.Events.empty() ? 0 : state.Events.back().ID;
    EndTurn(state, kSheetOf(state), here, hooks);
    kConstructionTick(state);
    Timer4(game);
    state.PlayerPoints = StandInPoints(state);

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
    ASSERT_GE(state.CeasefireTurns, 0);
    for (int k = 1; k <= kOpponentSlots; ++k) {
      ASSERT_GE(game.IaSlot(k)->Esteem, 0);
      ASSERT_LE(game.IaSlot(k)->Esteem, 100);
      ASSERT_GE(game.IaSlot(k)->Points, 0);
      ASSERT_LE(game.IaSlot(k)->Points, 600);
    }
  }
  EXPECT_EQ(state.Turn, 1001);
  EXPECT_EQ(state.CeasefireTurns, 0);
  EXPECT_EQ(navigator.Count("RunGameResult"), 0);
  // The stand-ins are rough enough that every rule had its say.
  EXPECT_GT(battles, 10);
  bool sawCondition[4] = {};
  for (const EventRow& row : state.Events) {
    if (row.Message_ID >= 1 && row.Message_ID <= 3) sawCondition[row.Message_ID] = true;
  }
  EXPECT_TRUE(sawCondition[1] && sawCondition[2] && sawCondition[3]);
}

}  // namespace
}  // namespace velmora::testing
