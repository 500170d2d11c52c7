#pragma once
// A fresh program folder for one test, removed afterwards.
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace velmora::testing {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return path_; }
  std::string File(const std::string& relative) const { return path_ + "/" + relative; }
  // Writes bytes to a file under the folder, creating its folders.
  void Write(const std::string& relative, const std::string& content) const;
  std::string Read(const std::string& relative) const;

 private:
  std::string path_;
};

// The whole content of the file at `path`; nothing when it cannot be opened.
std::optional<std::string> FileContent(const std::string& path);

}  // namespace velmora::testing
