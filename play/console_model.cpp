/*
 * Holds the console's text. Load writes the start line once, with the platform's time of day.
 * ClickSend appends the signed typed line and clears the box.
 */
#include "play/console_model.h"

namespace velmora {

ConsoleModel::ConsoleModel(const GameWide& game, Platform& platform)
    : game_(game), platform_(platform) {}

void ConsoleModel::Load() {
  if (loaded_) return;
  loaded_ = true;
  ConsoleLog += std::string(kConsoleStartLine) + platform_.TimeOfDayText() + "\r\n";
}

void ConsoleModel::ClickSend() {
  ConsoleLog += "\r\n" + game_.PlayerInfo.PlayerName + ": " + CommandText;
  CommandText.clear();
}

bool ConsoleModel::RequestClose() {
  visible = false;
  return false;
}

}  // namespace velmora
