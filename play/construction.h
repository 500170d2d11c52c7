#pragma once
// Building and selling, and the construction tick that derives Industry, Technology and Culture
// from the buildings and keeps the other resources in range.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/codes.h"
#include "common/platform.h"
#include "play/gameplay_state.h"

namespace velmora {

struct BuildingInfo {
  int32_t Price = 0;               // Money
  int32_t TechnologyRequired = 0;  // a threshold, never spent
  int32_t IndustryRequired = 0;    // a threshold, never spent
};
// By BuildingKind; captions in kBuildingNames, names in the sell question in kBuildingSellNames.
inline constexpr std::array<BuildingInfo, kBuildingCount> kBuildingTable = {{
    {325, 0, 0},     // Farm
    {600, 5, 10},    // Hospital
    {850, 15, 30},   // University
    {1000, 15, 30},  // State Residence
    {500, 0, 0},     // Factory
    {675, 10, 20},   // Laboratory
}};

inline constexpr std::string_view kBuildCaption = "Build";
inline constexpr std::string_view kSellTitle = "Sell a building";

bool ValidBuildingKind(int kind);
// "Sell (+ $162.5)": half the price, as the refund.
std::string SellCaption(int kind);
// "Are you sure you want to sell Museum?"
std::string SellQuestion(int kind);

// The Enabled state of Build_btn(kind) and Sell_btn(kind). Buttons start enabled, as designed,
// until the first tick.
struct ConstructionButtons {
  std::array<bool, kBuildingCount> Build = {true, true, true, true, true, true};
  std::array<bool, kBuildingCount> Sell = {true, true, true, true, true, true};
  bool operator==(const ConstructionButtons&) const = default;
};

// The construction tick: derived attributes, clamps, one negative stock set to 0 per tick, and
// the twelve Enabled states.
void DeriveBuildingAttributes(GameplayState& state, ConstructionButtons& buttons);

// Pays the price and adds one building. The Enabled state of the button is the only guard.
void BuildBuilding(GameplayState& state, ConstructionButtons& buttons, int kind);

// Asks first; on Yes refunds half the price and takes one building away. True when sold.
bool SellBuilding(GameplayState& state, ConstructionButtons& buttons, int kind, Platform& platform);

}  // namespace velmora
