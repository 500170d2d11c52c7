#pragma once
// The creator window: the realmling tool, which writes a realmling of the player's own with its
// two pictures, and the language tool, whose command stays disabled. Toolkit-free; the view
// redraws from the public state after every handler.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/codes.h"
#include "common/data_folder.h"
#include "common/platform.h"
#include "creator/language_file.h"

namespace velmora {

class LocationModel;

inline constexpr std::string_view kCreatorCaption = "Velm Creator \xC2\xA9";
inline constexpr std::string_view kSquadRow = "Military Squad";
inline constexpr std::array<std::string_view, 2> kStateResidenceChoices = {"No", "Yes"};
inline constexpr int kRegionChoices = 6;  // Africa to Oceania: a realmling has no world map

inline constexpr std::string_view kTransparentTitle =
    "Choose a realmling image with transparent background";
inline constexpr std::string_view kTransparentFilter = "GIF image files (*.gif)|*.gif";
inline constexpr std::string_view kWhiteTitle = "Choose a realmling image with white background";
inline constexpr std::string_view kWhiteFilter =
    "All image files (*.jpeg,*.jpg,*.bmp,*.gif)|*.jpeg;*.jpg;*.bmp;*.gif";

class CreatorModel {
 public:
  CreatorModel(const DataFolder& folder, Platform& platform);

  // Runs the location picker modally on `picker`, already loaded; the view shows the real
  // window, tests act on the picker directly. Without it "Set location" opens nothing.
  std::function<void(LocationModel& picker)> runLocationPicker;
  // Shows the controls as the model holds them now, in the middle of a handler, so that a
  // message box stands over what the handler has already changed.
  std::function<void()> redraw;

  void Load();

  // Realmling tool.
  void ClickTransparentImage();
  void ClickWhiteImage();
  void ClickAddSquad();
  void ClickDeleteSquad();
  void ClickSetLocation();
  void ClickGenerate();
  void ClickQuit();
  // Tools menu.
  void ClickRealmlingCreator();
  void ClickLanguageCreator();  // does nothing while the command is disabled
  // Language tool.
  void ClickLanguageRow(int row);
  void ClickTranslate();

  std::string MilitaryCaption() const;  // Label2(14)
  std::string SelectedVariableCaption() const;

  // --- The realmling panel ------------------------------------------------------------------
  std::string name = "Name";                          // Text1(0)
  int mapSelected = -1;                               // Map_cmb, MapIndex 0 to 5
  std::array<std::string, kResourceCount> resources;  // Text1(1) to Text1(10)
  std::string farms = "0";                            // Text1(16)
  std::string hospitals = "0";                        // Text1(17)
  int stateResidenceSelected = -1;                    // Combo1(3): 0 "No", 1 "Yes"
  std::string locationX = "0";                        // Text1(11), read-only
  std::string locationY = "0";                        // Text1(12), read-only
  int tradeBlocSelected = -1;                         // Combo1(2)
  std::string facebookLink;                           // Text1(15)
  std::vector<std::string> squads;                    // Squads_lst
  int squadSelected = -1;            // no row counts as selected until the player clicks one
  int politicalSystemSelected = -1;  // Combo1(0)
  int religionSelected = -1;         // Combo1(1)
  // Full paths of the chosen pictures; empty shows the placeholder.
  std::string transparentFile;
  std::string whiteFile;

  // --- Menu and panels ----------------------------------------------------------------------
  bool realmlingPanelShown = true;
  bool languagePanelShown = false;
  bool realmlingCreatorChecked = true;
  bool languageCreatorChecked = false;
  bool languageCreatorEnabled = false;  // and nothing enables it
  bool closed = false;

  // --- The language panel -------------------------------------------------------------------
  std::string languageName;  // Text1(13)
  std::string author;        // Text1(14)
  std::vector<LanguageRow> languageRows;
  int languageRowSelected = -1;
  int editedRow = 0;       // the row the editor stores into
  std::string editorText;  // EasyEditor_txt

  const DataFolder& Folder() const { return folder_; }

 private:
  void ChoosePicture(std::string_view title, std::string_view filter, std::string& kept);
  void GenerateRealmling();
  void GenerateLanguage();
  void ShowFailure(const std::string& description);

  const DataFolder& folder_;
  Platform& platform_;
};

}  // namespace velmora
