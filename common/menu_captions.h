#pragma once
// The main menu's captions as built in: the menu shows them when no language file changes them,
// and the language writer offers them for translation.
#include <array>
#include <string_view>

namespace velmora {

// The nine captions a language file may change, in the order they are read.
inline constexpr std::array<std::string_view, 9> kMenuCaptionKeys = {
    "NewGame_btn",  "LoadGame_btn", "Options_btn",       "VelmCreator_btn",  "CreditsAndHelp_btn",
    "QuitVelm_btn", "LoadGame_frm", "LoadGame_Back_btn", "LoadGame_Load_btn"};
inline constexpr std::array<std::string_view, 9> kMenuBuiltInCaptions = {
    "New Game",  "Load Game", "Options", "Velm Creator \xC2\xA9", "Credits and Help", "Quit Velm",
    "Load Game", "Back",      "Load"};

inline constexpr std::string_view kDonationText = "Please, help us by DONATING";
inline constexpr std::string_view kMakerNotice = "Made by the Velmora team \xC2\xB7 2026";

}  // namespace velmora
