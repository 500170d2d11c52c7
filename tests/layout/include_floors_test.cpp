// The house has floors: common/ at the bottom, ui/ (the Qt platform layer) on it, the window
// rooms above, and the application that wires the windows together on top. A file includes only
// its own floor and those below, and the rules and models in the rooms stand on common/ alone:
// only the views (*_window*) reach the Qt floor. This test reads every source and names each
// include that runs back up the house, so the shape cannot drift unnoticed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

const std::map<std::string, int>& Floors() {
  static const std::map<std::string, int> floors = {
      {"common", 0}, {"ui", 1},      {"frontend", 2}, {"setup", 2},
      {"play", 2},   {"creator", 2}, {"app", 3},
  };
  return floors;
}

bool IsView(const fs::path& file) {
  return file.filename().string().find("_window") != std::string::npos;
}

// Rooms on one floor may read each other, except the game, which reads nothing of the setup:
// data that both need lives in play/. A rules file in a room skips the Qt floor between: what
// it needs of the platform is in common/.
bool Forbidden(const std::string& from, const fs::path& file, const std::string& to) {
  if (from == "play" && to == "setup") return true;
  if (to == "ui" && Floors().at(from) == 2 && !IsView(file)) return true;
  return Floors().at(to) > Floors().at(from);
}

struct Include {
  std::string file;
  int line = 0;
  std::string text;
};

// The include of one source line ("<QWidget" or "\"ui/widgets.h"), or empty text.
std::string IncludeOf(const std::string& line) {
  std::size_t at = line.find_first_not_of(" \t");
  if (at == std::string::npos || line[at] != '#') return {};
  at = line.find_first_not_of(" \t", at + 1);
  if (at == std::string::npos || line.compare(at, 7, "include") != 0) return {};
  at = line.find_first_not_of(" \t", at + 7);
  if (at == std::string::npos || (line[at] != '<' && line[at] != '"')) return {};
  const std::size_t end = line.find(line[at] == '<' ? '>' : '"', at + 1);
  if (end == std::string::npos) return {};
  return line.substr(at, end - at);
}

std::vector<Include> IncludesOf(const fs::path& file, const std::string& shownName) {
  std::vector<Include> includes;
  std::ifstream in(file);
  std::string text;
  int number = 0;
  while (std::getline(in, text)) {
    ++number;
    std::string include = IncludeOf(text);
    if (!include.empty()) includes.push_back({shownName, number, std::move(include)});
  }
  return includes;
}

// Every include that breaks the floors (or brings Qt into the rules) under `root`, as
// "file:line: include" texts.
std::vector<std::string> Breaches(const fs::path& root) {
  std::vector<std::string> breaches;
  for (const auto& [room, floor] : Floors()) {
    const fs::path folder = root / room;
    if (!fs::is_directory(folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      const fs::path& file = entry.path();
      if (file.extension() != ".h" && file.extension() != ".cpp") continue;
      const std::string shown = fs::relative(file, root).generic_string();
      for (const Include& include : IncludesOf(file, shown)) {
        const std::string where = include.file + ":" + std::to_string(include.line) + ": ";
        if (include.text[0] == '<') {
          // Only the platform layer, the views and the application speak to the toolkit.
          const bool qt = include.text.rfind("<Q", 0) == 0 || include.text.rfind("<q", 0) == 0;
          if (qt && floor != 1 && floor != 3 && !IsView(file)) {
            breaches.push_back(where + include.text.substr(1));
          }
          continue;
        }
        const std::string target = include.text.substr(1);
        const auto slash = target.find('/');
        if (slash == std::string::npos) continue;
        const std::string to = target.substr(0, slash);
        if (Floors().count(to) != 0 && Forbidden(room, file, to))
          breaches.push_back(where + target);
      }
    }
  }
  return breaches;
}

TEST(IncludeFloors, NoFileIncludesARoomAboveItsOwnFloor) {
  const std::vector<std::string> breaches = Breaches(VELMORA_SOURCE_DIR);
  std::string list;
  for (const std::string& breach : breaches) list += breach + "\n";
  EXPECT_TRUE(breaches.empty()) << list;
}

// The check itself must see what it looks for: a small house with one breach of each kind.
TEST(IncludeFloors, TheCheckFindsEachKindOfBreach) {
  const testing::TempFolder house;
  const fs::path root = house.Path();
  const std::map<std::string, std::string> files = {
      {"common/a.h", "#include \"common/b.h\"\n#include \"ui/widgets.h\"\n"},
      {"play/console_model.h", "#include \"common/platform.h\"\n#include \"ui/widgets.h\"\n"},
      {"play/console_window.h", "#include \"play/console_model.h\"\n#include \"ui/widgets.h\"\n"},
      {"ui/widgets.cpp", "#include <QWidget>\n#include \"play/gameplay_window.h\"\n"},
      {"play/turn.cpp", "#include \"play/turn.h\"\n#include \"setup/game_start.h\"\n"},
      {"play/turn_model.h", "#include <QString>\n#include <vector>\n"},
      {"setup/setup_window.cpp", "#include <QListView>\n#include \"play/gameplay_state.h\"\n"},
      {"creator/creator_model.cpp", "  #  include \"app/application.h\"\n"},
      {"app/application.cpp", "#include \"setup/setup_window.h\"\n#include <QObject>\n"},
  };
  for (const auto& [name, text] : files) house.Write(name, text);
  std::vector<std::string> breaches = Breaches(root);
  std::sort(breaches.begin(), breaches.end());
  const std::vector<std::string> expected = {
      "common/a.h:2: ui/widgets.h",           "creator/creator_model.cpp:1: app/application.h",
      "play/console_model.h:2: ui/widgets.h", "play/turn.cpp:2: setup/game_start.h",
      "play/turn_model.h:1: QString",         "ui/widgets.cpp:2: play/gameplay_window.h",
  };
  EXPECT_EQ(breaches, expected);
}

}  // namespace
}  // namespace velmora
