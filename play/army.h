#pragma once
// The Units and Army tab's fixed unit table and what its display shows: the unit count and
// the ceasefire panel.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "play/gameplay_state.h"

namespace velmora {

inline constexpr int kUnitKindCount = 4;

struct UnitKindData {
  std::string_view Name;
  int32_t Materials = 0;
  int32_t Population = 0;
  std::string_view Attack;  // the card's captions
  std::string_view Defense;
};
// "Defense:4" has lost its blank on the War Aircraft card, and is shown as it always was.
inline constexpr std::array<UnitKindData, kUnitKindCount> kUnitKinds = {{
    {"Military Squad", 40, 20, "Attack: 1-4", "Defense: 2"},
    {"Marines Squad", 65, 20, "Attack: 2-6", "Defense: 2"},
    {"Fortress", 90, 35, "Attack: 2-8", "Defense: 6"},
    {"War Aircraft", 110, 30, "Attack: 4-9", "Defense:4"},
}};

// Colours as 0xRRGGBB.
inline constexpr uint32_t kAttackUnavailableColour = 0xFF0000;
inline constexpr uint32_t kAttackAvailableColour = 0x00C000;

struct ArmyDisplay {
  std::string UnitsCount;                         // Units_count_lbl
  std::string CeasefireTurns;                     // Ceasefire_Turns_txt(0)
  std::string AttackCaption;                      // Label1(24)
  uint32_t FrameColour = kAttackAvailableColour;  // border of Shape2(16)
  bool operator==(const ArmyDisplay&) const = default;
};

ArmyDisplay ArmyDisplayFor(const GameplayState& state);

}  // namespace velmora
