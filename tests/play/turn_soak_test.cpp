// A thousand End Turns of one game, checking after each turn and construction tick that the
// numbers stay sound and the turn and the events only move forward.
#include <gtest/gtest.h>

#include "play/opponents.h"
#include "play/turn_game.h"

namespace velmora::testing {
namespace {

class TurnSoak : public TurnFixture {};

TEST_F(TurnSoak, AThousandEndTurnsKeepTheGameSound) {
  SeededChance seeded(20260101);
  GameContext here{game, platform, navigator, seeded, folder};
  game.VictoryType = kFullAlliance;  // never ends the game
  state.CeasefireTurns = 5;
  game.IADifficulty = 2;
  // An ally, a neutral and an enemy, as the game start leaves them.
  struct Relation {
    int slot;
    const char* name;
    const char* alliance;
    int16_t esteem;
    int16_t recognized;
  };
  for (const Relation& r :
       {Relation{1, "North", "Allied", 80, 1}, Relation{3, "East", "Not allied", 50, 0},
        Relation{7, "South", "Not allied", 20, 0}}) {
    IA_Player& ia = AddOpponent(r.slot, r.name);
    ia.Alliance = r.alliance;
    ia.Esteem = r.esteem;
    ia.Recognized = r.recognized;
    ia.MilitaryUnits = 10;
  }
  TurnHooks hooks{[&] { ProcessIADiplomacy(state, game, seeded); }};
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
  // A long game gives every rule its say: the three conditions and the nine opponent events.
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
