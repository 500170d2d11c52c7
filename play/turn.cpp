#include "play/turn.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

#include "common/numbers.h"
#include "play/events.h"
#include "play/points.h"

namespace velmora {

namespace {

constexpr int64_t kInt32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();

// A resource read as a whole number; nothing when it is no number or does not fit 32 bits.
std::optional<int64_t> WholeResource(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  double rounded = RoundHalfEven(value);
  if (rounded < static_cast<double>(kInt32Min) || rounded > static_cast<double>(kInt32Max)) {
    return std::nullopt;
  }
  return static_cast<int64_t>(rounded);
}

int32_t TurnsAhead(int32_t turn, int32_t count) {
  return static_cast<int32_t>(std::min<int64_t>(int64_t{turn} + count, kInt32Max));
}

bool GameEnded(const GameContext& context) { return context.game.GameInProgress == 0; }

}  // namespace

bool ApplyTurnBalance(GameplayState& state, const BalanceSheet& sheet, Chance& chance) {
  struct Change {
    int resource;
    int64_t amount;
  };
  const std::array<Change, 7> changes = {{
      {kPopulation, sheet.PopulationBalance},
      {kFood, sheet.FoodBalance},
      {kMaterials, int64_t{sheet.MaterialsProduction} + sheet.MaterialsBonus},
      {kMoney, int64_t{sheet.MoneyProduction} + sheet.MoneyBonus},
      {kHealth, sheet.HealthBalance},
      {kEcology, sheet.EcologyBalance},
      {kHappiness, sheet.HappinessBalance},
  }};

  std::array<int64_t, kResourceCount> old{};
  for (const Change& change : changes) {
    auto value = WholeResource(state.Resource(change.resource));
    if (!value) return false;
    old[static_cast<std::size_t>(change.resource)] = *value;
  }
  // No clamp here: the construction tick brings the attributes back within 0 to 100.
  for (const Change& change : changes) {
    int64_t sum = old[static_cast<std::size_t>(change.resource)] + change.amount;
    if (sum < kInt32Min || sum > kInt32Max) return false;
    state.Resource(change.resource) = static_cast<double>(sum);
  }

  for (const ConditionKind& kind : kConditionKinds) {
    // Every row of the table names an attribute that has a condition.
    StatusState& status = *state.StatusOf(kind.Attribute);
    const int64_t oldValue = old[static_cast<std::size_t>(kind.Attribute)];
    const auto newValue = static_cast<int32_t>(state.Resource(kind.Attribute));
    // A full attribute cannot fall ill this turn; one at 0 or below always does.
    int32_t roll = 3;
    if (oldValue != 100) roll = std::max(0, chance.RandomBetween(0, newValue));
    if (status.IsNormal() && roll <= 2) {
      status.Condition = std::string(kind.Condition);
      status.EndTurn = TurnsAhead(state.Turn, 3);
      AddEventMessage(state, kind.MessageId, kind.Title, kEventLabelReceived, kCounselor, "0");
    }
    // The roll comes first, so a condition cannot start again in the turn it ends.
    if (state.Turn == status.EndTurn && status.Condition == kind.Condition) {
      status.Condition = std::string(kConditionNormal);
    }
  }
  return true;
}

void ChooseGameResult(GameResultChoice& result, std::string_view text) {
  if (text == kVictory) {
    result.ResultLine = std::string(kVictoryLine);
    result.Picture = 1;
  } else if (text == kDefeat) {
    result.ResultLine = std::string(kDefeatLine);
    result.Picture = 2;
  }
}

void ShowGameResult(GameplayState& state, GameContext& context, std::string_view text) {
  ChooseGameResult(state.Result, text);
  // From here on `state` may be gone: "Back to menu" leaves the game.
  context.navigator.RunGameResult();
}

void CheckVictory(GameplayState& state, GameContext& context) {
  const int victoryType = context.game.VictoryType;
  if (victoryType == kConquest || victoryType == kAnyVictory) {
    bool opponentPlays = false;
    for (int k = 1; k <= kOpponentSlots; ++k) opponentPlays |= context.game.IaSlot(k)->Playing == 1;
    if (!opponentPlays) {
      ShowGameResult(state, context, kVictory);
      if (GameEnded(context)) return;
    }
  }
  if ((victoryType == kFullProgress || victoryType == kAnyVictory) &&
      state.PlayerPoints >= kMaxRealmlingPoints) {
    ShowGameResult(state, context, kVictory);
  }
}

bool ProcessTurn(GameplayState& state, const BalanceSheet& lastSheet, GameContext& context,
                 const TurnHooks& hooks) {
  if (!ApplyTurnBalance(state, lastSheet, context.chance)) return false;
  if (GameEnded(context)) return true;
  if (hooks.processIADiplomacy) hooks.processIADiplomacy();
  if (GameEnded(context)) return true;
  CheckVictory(state, context);
  if (GameEnded(context)) return true;
  UpdateScoreboard(state, context.game);
  return true;
}

TurnEnd EndTurn(GameplayState& state, const BalanceSheet& lastSheet, GameContext& context,
                const TurnHooks& hooks) {
  // A failed rule abandons the rest of the turn's rules, and the turn still moves on.
  ProcessTurn(state, lastSheet, context, hooks);
  if (GameEnded(context)) return TurnEnd::GameOver;
  if (state.Turn < kInt32Max) ++state.Turn;
  if (state.CeasefireTurns > 0) --state.CeasefireTurns;
  const int32_t turn = state.Turn;
  for (int k = 1; k <= kOpponentSlots; ++k) {
    if (context.game.IaSlot(k)->InvasionTurn != turn) continue;
    context.game.InvadingIA = static_cast<int16_t>(k);
    context.navigator.RunBattle();
    // A battle that ended the game leaves no further battle to fight.
    if (GameEnded(context)) return TurnEnd::GameOver;
  }
  return TurnEnd::GameGoesOn;
}

void Timer4(GameWide& game) {
  for (int k = 1; k <= kOpponentSlots; ++k) {
    IA_Player& slot = *game.IaSlot(k);
    slot.Esteem = std::clamp<int16_t>(slot.Esteem, 0, 100);
    slot.Points = std::clamp<int16_t>(slot.Points, 0, kMaxRealmlingPoints);
  }
}

std::string ClockTextOf(int32_t tenths) {
  const int32_t t = std::max(0, tenths);
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d:%02d", (t / 36000) % 24, (t / 600) % 60,
                (t / 10) % 60, t % 10);
  return text;
}

void Timer5(GameplayState& state) {
  if (state.Clock.ClockTenths < kInt32Max) ++state.Clock.ClockTenths;
  state.Clock.ClockText = ClockTextOf(state.Clock.ClockTenths);
}

std::string EndTurnCaption(int32_t turn) { return "End Turn (" + std::to_string(turn) + ") "; }

}  // namespace velmora
