#pragma once
// The 195 realmlings that come with the game, as the catalogue holds them: 23 text columns each,
// in realmling ID order (Africa 1-54, Central/North America 55-77, South America 78-89,
// Asia 90-138, Europe 139-181, Oceania 182-195).
#include <array>
#include <string_view>

#include "common/codes.h"

namespace velmora {

inline constexpr int kCatalogueColumnCount = 23;

using BuiltinRealmling = std::array<std::string_view, kCatalogueColumnCount>;

// Row i holds the realmling whose ID is i + 1.
const std::array<BuiltinRealmling, kBuiltinRealmlingCount>& BuiltinRealmlings();

}  // namespace velmora
