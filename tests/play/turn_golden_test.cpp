// A seeded headless game whose every turn is written to a log and compared with the log kept in
// tests/play/golden: any change to the turn's rules shows up as a readable diff. Run with
// VELMORA_UPDATE_GOLDEN=1 to write the log anew after a wanted change.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "common/numbers.h"
#include "play/turn_game.h"

namespace velmora::testing {
namespace {

class TurnGolden : public TurnFixture {};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST_F(TurnGolden, SeededGameLogMatchesTheKeptLog) {
  SeededChance seeded(7);
  GameContext here{game, platform, navigator, seeded, folder};
  game.VictoryType = kAnyVictory;
  state.CeasefireTurns = 3;
  AddOpponent(2, "North");
  AddOpponent(4, "East");
  std::ostringstream log;
  TurnHooks hooks{[&] { StandInOpponents(game, state, seeded); }};
  navigator.onBattle = [&] {
    log << "  battle with slot " << game.InvadingIA << " at turn " << state.Turn << "\n";
    game.IaSlot(game.InvadingIA)->InvasionAnnounced = 0;
  };
  navigator.onResult = [&] {
    log << "  result screen: " << state.Result.ResultLine << "\n";
    game.GameInProgress = 0;
  };

  for (int i = 0; i < 80 && game.GameInProgress == 1; ++i) {
    const std::size_t eventsBefore = state.Events.size();
    log << "End Turn " << state.Turn << "\n";
    EndTurn(state, StandInSheet(state), here, hooks);
    if (game.GameInProgress == 0) break;
    StandInConstructionTick(state);
    Timer4(game);
    state.PlayerPoints = StandInPoints(state);
    for (std::size_t e = state.Events.size() - eventsBefore; e > 0; --e) {
      const EventRow& row = state.Events[e - 1];
      log << "  event " << row.ID << " [" << row.Message_ID << "] " << row.Title << "\n";
    }
    log << "  resources";
    for (int r = 0; r < kResourceCount; ++r) log << ' ' << FormatNumber(state.Resource(r));
    log << "\n  conditions " << state.HealthStatus.Condition << '/' << state.EcologyStatus.Condition
        << '/' << state.HappinessStatus.Condition << " ceasefire " << state.CeasefireTurns
        << " points " << state.PlayerPoints << "\n  scoreboard";
    for (const ScoreRow& row : state.Scoreboard) {
      log << " | " << row.Realmling << ' ' << row.TotalPoints << ' ' << row.Relation;
    }
    log << "\n";
  }

  const std::string path = std::string(VELMORA_SOURCE_DIR) + "/tests/play/golden/turn_log.txt";
  if (std::getenv("VELMORA_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(path, std::ios::binary) << log.str();
  }
  EXPECT_EQ(log.str(), ReadFile(path));
}

}  // namespace
}  // namespace velmora::testing
