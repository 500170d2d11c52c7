#pragma once
// The outside links of the game, in one place, and the check that guards every link opened.
#include <string_view>

namespace velmora {

struct OutsideLinks {
  std::string_view ForumLink = "https://github.com/topics/strategy-game";
  std::string_view DonationLink = "https://www.gnu.org/philosophy/free-sw.html";
  std::string_view MenuAdLink = "https://www.naturalearthdata.com/";
  std::string_view CreditsAdLink = "https://game-icons.net/";
};

inline constexpr OutsideLinks kOutsideLinks{};

// Only http and https addresses are ever handed to the browser: a link from a player-made
// file could otherwise name a local program or file.
bool IsWebAddress(std::string_view link);

}  // namespace velmora
