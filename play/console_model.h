#pragma once
// The console: a log pad that lives for the whole run. It keeps when the first game of the run
// began and the lines the player typed, each signed with the player's name; it reads nothing
// as a command.
#include <string>

#include "common/game_wide.h"
#include "common/platform.h"

namespace velmora {

inline constexpr std::string_view kConsoleStartLine = "Game started at ";

class ConsoleModel {
 public:
  ConsoleModel(const GameWide& game, Platform& platform);

  // The window's creation: the start line, written once however often it is called.
  void Load();
  // Appends the typed line signed with the player's name and empties the box.
  void ClickSend();
  // A request to close the console: refused, the console only hides. Always false.
  bool RequestClose();
  void Show() { visible = true; }
  void Hide() { visible = false; }

  std::string ConsoleLog;   // Console_txt, lines ended by "\r\n"
  std::string CommandText;  // Command_txt
  bool visible = false;

 private:
  const GameWide& game_;
  Platform& platform_;
  bool loaded_ = false;
};

}  // namespace velmora
