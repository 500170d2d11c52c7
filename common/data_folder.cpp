#include "common/data_folder.h"

#include <algorithm>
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
    if (name.size() < extension.size()) continue;
    std::string tail = name.substr(name.size() - extension.size());
    std::string wanted(extension);
    auto lower = [](std::string s) {
      std::transform(s.begin(), s.end(), s.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      return s;
    };
    if (lower(tail) == lower(wanted) && IsPlainFileName(name)) names.push_back(name);
  }
  SortByName(names);
  return names;
}

}  // namespace velmora
