/*
 * Builds paths under a data folder whose root is kept without trailing slashes, and makes its
 * subfolders when they are missing. FolderListing reads a directory once into a name-sorted list.
 * Files filters that list by extension and by file type, and RegularFile looks one name up in it
 * by binary search. ListedFileName finds a file by stem and extension, allowing the extension's
 * case to differ. The realmling helpers turn what it finds into full paths.
 */
#include "common/data_folder.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace velmora {

// Trailing slashes go so Path joins with one; "/data//" becomes "/data", while "/" alone stays.
DataFolder::DataFolder(std::string root) : root_(std::move(root)) {
  while (root_.size() > 1 && root_.back() == '/') root_.pop_back();
}

std::string DataFolder::Path(std::string_view relative) const {
  return root_ + "/" + std::string(relative);
}

void DataFolder::CreateDataFolders() const {
  namespace fs = std::filesystem;
  for (std::string_view name : kDataFolderNames) {
    std::error_code error;
    fs::path folder = Path(name);
    // symlink_status does not follow links, so any existing entry, even a dangling link, is left
    // alone; failures go to error and are not reported.
    if (fs::exists(fs::symlink_status(folder, error))) continue;
    fs::create_directory(folder, error);
  }
}

// Compares the name's tail to the extension ignoring ASCII case, so "Realm.DAT" ends in ".dat".
bool HasExtension(std::string_view name, std::string_view extension) {
  if (name.size() < extension.size()) return false;
  const std::string_view tail = name.substr(name.size() - extension.size());
  return std::equal(tail.begin(), tail.end(), extension.begin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  });
}

std::vector<std::string> ListFiles(const std::string& folder, std::string_view extension) {
  return FolderListing(folder).Files(extension);
}

FolderListing::FolderListing(std::string folder) : folder_(std::move(folder)) {
  DIR* dir = opendir(folder_.c_str());
  // An unreadable folder leaves an empty listing.
  if (dir == nullptr) return;
  while (const dirent* entry = readdir(dir)) {
    const std::string_view name(entry->d_name);
    if (name == "." || name == "..") continue;
    // Names are packed into one string and entries keep offsets rather than views, because
    // appending can move names_ and would leave earlier views dangling.
    entries_.push_back({names_.size(), name.size(), entry->d_type});
    names_ += name;
  }
  closedir(dir);
  // Byte order, the same comparison RegularFile's binary search relies on.
  std::sort(entries_.begin(), entries_.end(),
            [this](const Entry& a, const Entry& b) { return NameOf(a) < NameOf(b); });
}

std::string_view FolderListing::NameOf(const Entry& entry) const {
  return std::string_view(names_).substr(entry.offset, entry.length);
}

std::vector<std::string> FolderListing::Files(std::string_view extension) const {
  std::vector<std::string> names;
  for (const Entry& entry : entries_) {
    const std::string_view name = NameOf(entry);
    if (!HasExtension(name, extension) || !IsPlainFileName(name)) continue;
    if (entry.type != DT_REG) {
      // A link counts by what it leads to, and an entry the listing cannot tell by what it is.
      struct stat info {};
      // stat follows links; any other type, or a failed stat, drops the name.
      if ((entry.type != DT_LNK && entry.type != DT_UNKNOWN) ||
          stat((folder_ + "/" + std::string(name)).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        continue;
      }
    }
    names.emplace_back(name);
  }
  SortByName(names);
  return names;
}

std::string FolderListing::RegularFile(std::string_view name) const {
  if (!IsPlainFileName(name)) return {};
  auto found = std::lower_bound(
      entries_.begin(), entries_.end(), name,
      [this](const Entry& entry, std::string_view wanted) { return NameOf(entry) < wanted; });
  if (found == entries_.end() || NameOf(*found) != name) return {};
  if (found->type == DT_REG) return folder_ + "/" + std::string(name);
  // Links and entries of unknown type are left to RegularFileInFolder.
  return RegularFileInFolder(folder_, name);
}

std::string ListedFileName(const std::string& folder, std::string_view stem,
                           std::string_view extension) {
  namespace fs = std::filesystem;
  std::string exact = std::string(stem) + std::string(extension);
  if (!IsPlainFileName(exact)) return {};
  // The name as it is written is the usual case and needs one look.
  struct stat info {};
  if (stat((folder + "/" + exact).c_str(), &info) == 0 && S_ISREG(info.st_mode)) return exact;
  std::vector<std::string> others;
  std::error_code error;
  fs::directory_iterator it(folder, error);
  // An unreadable folder falls back to the exact name.
  if (error) return exact;
  for (const auto& entry : it) {
    std::error_code entryError;
    if (!entry.is_regular_file(entryError)) continue;
    std::string name = entry.path().filename().string();
    // Only the extension's case may differ: the stem is compared exactly and lengths must match,
    // so for stem "Realm1" the name "Realm1.DAT" qualifies but "realm1.dat" does not.
    if (name.size() == exact.size() && name.compare(0, stem.size(), stem) == 0 &&
        HasExtension(name, extension) && IsPlainFileName(name)) {
      others.push_back(std::move(name));
    }
  }
  // With no near match, the exact name is returned even though no such file was found.
  if (others.empty()) return exact;
  SortByName(others);
  return others.front();
}

std::string RealmlingKeyFile(const DataFolder& folder, std::string_view name) {
  const std::string realmlings = folder.Realmlings();
  const std::string file = ListedFileName(realmlings, name, ".dat");
  // Empty only when the name is rejected as a plain file name; otherwise a full path.
  return file.empty() ? file : realmlings + "/" + file;
}

std::string RealmlingMarkerFile(const DataFolder& folder, std::string_view name) {
  const std::string realmlings = folder.Realmlings();
  const std::string file = ListedFileName(realmlings, name, "_transparent.gif");
  return file.empty() ? file : PictureFileInFolder(realmlings, file);
}

}  // namespace velmora
