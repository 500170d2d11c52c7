/*
 * Fills the options window's language list and player name, and writes the chosen language or name
 * into the config file, reporting success or failure in a message box.
 */
#include "frontend/options_model.h"

#include <exception>
#include <stdexcept>

#include "common/key_file.h"

namespace velmora {

OptionsModel::OptionsModel(const DataFolder& folder, Platform& platform)
    : folder_(folder), platform_(platform) {}

void OptionsModel::Load() {
  playerName = Leer_Ini(folder_.ConfigIni(), "Player", "Player1");
  languages.clear();
  // English.lang always leads even if absent; a folder file of that name would appear twice.
  languages.push_back("English.lang");
  for (const std::string& name : ListFiles(folder_.Languages(), ".lang")) {
    languages.push_back(name);
  }
  selectedLanguage = 0;
}

void OptionsModel::ClickSetLanguage() {
  try {
    std::string choice;
    // An index out of range, such as -1 with nothing selected, writes an empty language.
    if (selectedLanguage >= 0 && selectedLanguage < static_cast<int>(languages.size())) {
      choice = languages[static_cast<std::size_t>(selectedLanguage)];
    }
    const WriteOutcome outcome = Grabar_Ini(folder_.ConfigIni(), "Language", choice);
    // A failed write is thrown so the catch reports it like any other exception here.
    if (!outcome.Ok()) throw std::runtime_error(outcome.failure);
    platform_.ShowMessage(choice + " was selected as the main language.", kDefaultTitle,
                          MessageIcon::Information, MessageButtons::Ok);
  } catch (const std::exception& failure) {
    platform_.ShowMessage(failure.what(), kDefaultTitle, MessageIcon::Critical, MessageButtons::Ok);
  }
}

void OptionsModel::ClickSetPlayerName() {
  const WriteOutcome outcome = Grabar_Ini(folder_.ConfigIni(), "Player", playerName);
  // Failure returns before the success message.
  if (!outcome.Ok()) {
    platform_.ShowMessage("The player name was not stored. " + outcome.failure, kDefaultTitle,
                          MessageIcon::Critical, MessageButtons::Ok);
    return;
  }
  platform_.ShowMessage("Player name has been succesfully modified.", kDefaultTitle,
                        MessageIcon::Information, MessageButtons::Ok);
}

}  // namespace velmora
