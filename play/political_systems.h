#pragma once
// The six political systems as the Political System tab shows them: what imposing each one
// costs, the per-turn bonus boxes of its card, and which card is marked as current.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/codes.h"
#include "play/events.h"
#include "play/gameplay_state.h"

namespace velmora {

inline constexpr int kPoliticalSystemCount = 6;

struct PoliticalCost {
  int32_t Money = 0;       // paid when imposing
  int32_t Technology = 0;  // needed, never paid
};
inline constexpr std::array<PoliticalCost, kPoliticalSystemCount> kPoliticalCosts = {
    {{50, 5}, {50, 10}, {50, 15}, {100, 15}, {100, 20}, {150, 20}}};

// One of the four "Balance of resources per turn" boxes of a card: its resource and its text.
struct PoliticalBonusBox {
  int Resource = 0;  // ResourceIndex
  std::string_view Text;
};
// By system index, the four non-zero bonuses in the order the card shows them.
inline constexpr std::array<std::array<PoliticalBonusBox, 4>, kPoliticalSystemCount>
    kPoliticalBonusBoxes = {{
        {{{kMoney, "125"}, {kPopulation, "-5"}, {kEcology, "-1"}, {kHappiness, "-1"}}},
        {{{kMoney, "50"}, {kMaterials, "20"}, {kHealth, "-1"}, {kHappiness, "-1"}}},
        {{{kMoney, "50"}, {kMaterials, "-20"}, {kHealth, "-1"}, {kFood, "100"}}},
        {{{kMoney, "-50"}, {kMaterials, "-10"}, {kHappiness, "1"}, {kFood, "100"}}},
        {{{kMoney, "-50"}, {kMaterials, "-10"}, {kHealth, "1"}, {kEcology, "1"}}},
        {{{kMaterials, "-15"}, {kHappiness, "-1"}, {kFood, "100"}, {kHealth, "1"}}},
    }};

// Colours as 0xRRGGBB.
inline constexpr uint32_t kPlainCardColour = 0xFFFFC0;    // light yellow
inline constexpr uint32_t kCurrentCardColour = 0xFFFF00;  // yellow

// How one card is marked: its name label, frame and Impose button.
struct PoliticalMark {
  std::string Caption;  // the name, with " (current)" on the current system
  uint32_t Colour = kPlainCardColour;
  int BorderWidth = 1;
  bool Enabled = true;    // the current system cannot be imposed again
  std::string Tag = "0";  // "1" on the current system's button
  bool operator==(const PoliticalMark&) const = default;
};

// The marks of the six cards for the state's current system; none is marked before a game
// starts or when the system is outside the six.
std::array<PoliticalMark, kPoliticalSystemCount> PoliticalMarks(const GameplayState& state);

// The Enabled state of Impose_btn(0) ... Impose_btn(5). They start enabled, as designed; the
// game start's marking disables the current one.
using ImposeButtons = std::array<bool, kPoliticalSystemCount>;
inline constexpr ImposeButtons kImposeButtonsAtStart = {true, true, true, true, true, true};

// The 60 ms check: each other system's button is enabled when Money and Technology, read as
// whole numbers, reach its cost and its threshold. The current system's button stays disabled.
void ImposeAvailability(const GameplayState& state, ImposeButtons& buttons);

inline constexpr int16_t kPoliticalRevoltMessage = 4;
// "The country is now under the Monarchy order."
std::string ImposedOrderTitle(int system);

// Imposes system `system` (0 to 5): marks it current, pays its Money cost, starts a revolt
// that ends at the End Turn of the next turn and tells the counselor's event. The Enabled
// state of the button is the only guard: Money and Technology are not tested again. Any other
// number does nothing.
void ImposeSystem(GameplayState& state, ImposeButtons& buttons, int system);

}  // namespace velmora
