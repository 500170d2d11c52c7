#pragma once
// The battle window Battle_Simulator: the player's army at home against a force drawn from the
// invading opponent's strength, the player's chance, and one roll of the dice that names the
// winner. The battle is a show: only the opponent's invasion flag is written back.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "common/chance.h"
#include "common/codes.h"
#include "common/data_folder.h"
#include "common/game_wide.h"
#include "play/gameplay_state.h"

namespace velmora {

inline constexpr int kBattleUnitKinds = 4;  // in UnitKind order

// What one unit brings to a battle, the same for both sides.
struct BattleUnitValues {
  int32_t AttackMin = 0;
  int32_t AttackMax = 0;
  int32_t Defense = 0;
};
inline constexpr std::array<BattleUnitValues, kBattleUnitKinds> kBattleUnits = {{
    {1, 4, 2},  // Military Squad
    {2, 6, 2},  // Marines Squad
    {2, 8, 6},  // Fortress
    {4, 9, 4},  // War Aircraft
}};

// The most units an opponent can bring: a hand-made realmling file may claim billions, which
// would take minutes to draw one by one and overflow the totals.
inline constexpr int32_t kMaxEnemyForce = 100000;

inline constexpr std::string_view kBattleCaption = "Battle";
inline constexpr std::string_view kPlayerHeading = "Player";  // Label5(0) before the battle
inline constexpr std::string_view kEnemyHeading = "Enemy";    // Label5(3) before the battle
inline constexpr std::string_view kChanceCaption = "Defeat enemy units chance:";
// Where Victory_lbl stands, in twips from the top: before the roll and once it names a winner.
inline constexpr int kVictoryTop = 3120;
inline constexpr int kVictoryTopAfterRoll = 3240;

// One side of the battlefield as the window shows it.
struct BattleSide {
  std::string RealmlingName;                      // *_Realmling_lbl
  std::string Heading;                            // Label5(0) or Label5(3): the player's name
  std::string Flag;                               // *_Flag_img: a picture reference, empty for none
  std::array<int32_t, kBattleUnitKinds> Count{};  // *_<Kind>_Amount_txt
  int32_t AttackMin = 0;
  int32_t AttackMax = 0;
  int32_t Defense = 0;
  std::string AttackTotal;   // *_Attack_Total_txt: "min/max", then the roll
  std::string DefenseTotal;  // *_Defense_Total_txt
};

enum class BattleWinner { None, Player, Enemy };

class BattleModel {
 public:
  // `state` is the game window's game, read only; `game.InvadingIA` names the invading slot.
  BattleModel(GameWide& game, const GameplayState& state, Chance& chance, const DataFolder& folder);

  // The window's Load once its system menu is trimmed: PrepareBattle, ShowVictoryChance, then
  // the opponent may announce another invasion later.
  void Load();
  void PrepareBattle();
  void ShowVictoryChance();
  void ClickDice();    // "Generate attack!": ResolveBattle
  void ClickReturn();  // "Return to game": the window closes

  // What the view shows.
  std::string caption = std::string(kBattleCaption);
  BattleSide player;
  BattleSide enemy;
  int32_t winningChance = 0;  // WinningChance_bar, 0 to 100
  bool winningChanceVisible = true;
  std::string victoryText = std::string(kChanceCaption);  // Victory_lbl
  int victoryTop = kVictoryTop;
  bool victoryBold = false;
  bool diceEnabled = true;
  bool returnEnabled = false;
  int32_t playerRoll = 0;
  int32_t enemyRoll = 0;
  BattleWinner winner = BattleWinner::None;
  bool closed = false;
  std::function<void()> closeWindow;  // set by the view

  // The attack range and defence boxes of a kind: "1/4" and "2" for a Military Squad.
  static std::string AttackRangeText(int kind);
  static std::string DefenseText(int kind);
  // The share of the attack values from `attackMin` to `attackMax` that reach `defense`, in
  // whole percent rounded down; 0 for an empty range.
  static int32_t VictoryChance(int32_t attackMin, int32_t attackMax, int32_t defense);
  // The opponent wins only when its roll reaches the player's defence and the player's roll
  // falls short of the opponent's; the defender keeps every other outcome.
  static BattleWinner Winner(int32_t playerRoll, int32_t playerDefense, int32_t enemyRoll,
                             int32_t enemyDefense);

 private:
  // The invading slot; an empty record when InvadingIA names no slot.
  const IA_Player& Invader() const;
  std::string FlagOf(int id, const std::string& realmlingName) const;

  GameWide& game_;
  const GameplayState& state_;
  Chance& chance_;
  const DataFolder& folder_;
  IA_Player noInvader_;
};

}  // namespace velmora
