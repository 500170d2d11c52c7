#pragma once
// The options window: the player's name and the menu language, stored in config.ini.
#include <string>
#include <vector>

#include "common/data_folder.h"
#include "common/platform.h"

namespace velmora {

class OptionsModel {
 public:
  OptionsModel(const DataFolder& folder, Platform& platform);

  void Load();
  void ClickSetLanguage();
  void ClickSetPlayerName();

  std::vector<std::string> languages;  // "English.lang" first, then the files of languages
  int selectedLanguage = -1;
  std::string playerName;  // the text box

 private:
  const DataFolder& folder_;
  Platform& platform_;
};

}  // namespace velmora
