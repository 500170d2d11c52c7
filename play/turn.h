#pragma once
// End Turn: the one action that moves a game forward, and the two game-window timers that
// belong to the turn (the opponents' clamps and the game clock with the End Turn caption).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "play/balance_sheet.h"
#include "play/game_context.h"
#include "play/gameplay_state.h"

namespace velmora {

// What End Turn runs that lives elsewhere. A missing hook does nothing.
struct TurnHooks {
  // The opponents' own turn, run while Turn still holds the turn being ended.
  std::function<void()> processIADiplomacy;
};

// How an End Turn click left the game: going on, or ended by the result screen, when the one
// who clicked closes the game window once the click has returned.
enum class TurnEnd { GameGoesOn, GameOver };

// The whole click of Endturn_btn. `lastSheet` is the balance sheet as its timer last left it.
// Once the result screen has left the game, End Turn touches neither `state` nor `lastSheet`
// again and says GameOver.
TurnEnd EndTurn(GameplayState& state, const BalanceSheet& lastSheet, GameContext& context,
                const TurnHooks& hooks = {});

// The four rules of a turn: balance, opponents, victory, scoreboard. False when a rule failed
// and the rest of them was abandoned.
bool ProcessTurn(GameplayState& state, const BalanceSheet& lastSheet, GameContext& context,
                 const TurnHooks& hooks = {});

// Adds the sheet's totals to the resources, then rolls, starts and ends the three conditions.
// False when a resource is no number or a sum leaves the 32-bit range; the resources written
// before that keep their new values.
bool ApplyTurnBalance(GameplayState& state, const BalanceSheet& sheet, Chance& chance);

// Shows the result screen when the game's victory holds.
void CheckVictory(GameplayState& state, GameContext& context);

inline constexpr std::string_view kVictory = "Victory";
inline constexpr std::string_view kDefeat = "Defeat";
inline constexpr std::string_view kVictoryLine = "You won the game!";
inline constexpr std::string_view kDefeatLine = "You were defeated...";

// The result screen's line and picture for "Victory" or "Defeat"; another text changes neither.
void ChooseGameResult(GameResultChoice& result, std::string_view text);
// Chooses the result, then runs the result screen modally and returns once it has closed.
void ShowGameResult(GameplayState& state, GameContext& context, std::string_view text);

// Timer4: every slot's esteem back within 0 to 100 and its points within 0 to 600.
void Timer4(GameWide& game);

// Timer5: one tenth of a second more on the game clock and its text.
void Timer5(GameplayState& state);
// "hh:mm:ss:tt" for a count of tenths of a second; hours wrap at 24.
std::string ClockTextOf(int32_t tenths);
// The caption of Endturn_btn: "End Turn (n) ", blank included.
std::string EndTurnCaption(int32_t turn);

// One row of the three conditions' table.
struct ConditionKind {
  int Attribute;  // ResourceIndex
  std::string_view Condition;
  int16_t MessageId;
  std::string_view Title;
};
inline constexpr ConditionKind kConditionKinds[3] = {
    {kHealth, kConditionDiseased, 1, "A disease has been declared"},
    {kEcology, kConditionTainted, 2, "The realmling is in a tainted condition"},
    {kHappiness, kConditionRevolted, 3, "Population starts to revolt"}};

}  // namespace velmora
