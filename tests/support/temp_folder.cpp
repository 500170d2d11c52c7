/*
 * Gives each test its own uniquely named folder under the system temp directory, removed with all
 * its content when the object goes.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace velmora::testing {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "velmora-XXXXXX").string();
  // mkdtemp fills in the XXXXXX of the buffer in place, so pattern then holds the path it made.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code error;
  // Owner rights are added back first so that remove_all can clear a folder a test locked.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, error);
  std::filesystem::remove_all(path_, error);
}

void TempFolder::Write(const std::string& relative, const std::string& content) const {
  std::filesystem::path file = File(relative);
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << content;
}

std::string TempFolder::Read(const std::string& relative) const {
  return FileContent(File(relative)).value_or("");
}

std::optional<std::string> FileContent(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

}  // namespace velmora::testing
