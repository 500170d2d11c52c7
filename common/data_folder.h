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

// Whether `name` ends with `extension` as the listings see it: regardless of the letter case of
// the extension ("Upper.DAT" is a ".dat" file, as it is where realmling files were born).
bool HasExtension(std::string_view name, std::string_view extension);

// Names of the regular files in `folder` whose name ends with `extension` (".lang") and that
// can stand as a plain file name, in the game's name order (NameOrderLess); empty when the folder
// cannot be read.
std::vector<std::string> ListFiles(const std::string& folder, std::string_view extension);

// One reading of a folder, for the many look-ups of a big one: what each entry is, as far as the
// listing tells it without a look at the file itself.
class FolderListing {
 public:
  // Empty when the folder cannot be read.
  explicit FolderListing(std::string folder);

  // As ListFiles gives them.
  std::vector<std::string> Files(std::string_view extension) const;
  // As RegularFileInFolder gives it: an entry the listing calls a regular file needs no further
  // look; a link, or one the listing cannot tell, is looked at as that does.
  std::string RegularFile(std::string_view name) const;

 private:
  struct Entry {
    std::size_t offset;
    std::size_t length;
    unsigned char type;  // as readdir tells it
  };
  std::string_view NameOf(const Entry& entry) const;
  std::string folder_;
  std::string names_;
  std::vector<Entry> entries_;  // in byte order of their names
};

// The name of the file that `stem` followed by `extension` names in `folder`, by the rule the
// listings use, so that a file the listing shows is found again by its realmling's name: that
// name itself when a regular file has it, else a listed file with the same stem and the extension
// in other letters ("Upper.DAT" for "Upper" and ".dat"; the first in name order when there are
// several), else that name itself (a file still to be made, or missing). Empty when the name
// cannot stand as a plain file name.
std::string ListedFileName(const std::string& folder, std::string_view stem,
                           std::string_view extension);

// A realmling's files in the realmlings folder, found by its name as the listing finds them
// (ListedFileName): the path of its key file, and the path of its marker picture for a view to
// load (a missing one draws a stand-in). Empty when the name cannot name a file there, or the
// picture's name is held by something that is no regular file of the folder.
std::string RealmlingKeyFile(const DataFolder& folder, std::string_view name);
std::string RealmlingMarkerFile(const DataFolder& folder, std::string_view name);

}  // namespace velmora
