/*
 * Runs the program's start-up and answers the main menu's clicks. Load stops when another copy
 * runs; otherwise it creates the data folders, reads the language name from the config file,
 * starts the menu music, replaces the built-in button captions with the language file's and shows
 * the edition notice. The Click methods hand navigation to Navigator or open outside links through
 * Platform.
 */
#include "frontend/menu_model.h"

#include "common/key_file.h"
#include "common/links.h"

namespace velmora {

std::string EditionNoticeText() {
  static constexpr std::string_view kLines[] = {"",
                                                "",
                                                "- No sound",
                                                "- No credits defined yet",
                                                "- Sound Options not developed",
                                                "- Free Play mode only",
                                                "- Bugs while selecting game properties",
                                                "- Can't save/load game",
                                                "- No World map",
                                                "",
                                                "During gameplay:",
                                                "- Battle Simulator not completed",
                                                "- Messages not completed",
                                                "- Full Alliance victory does not work"};
  // Lines are joined by "\n" with none after the last, so the two leading empty entries make the
  // text start with two blank lines: "\n\n- No sound\n...".
  std::string text;
  for (std::size_t i = 0; i < std::size(kLines); ++i) {
    if (i > 0) text += "\n";
    text += kLines[i];
  }
  return text;
}

MenuModel::MenuModel(GameWide& game, const DataFolder& folder, Platform& platform,
                     Navigator& navigator)
    : game_(game), folder_(folder), platform_(platform), navigator_(navigator) {
  // The built-in captions stay when no language file is read; this loop and Caption rely on
  // kMenuBuiltInCaptions and kMenuCaptionKeys holding at least nine entries in captions_ order.
  for (std::size_t i = 0; i < captions_.size(); ++i) {
    captions_[i] = std::string(kMenuBuiltInCaptions[i]);
  }
}

bool MenuModel::Load() {
  // Checked before folders are created or music starts, so a second copy does neither.
  if (platform_.AnotherCopyRunning()) {
    platform_.ShowMessage(std::string(kAlreadyRunning), kDefaultTitle, MessageIcon::Warning,
                          MessageButtons::Ok);
    return false;
  }
  folder_.CreateDataFolders();
  game_.LanguageFile = Leer_Ini(folder_.ConfigIni(), "Language", "English.lang");
  PlayMusic();
  // A language file named with a folder part would reach outside the languages folder.
  if (IsPlainFileName(game_.LanguageFile)) {
    // Each query pairs a key with its current caption, and results are taken back by index, so
    // ReadKeys must answer with one entry per query in query order.
    std::vector<KeyQuery> queries;
    for (std::size_t i = 0; i < captions_.size(); ++i) {
      queries.push_back({kMenuCaptionKeys[i], captions_[i]});
    }
    std::vector<std::string> read =
        ReadKeys(folder_.Languages() + "/" + game_.LanguageFile, queries);
    for (std::size_t i = 0; i < captions_.size(); ++i) captions_[i] = std::move(read[i]);
  }
  platform_.ShowMessage(EditionNoticeText(), std::string(kEditionNoticeTitle),
                        MessageIcon::Information, MessageButtons::Ok);
  return true;
}

const std::string& MenuModel::Caption(std::string_view key) const {
  for (std::size_t i = 0; i < kMenuCaptionKeys.size(); ++i) {
    if (kMenuCaptionKeys[i] == key) return captions_[i];
  }
  // An unknown key yields a reference to this static empty string, which stays valid after the
  // call returns.
  static const std::string kNone;
  return kNone;
}

void MenuModel::ClickNewGame() {
  navigator_.HideMenu();
  navigator_.ShowSetup();
}
void MenuModel::ClickOptions() { navigator_.RunOptions(); }
void MenuModel::ClickCreator() { navigator_.RunCreator(); }
void MenuModel::ClickCredits() { navigator_.RunCredits(); }

void MenuModel::ClickQuit() {
  // Cleared before QuitProgram, so the flag already reads 0 for whatever quitting sets off.
  game_.GameInProgress = 0;
  navigator_.QuitProgram();
}

void MenuModel::ClickLabel2(int index) {
  // Only index 1 acts; a click on index 0 does nothing here.
  if (index == 1) OpenLinkIfWebAddress(platform_, std::string(kOutsideLinks.DonationLink));
}

void MenuModel::ClickAd() {
  OpenLinkIfWebAddress(platform_, std::string(kOutsideLinks.MenuAdLink));
}

void MenuModel::PlayMusic() {
  platform_.PlayMedia(MediaChannel::MenuMusic, folder_.Path("sound/Main.mp3"), true);
}

void MenuModel::StopMusic() { platform_.StopMedia(MediaChannel::MenuMusic); }

}  // namespace velmora
