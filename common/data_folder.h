#pragma once
// The program's folder and the data folders beside the program.
#include <string>
#include <string_view>
#include <vector>

#include "common/file_names.h"

namespace velmora {

class DataFolder {
 public:
  explicit DataFolder(std::string root);

  const std::string& Root() const { return root_; }
  // The program folder followed by a path separator and `relative`.
  std::string Path(std::string_view relative) const;
  std::string ConfigIni() const { return Path("config.ini"); }
  std::string Languages() const { return Path("languages"); }
  std::string Profiles() const { return Path("profiles"); }
  std::string Realmlings() const { return Path("realmlings"); }
  std::string Sound() const { return Path("sound"); }

  // Creates languages, profiles, realmlings, saves and Objects where nothing of that name
  // exists; failures pass silently.
  void CreateDataFolders() const;

 private:
  std::string root_;
};

inline constexpr std::string_view kDataFolderNames[] = {"languages", "profiles", "realmlings",
                                                        "saves", "Objects"};

// Names of the regular files in `folder` whose name ends with `extension` (".lang") and that
// can stand as a plain file name, in the game's name order (NameOrderLess); empty when the folder
// cannot be read.
std::vector<std::string> ListFiles(const std::string& folder, std::string_view extension);

}  // namespace velmora
