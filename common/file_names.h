#pragma once
// Names of the player's files: which names can stand as a file in a data folder, the order in
// which the game lists them, and where a named file really is.
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The longest file name, in bytes, that the file systems the game runs on accept.
inline constexpr std::size_t kLongestFileName = 255;

// Whether `name` can stand as a plain file name inside its folder. Refused are exactly: the
// empty name, "." and "..", a path separator ("/", and "\" which is one where key files were
// born), NUL and other control characters, and names longer than the file system allows.
// Everything else is a name a player may choose: dots anywhere ("My game...", "Inc."), blanks,
// letters of any script. Profiles, realmling files, the pictures they name and language files
// all go through this one rule.
bool IsPlainFileName(std::string_view name);

// The order in which the game lists file names: by name as a player reads them, regardless of
// letter case ("A.prfl", "a2.prfl", "b.prfl"); names equal but for case keep a fixed order.
bool NameOrderLess(std::string_view a, std::string_view b);

// Puts `names` in NameOrderLess's order, taking each name apart once: for long listings.
void SortByName(std::vector<std::string>& names);

// The path of the regular file `name` in `folder`, or empty when the name is not plain, the file
// is missing or is no regular file (a folder, a named pipe, a device), or it leads through a
// symbolic link to a place outside `folder`.
std::string RegularFileInFolder(const std::string& folder, std::string_view name);

// The path of `name` in `folder` for a picture that is found by its name and may still be
// missing (a view then draws a stand-in): empty when the name is not plain, or when something
// of that name is there that RegularFileInFolder refuses (a pipe, a folder, a link elsewhere).
std::string PictureFileInFolder(const std::string& folder, std::string_view name);

}  // namespace velmora
