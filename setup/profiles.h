#pragma once
// Game profiles: the setup choices stored under a name in profiles/<name>.prfl.
#include <optional>
#include <string>
#include <string_view>

#include "common/data_folder.h"
#include "common/file_io.h"

namespace velmora {

class SelectrealmlingModel;

inline constexpr std::string_view kProfilePrompt =
    "Choose a name in order to save the current game options as a game profile.";
inline constexpr std::string_view kProfileTitle = "Create game profile";

// The file of a profile list entry; empty when the entry cannot name a file inside the
// profiles folder (a path separator, "..", a character file systems refuse).
std::string ProfilePath(const DataFolder& folder, const std::string& entry);

// Stores the window's choices: the five head keys, then the four keys of each existing row, in
// one write of the file. Says what went wrong when it could not be written.
WriteOutcome WriteGameProfile(const SelectrealmlingModel& model, const std::string& path);

// Applies a profile (its 33 keys, from one reading of the file); a missing file or key gives the
// defaults, a value that cannot be applied leaves its step without effect. An empty path reads as a
// missing file.
void ReadGameProfile(SelectrealmlingModel& model, const std::string& path);

// "True" or "False" in any letter case, or a number (0 false, any other true).
std::optional<bool> ReadTruth(std::string_view text);

}  // namespace velmora
