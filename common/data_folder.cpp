#include "common/data_folder.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace velmora {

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
    if (fs::exists(fs::symlink_status(folder, error))) continue;
    fs::create_directory(folder, error);
  }
}

bool HasExtension(std::string_view name, std::string_view extension) {
  if (name.size() < extension.size()) return false;
  const std::string_view tail = name.substr(name.size() - extension.size());
  return std::equal(tail.begin(), tail.end(), extension.begin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  });
}

std::vector<std::string> ListFiles(const std::string& folder, std::string_view extension) {
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  std::error_code error;
  fs::directory_iterator it(folder, error);
  if (error) return names;
  for (const auto& entry : it) {
    std::error_code entryError;
    if (!entry.is_regular_file(entryError)) continue;
    std::string name = entry.path().filename().string();
    if (HasExtension(name, extension) && IsPlainFileName(name)) names.push_back(name);
  }
  SortByName(names);
  return names;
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
  if (error) return exact;
  for (const auto& entry : it) {
    std::error_code entryError;
    if (!entry.is_regular_file(entryError)) continue;
    std::string name = entry.path().filename().string();
    if (name.size() == exact.size() && name.compare(0, stem.size(), stem) == 0 &&
        HasExtension(name, extension) && IsPlainFileName(name)) {
      others.push_back(std::move(name));
    }
  }
  if (others.empty()) return exact;
  SortByName(others);
  return others.front();
}

std::string RealmlingKeyFile(const DataFolder& folder, std::string_view name) {
  const std::string realmlings = folder.Realmlings();
  const std::string file = ListedFileName(realmlings, name, ".dat");
  return file.empty() ? file : realmlings + "/" + file;
}

std::string RealmlingMarkerFile(const DataFolder& folder, std::string_view name) {
  const std::string realmlings = folder.Realmlings();
  const std::string file = ListedFileName(realmlings, name, "_transparent.gif");
  return file.empty() ? file : PictureFileInFolder(realmlings, file);
}

}  // namespace velmora
