#pragma once
// A game in progress for the turn tests: chance, platform and windows scripted, a balance sheet
// filled by hand.
#include <gtest/gtest.h>

#include "play/balance_sheet.h"
#include "play/game_context.h"
#include "play/gameplay_state.h"
#include "support/fake_platform.h"
#include "support/recording_navigator.h"
#include "support/scripted_chance.h"

namespace velmora::testing {

class TurnFixture : public ::testing::Test {
 protected:
  TurnFixture() {
    game.GameInProgress = 1;
    game.VictoryType = kNoVictory;
    for (int i = kMoney; i <= kPopulation; ++i) state.Resource(i) = 1000;
    for (int i = kTechnology; i <= kHappiness; ++i) state.Resource(i) = 50;
    state.Scoreboard.push_back({"Home", "Player1", "0", "-", "Playing"});
  }

  // An opponent taking part, with its row on the scoreboard as the game start makes it.
  IA_Player& AddOpponent(int slot, const std::string& name) {
    IA_Player& ia = *game.IaSlot(slot);
    ia.RealmlingID = static_cast<int16_t>(slot + 10);
    ia.RealmlingName = name;
    ia.PlayerName = name + " player";
    ia.Playing = 1;
    ia.Esteem = 50;
    ia.Points = 300;
    state.Scoreboard.push_back({name, ia.PlayerName, "300", "50", "Playing"});
    return ia;
  }

  // The three status rolls of one turn, in the order Health, Ecology, Happiness.
  void PushRolls(int32_t health, int32_t ecology, int32_t happiness) {
    chance.Push(health);
    chance.Push(ecology);
    chance.Push(happiness);
  }

  GameWide game;
  FakePlatform platform;
  RecordingNavigator navigator;
  // Without a scripted draw every roll is the top of its range: nobody falls ill.
  ScriptedChance chance{{}, ScriptedChance::Fallback::High};
  DataFolder folder{"/nonexistent/velmora"};
  GameContext context{game, platform, navigator, chance, folder};
  GameplayState state;
  BalanceSheet sheet;
};

}  // namespace velmora::testing
