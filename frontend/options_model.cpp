#include "frontend/options_model.h"

#include <exception>

#include "common/key_file.h"

namespace velmora {

OptionsModel::OptionsModel(const DataFolder& folder, Platform& platform)
    : folder_(folder), platform_(platform) {}

void OptionsModel::Load() {
  playerName = Leer_Ini(folder_.ConfigIni(), "Player", "Player1");
  languages.clear();
  languages.push_back("English.lang");
  for (const std::string& name : ListFiles(folder_.Languages(), ".lang")) {
    languages.push_back(name);
  }
  selectedLanguage = 0;
}

void OptionsModel::ClickSetLanguage() {
  try {
    std::string choice;
    if (selectedLanguage >= 0 && selectedLanguage < static_cast<int>(languages.size())) {
      choice = languages[static_cast<std::size_t>(selectedLanguage)];
    }
    Grabar_Ini(folder_.ConfigIni(), "Language", choice);
    platform_.ShowMessage(choice + " was selected as the main language.", kDefaultTitle,
                          MessageIcon::Information, MessageButtons::Ok);
  } catch (const std::exception& failure) {
    platform_.ShowMessage(failure.what(), kDefaultTitle, MessageIcon::Critical,
                          MessageButtons::Ok);
  }
}

void OptionsModel::ClickSetPlayerName() {
  Grabar_Ini(folder_.ConfigIni(), "Player", playerName);
  platform_.ShowMessage("Player name has been succesfully modified.", kDefaultTitle,
                        MessageIcon::Information, MessageButtons::Ok);
}

}  // namespace velmora
