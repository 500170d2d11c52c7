#pragma once
// The main menu: the start-up of the program and the hub of the front end.
#include <array>
#include <string>
#include <string_view>

#include "common/data_folder.h"
#include "common/game_wide.h"
#include "common/menu_captions.h"
#include "common/navigator.h"
#include "common/platform.h"

namespace velmora {

inline constexpr std::string_view kAlreadyRunning = "Velm is already running";
inline constexpr std::string_view kEditionNoticeTitle = "Velm Ostrel";
std::string EditionNoticeText();

class MenuModel {
 public:
  MenuModel(GameWide& game, const DataFolder& folder, Platform& platform, Navigator& navigator);

  // The start-up steps. False when another copy runs: this copy must end at once.
  bool Load();

  const std::string& Caption(std::string_view key) const;
  bool LoadGameEnabled() const { return false; }  // saved games do not exist

  void ClickNewGame();
  void ClickOptions();
  void ClickCreator();
  void ClickCredits();
  void ClickQuit();
  void ClickLabel2(int index);  // 1: the donation text; 0: the maker's notice
  void ClickAd();

  // Used by other windows: the music from its start, looping, and its stop.
  void PlayMusic();
  void StopMusic();

 private:
  GameWide& game_;
  const DataFolder& folder_;
  Platform& platform_;
  Navigator& navigator_;
  std::array<std::string, 9> captions_;
};

}  // namespace velmora
