#pragma once
// The records that live for the whole run: the seven computer opponents, the human player and
// the game-wide choices. One object, owned by the application and passed to whoever needs it.
#include <array>
#include <cstdint>
#include <string>

namespace velmora {

struct IA_Player {
  int16_t RealmlingID = 0;
  std::string RealmlingName;
  std::string PlayerName;
  std::string Region;
  int16_t Points = 0;
  int16_t Esteem = 0;
  std::string Alliance;
  int32_t ImportAmount = 0;
  int16_t ImportResource = 0;
  int32_t ExportAmount = 0;
  int16_t ExportResource = 0;
  int16_t Trading = 0;
  std::string TradeBloc;
  std::string Website;
  int32_t MilitaryUnits = 0;
  int16_t Playing = 0;
  int16_t Recognized = 0;
  int16_t InvasionAnnounced = 0;
  int32_t InvasionTurn = 0;
  std::string InvasionTarget;
};

struct PlayerInfoRecord {
  int16_t RealmlingID = 0;
  std::string PlayerName;
  std::string Region;
  std::string TradeBloc;
};

inline constexpr int kOpponentSlots = 7;
inline constexpr int kCounselorMessageCount = 50;

struct GameWide {
  // Slots 1 to 7; an access outside that range is refused by IaSlot.
  std::array<IA_Player, kOpponentSlots + 1> IA{};
  PlayerInfoRecord PlayerInfo;
  int16_t VictoryType = 0;
  int16_t IADifficulty = 0;
  int16_t InvadingIA = 0;
  int16_t GameInProgress = 0;
  // Entries 1 to 50; entry 0 is unused.
  std::array<std::string, kCounselorMessageCount + 1> CounselorMessages{};
  std::string LanguageFile = "English.lang";

  static bool ValidSlot(int slot) { return slot >= 1 && slot <= kOpponentSlots; }
  IA_Player* IaSlot(int slot) {
    return ValidSlot(slot) ? &IA[static_cast<std::size_t>(slot)] : nullptr;
  }
  const IA_Player* IaSlot(int slot) const {
    return ValidSlot(slot) ? &IA[static_cast<std::size_t>(slot)] : nullptr;
  }
  // A new game begins from empty records.
  void ClearForNewGame() {
    for (auto& slot : IA) slot = IA_Player{};
    PlayerInfo = PlayerInfoRecord{};
  }
};

}  // namespace velmora
