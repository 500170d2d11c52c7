/*
 * Draws up a battle from the game state: the player's force from units waiting at home, the
 * opponent's drawn at random from the invader's strength, both sides' totals, the player's chance,
 * then one dice roll naming the winner. Load runs PrepareBattle then ShowVictoryChance, which
 * reads its totals, and clears the invader's announcement. ClickDice works once and enables
 * ClickReturn.
 */
#include "play/battle_model.h"

#include <algorithm>
#include <limits>

#include "common/picture_refs.h"

namespace velmora {

namespace {

// Indices into the kind tables; 2, the Fortress, is never drawn for the opponent.
constexpr int kMilitarySquad = 0;
constexpr int kMarinesSquad = 1;
constexpr int kWarAircraft = 3;
constexpr std::string_view kWaiting = "Waiting";

// Clamps instead of wrapping: 3000000000 becomes 2147483647.
int32_t Saturate(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// The three sums of a side. Counted in 64 bits: a side's totals never wrap around.
void AddUp(BattleSide& side) {
  int64_t attackMin = 0;
  int64_t attackMax = 0;
  int64_t defense = 0;
  for (int kind = 0; kind < kBattleUnitKinds; ++kind) {
    const int64_t count = side.Count[static_cast<std::size_t>(kind)];
    const BattleUnitValues& unit = kBattleUnits[static_cast<std::size_t>(kind)];
    attackMin += count * unit.AttackMin;
    attackMax += count * unit.AttackMax;
    defense += count * unit.Defense;
  }
  side.AttackMin = Saturate(attackMin);
  side.AttackMax = Saturate(attackMax);
  side.Defense = Saturate(defense);
  // Two Military Squads and one War Aircraft give "6/17" and defence "8".
  side.AttackTotal = std::to_string(side.AttackMin) + "/" + std::to_string(side.AttackMax);
  side.DefenseTotal = std::to_string(side.Defense);
}

// The kind whose name matches exactly, or -1, which PrepareBattle skips.
int KindOf(const std::string& name) {
  for (int kind = 0; kind < kBattleUnitKinds; ++kind) {
    if (kUnitKindNames[static_cast<std::size_t>(kind)] == name) return kind;
  }
  return -1;
}

}  // namespace

BattleModel::BattleModel(GameWide& game, const GameplayState& state, Chance& chance,
                         const DataFolder& folder)
    : game_(game), state_(state), chance_(chance), folder_(folder) {}

const IA_Player& BattleModel::Invader() const {
  const IA_Player* slot = game_.IaSlot(game_.InvadingIA);
  // The empty record keeps the caption and enemy side buildable when no slot is invading.
  return slot != nullptr ? *slot : noInvader_;
}

std::string BattleModel::AttackRangeText(int kind) {
  const BattleUnitValues& unit = kBattleUnits[static_cast<std::size_t>(kind)];
  return std::to_string(unit.AttackMin) + "/" + std::to_string(unit.AttackMax);
}

std::string BattleModel::DefenseText(int kind) {
  return std::to_string(kBattleUnits[static_cast<std::size_t>(kind)].Defense);
}

int32_t BattleModel::VictoryChance(int32_t attackMin, int32_t attackMax, int32_t defense) {
  const int64_t values = int64_t{attackMax} - attackMin + 1;
  if (values <= 0) return 0;
  // Attack 6 to 17 against defence 8: 12 values, 10 of them reach 8, so 100 x 10 / 12 = 83.
  // Against defence 3, reaching clamps to 12, giving 100.
  const int64_t reaching = std::clamp<int64_t>(int64_t{attackMax} - defense + 1, 0, values);
  return static_cast<int32_t>(100 * reaching / values);
}

BattleWinner BattleModel::Winner(int32_t playerRoll, int32_t playerDefense, int32_t enemyRoll,
                                 int32_t enemyDefense) {
  const bool enemyReaches = enemyRoll >= playerDefense;
  const bool playerReaches = playerRoll >= enemyDefense;
  // Both reaching, or neither, goes to the player.
  return enemyReaches && !playerReaches ? BattleWinner::Enemy : BattleWinner::Player;
}

// The realmling's marker picture: a built-in one by its number, a realmling file's own as its
// marker on the map names it, else as the realmlings folder holds it under the realmling's name.
std::string BattleModel::FlagOf(int id, const std::string& realmlingName) const {
  if (IsBuiltinRealmling(id)) return MarkerRef(id);
  if (id < 1) return {};
  // The first marker with this id and a picture wins.
  for (const MapMarker& marker : state_.Markers) {
    if (marker.RealmlingID == id && !marker.PicturePath.empty()) return marker.PicturePath;
  }
  // The name comes from a file: it may only name a file inside the realmlings folder.
  return RealmlingMarkerFile(folder_, realmlingName);
}

void BattleModel::Load() {
  PrepareBattle();
  ShowVictoryChance();
  // Written only after the battle is drawn up, and only when the slot exists.
  if (IA_Player* slot = game_.IaSlot(game_.InvadingIA)) slot->InvasionAnnounced = 0;
}

void BattleModel::PrepareBattle() {
  const IA_Player& invader = Invader();
  // 1. The caption.
  caption = "Battle with " + invader.RealmlingName + ", taking place in " + invader.InvasionTarget +
            ", turn " + std::to_string(invader.InvasionTurn);

  // 2 and 3. The two sides' names and flags. Without a scoreboard the heading keeps its design.
  player = BattleSide{};
  player.RealmlingName = state_.PlayerRealmlingName;
  player.Heading = state_.Scoreboard.empty() ? std::string(kPlayerHeading)
                                             : state_.Scoreboard.front().PlayerName;
  player.Flag = FlagOf(game_.PlayerInfo.RealmlingID, state_.PlayerRealmlingName);
  // Resetting each side means a repeated PrepareBattle never adds onto old counts.
  enemy = BattleSide{};
  enemy.RealmlingName = invader.RealmlingName;
  enemy.Heading = invader.PlayerName;
  enemy.Flag = FlagOf(invader.RealmlingID, invader.RealmlingName);

  // 4. The player's force: the units waiting at home.
  for (const UnitRow& row : state_.Units) {
    // Only units at the player's realmling in the Waiting state count; units elsewhere or in any
    // other state are left out.
    if (row.Location != state_.PlayerRealmlingName || row.State != kWaiting) continue;
    const int kind = KindOf(row.Kind);
    if (kind < 0) continue;
    int32_t& count = player.Count[static_cast<std::size_t>(kind)];
    if (count < std::numeric_limits<int32_t>::max()) ++count;
  }

  // 5. The opponent's force: Military Squads, Marines Squads and War Aircraft, never a Fortress.
  const int32_t units = chance_.RandomBetween(1, std::min(invader.MilitaryUnits, kMaxEnemyForce));
  for (int32_t i = 0; i < units; ++i) {
    // Draws 1, 2 or 3 per unit: Military, Marines, else War Aircraft; the force is capped at
    // kMaxEnemyForce, so these counts cannot overflow.
    switch (chance_.RandomBetween(1, 3)) {
      case 1:
        ++enemy.Count[kMilitarySquad];
        break;
      case 2:
        ++enemy.Count[kMarinesSquad];
        break;
      default:
        ++enemy.Count[kWarAircraft];
        break;
    }
  }

  // 6 and 7. The per-kind boxes are fixed texts; the totals.
  AddUp(player);
  AddUp(enemy);
}

void BattleModel::ShowVictoryChance() {
  // Only the player's attack range against the opponent's defence; the opponent's attack plays no
  // part.
  winningChance = VictoryChance(player.AttackMin, player.AttackMax, enemy.Defense);
  victoryText = std::string(kChanceCaption) + " " + std::to_string(winningChance) + "%";
}

void BattleModel::ClickDice() {
  if (!diceEnabled) return;
  // Each roll is drawn over its side's attack range; a side with no units has range 0 to 0.
  playerRoll = chance_.RandomBetween(player.AttackMin, player.AttackMax);
  enemyRoll = chance_.RandomBetween(enemy.AttackMin, enemy.AttackMax);
  player.AttackTotal = std::to_string(playerRoll);
  enemy.AttackTotal = std::to_string(enemyRoll);
  winner = Winner(playerRoll, player.Defense, enemyRoll, enemy.Defense);
  victoryText =
      (winner == BattleWinner::Enemy ? enemy.Heading : player.Heading) + " won the battle.";
  // One roll only: dice off, return on, the chance bar hidden and the label moved down and made
  // bold.
  diceEnabled = false;
  returnEnabled = true;
  winningChanceVisible = false;
  victoryTop = kVictoryTopAfterRoll;
  victoryBold = true;
}

void BattleModel::ClickReturn() {
  if (!returnEnabled) return;
  // Marked closed even when no view has set closeWindow.
  closed = true;
  if (closeWindow) closeWindow();
}

}  // namespace velmora
