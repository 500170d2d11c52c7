#pragma once
// A headless game for the long turn tests: a seeded chance source, a stand-in economy, a
// stand-in opponents' turn that announces invasions, and the timers that run between clicks.
#include <cstdint>
#include <functional>
#include <random>
#include <sstream>
#include <string>

#include "play/balance_sheet.h"
#include "play/construction.h"
#include "play/events.h"
#include "play/turn.h"
#include "play/turn_fixture.h"

namespace velmora::testing {

// Chance from a fixed seed: the same game every run.
class SeededChance : public Chance {
 public:
  explicit SeededChance(uint32_t seed) : engine_(seed) {}
  int32_t RandomBetween(int32_t a, int32_t b) override {
    const int64_t low = std::min(a, b);
    const int64_t span = int64_t{std::max(a, b)} - low + 1;
    return static_cast<int32_t>(low +
                                static_cast<int64_t>(engine_() % static_cast<uint64_t>(span)));
  }

 private:
  std::mt19937 engine_;
};

// The two rules of other tabs that a long game needs between End Turns. The stand-ins below
// swing the economy hard for the golden log, whose lines should change only with the turn.
using SheetOf = std::function<BalanceSheet(const GameplayState&)>;
using ConstructionTick = std::function<void(GameplayState&)>;

// A swinging economy that pushes every resource past its bounds now and then.
inline BalanceSheet StandInSheet(const GameplayState& state) {
  BalanceSheet sheet;
  const int32_t t = state.Turn;
  auto swing = [t](int32_t period, int32_t size) {
    return (t * 7919 % period) - period / 2 + size;
  };
  sheet.PopulationBalance = swing(61, -3);
  sheet.FoodBalance = swing(401, -20);
  sheet.MaterialsProduction = swing(41, 0);
  sheet.MaterialsBonus = -10;
  sheet.MoneyProduction = swing(301, 10);
  sheet.MoneyBonus = -50;
  sheet.HealthBalance = swing(47, 0);
  sheet.EcologyBalance = swing(31, -1);
  sheet.HappinessBalance = swing(53, 1);
  return sheet;
}

// What the construction tick does to the numbers: stocks not below 0, attributes within 0 to
// 100.
inline void StandInConstructionTick(GameplayState& state) {
  for (int i = kMoney; i <= kPopulation; ++i) state.Resource(i) = std::max(0.0, state.Resource(i));
  for (int i = kTechnology; i <= kHappiness; ++i) {
    state.Resource(i) = std::clamp(state.Resource(i), 0.0, 100.0);
  }
}

// The long game runs on the real economy: the balance sheet and the construction tick, run
// three times since a tick brings only one negative stock back to 0.
inline const SheetOf kSheetOf = ComputeBalanceSheet;
inline const ConstructionTick kConstructionTick = [](GameplayState& state) {
  ConstructionButtons buttons;
  for (int tick = 0; tick < 3; ++tick) DeriveBuildingAttributes(state, buttons);
};

// Opponents that drift beyond their bounds (Timer4 brings them back), send a message now and
// then and announce invasions two turns ahead.
inline void StandInOpponents(GameWide& game, GameplayState& state, Chance& chance) {
  for (int k = 1; k <= kOpponentSlots; ++k) {
    IA_Player& ia = *game.IaSlot(k);
    if (ia.Playing != 1) continue;
    ia.Points = static_cast<int16_t>(ia.Points + chance.RandomBetween(-40, 45));
    ia.Esteem = static_cast<int16_t>(ia.Esteem + chance.RandomBetween(-6, 6));
    if (chance.RandomBetween(0, 9) == 0) {
      AddEventMessage(state, 9, ia.RealmlingName + " claims a tribute", kEventLabelReceived,
                      ia.RealmlingName, "1");
    }
    if (ia.InvasionAnnounced == 0 && chance.RandomBetween(0, 14) == 0) {
      ia.InvasionAnnounced = 1;
      ia.InvasionTurn = state.Turn + 2;
      AddEventMessage(state, 13, ia.RealmlingName + " it's about to invade!", kEventLabelReceived,
                      ia.RealmlingName, "0");
    }
  }
}

// What the points timer leaves in PlayerPoints: the six attributes summed.
inline int32_t StandInPoints(const GameplayState& state) {
  double sum = 0;
  for (int i = kTechnology; i <= kHappiness; ++i) sum += state.Resource(i);
  return static_cast<int32_t>(sum);
}

}  // namespace velmora::testing
