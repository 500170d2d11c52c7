#pragma once
// The setup window: the map, the player's realmling, the opponent rows, difficulty, victory
// type, ceasefire and game profiles. Toolkit-free; the view redraws from the public state.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/codes.h"
#include "common/data_folder.h"
#include "common/game_wide.h"
#include "common/navigator.h"
#include "common/platform.h"
#include "setup/catalogue.h"

namespace velmora {

inline constexpr std::string_view kSetupCaption = "Select game type";
inline constexpr std::string_view kNoSelectedProfile = "No selected profile";
inline constexpr std::array<std::string_view, 3> kGameTypeTabs = {"Tutorial", "Scenario",
                                                                  "Free Play"};
inline constexpr int kFreePlayTab = 2;
inline constexpr int kRegionMapRows = 7;
inline constexpr int kWorldMapRows = 5;

// One opponent row of `Players_lst`; row k (from 1) is opponent slot k.
struct OpponentRow {
  std::string name;             // the "Player" column, the opponent player's name
  bool ticked = false;          // the slot takes part
  int16_t realmlingChoice = 0;  // 0 "Aleatory", k: row k (from 1) of the realmling list
  std::string realmlingColumn{kAleatory};
  std::string regionColumn{kAleatory};
  int16_t relationChoice = 1;  // RelationChoice; a profile may leave a number above 2 here
  std::string relationColumn = "Neutral";
};

class SelectrealmlingModel {
 public:
  SelectrealmlingModel(GameWide& game, const DataFolder& folder, Platform& platform,
                       Navigator& navigator);

  // The Load chain, run once before the window is shown. (Trimming the system menu is the
  // view's first step.)
  void Load();

  // Handlers. Selecting an entry, by the player or from code, runs the entry's handler.
  void ClickGameType();          // the Free Play tab
  void SelectMap(int mapIndex);  // Map_cmb: runs the map filter
  void ClickRealmling(int row);  // ItemClick of Realmlings_lst (0-based row)
  // A row selected from code: no ItemClick, Realmling_txt stays. (The player's selections, by
  // mouse or keys, are ClickRealmling.)
  void SelectRealmlingRow(int row);
  void ClickPlayer(int row);                   // ItemClick of Players_lst (0-based row)
  void SelectPlayerRow(int row);               // a row reached with the keys: no ItemClick
  void SetPlayerTicked(int row, bool ticked);  // the row's check box, nothing else
  void SelectDifficulty(int index);
  void SelectVictory(int index);
  void SelectCeasefire(int index);
  void SelectIARealmling(int index);
  void SelectIARelation(int index);
  void SelectProfile(int index);  // Profiles_cmb: runs the profile reader
  void ClickSaveProfile();        // "Create": the profile writer
  void ClickBack();               // "Back to menu"

  // Copies the two opponent combos onto the selected opponent row.
  void ApplyIAProperties();

  // The list filters of the catalogue, on this window's list and combo.
  void ListRealmlings(int first, int last);
  void AddRealmlingFileRow(int row);

  // --- What the view shows and the game start reads ---------------------------------------
  const RealmlingCatalogue& Catalogue() const { return catalogue_; }
  const RealmlingListing& Realmlings() const { return realmlings_; }
  // The selected row of Realmlings_lst, or nullptr.
  const RealmlingListRow* SelectedRealmling() const;
  // Row k (from 1) of the realmling list, as an opponent's realmling choice names it.
  const RealmlingListRow* RealmlingRow(int k) const;
  // The map's name ("World" ...); "" before a map is chosen.
  std::string MapText() const;

  bool gameTypeEnabled = true;
  int gameTypeSelected = -1;
  bool freePlayPanelVisible = false;
  std::string realmlingText;  // Realmling_txt
  int mapSelected = -1;       // Map_cmb
  int difficultySelected = -1;
  int victorySelected = -1;
  int ceasefireSelected = -1;
  std::vector<OpponentRow> opponents;  // Players_lst
  int opponentSelected = -1;           // its selected row, 0-based
  int iaRelationSelected = -1;         // IA_Relation_cmb ("Ally", "Neutral", "Enemy")
  std::vector<std::string> profiles;   // Profiles_cmb
  int profileSelected = -1;
  // The realmling list and IA_Realmling_cmb; its comboSelected is IA_Realmling_cmb's selection.
  RealmlingListing& RealmlingsForUpdate() { return realmlings_; }

  const DataFolder& Folder() const { return folder_; }
  GameWide& Game() { return game_; }

 private:
  void MapFilter(int mapIndex);
  static OpponentRow FreshRow(int k, std::string_view namePrefix, std::string_view region);

  GameWide& game_;
  const DataFolder& folder_;
  Platform& platform_;
  Navigator& navigator_;
  RealmlingCatalogue catalogue_;
  RealmlingListing realmlings_;
};

}  // namespace velmora
