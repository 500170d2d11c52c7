#pragma once
// The outside links of the game, in one place, and the check that guards every link opened.
#include <optional>
#include <string>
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
// file could otherwise name a local program or file. Whether `link` is such an address, with
// its scheme written.
bool IsWebAddress(std::string_view link);

// The address to open for a link as a player typed it: an http or https link as it stands, a
// link typed without a scheme ("www.example.org/atlantis") as https:// followed by the link.
// Nothing for a link with any other scheme, or for text that is no link ("None", "").
std::optional<std::string> WebAddressOf(std::string_view link);

}  // namespace velmora
