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

// The Enabled state of Recruit_btn(0) ... Recruit_btn(3); enabled, as designed, until the first
// check.
using RecruitButtons = std::array<bool, kUnitKindCount>;
inline constexpr RecruitButtons kRecruitButtonsAtStart = {true, true, true, true};

// The 50 ms check: a kind can be recruited while Materials and Population cover its costs.
RecruitButtons RecruitAvailability(const GameplayState& state);

// Pays the costs of kind `kind` (0 to 3) and adds one unit waiting at the player's realmling.
// The Enabled state of the button is the only guard. Any other kind does nothing.
void Recruit(GameplayState& state, int kind);

}  // namespace velmora
