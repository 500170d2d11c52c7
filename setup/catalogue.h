#pragma once
// The realmling catalogue: the built-in realmlings followed by those read from realmling files,
// one row of 23 text columns per realmling, row number = realmling ID. Also the realmling list
// and the opponent-realmling combo of the setup window, which show the rows of one map.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/data_folder.h"
#include "common/key_file.h"
#include "common/platform.h"
#include "setup/builtin_realmlings.h"

namespace velmora {

enum CatalogueColumn : int {
  kCatName = 0,
  kCatRegion = 1,
  kCatMoney = 2,
  kCatMaterials = 3,
  kCatFood = 4,
  kCatPopulation = 5,
  kCatTechnology = 6,
  kCatIndustry = 7,
  kCatCulture = 8,
  kCatHealth = 9,
  kCatEcology = 10,
  kCatHappiness = 11,
  kCatFarms = 12,
  kCatHospitals = 13,
  kCatStateResidence = 14,
  kCatPoliticalSystem = 15,
  kCatIdTag = 16,
  kCatReligion = 17,
  kCatTradeBloc = 18,
  kCatWebsite = 19,
  kCatMilitary = 20,
  kCatLocationX = 21,
  kCatLocationY = 22,
};

inline constexpr std::array<std::string_view, kCatalogueColumnCount> kCatalogueCaptions = {
    "Realmling",         "Region/Continent", "Money",     "Materials",  "Food",
    "Population",        "Technology",       "Industry",  "Culture",    "Health",
    "Ecology",           "Happiness",        "Farms",     "Hospitals",  "State Residence",
    "Political system",  "ID Tag",           "Religion",  "Trade bloc", "Website",
    "Military strength", "Location X",       "Location Y"};

using CatalogueRow = std::array<std::string, kCatalogueColumnCount>;

// The keys a realmling file is read for, with the defaults of a missing key, in the order of
// the columns they fill.
inline constexpr std::array<KeyQuery, 24> kRealmlingFileQueries = {{
    {"Name", ""},
    {"Map_Text", "World"},
    {"Money", "0"},
    {"Materials", "0"},
    {"Food", "0"},
    {"Population", "0"},
    {"Technology", "0"},
    {"Industry", "0"},
    {"Culture", "0"},
    {"Health", "0"},
    {"Ecology", "0"},
    {"Happiness", "0"},
    {"Farms", "00"},
    {"Hospitals", "00"},
    {"State_Residence", "00"},
    {"Political_System_ID", ""},
    {"Religion_ID", ""},
    {"Economic_Block_ID", ""},
    {"Facebook_Page", ""},
    {"Military", "0"},
    {"Location_X", "0"},
    {"Location_Y", "0"},
    {"Image_Transparent", ""},
    {"Image_White", ""},
}};

// A realmling's picture: a built-in one is the program's own picture for its ID (the view finds
// it by ID); a file realmling's is the file it was read from, with its size in pixels, and, for
// a portrait, the pixels decoded when the file was read, ready for the realmling list.
struct RealmlingPicture {
  int id = 0;
  std::string file;  // empty for a built-in picture
  PictureSize size;
  std::shared_ptr<const ShownPixels> pixels;
  bool BuiltIn() const { return file.empty(); }
};

class RealmlingCatalogue {
 public:
  // The built-in rows, in place from the start.
  RealmlingCatalogue();

  int RowCount() const { return static_cast<int>(rows_.size()); }
  bool HasId(int id) const { return id >= 1 && id <= RowCount(); }
  // The value of `column` at the row of realmling `id`; empty text when there is no such row.
  const std::string& Value(int id, int column) const;
  const CatalogueRow* Row(int id) const;

  // The white-background portrait (setup window, player's portrait) and the marker picture
  // (game window) of realmling `id`.
  RealmlingPicture WhitePicture(int id) const;
  RealmlingPicture MarkerPicture(int id) const;

  // Appends a file row; its ID Tag becomes the new row number. Returns the new ID.
  int AppendFileRow(std::unique_ptr<CatalogueRow> row, RealmlingPicture white,
                    RealmlingPicture marker);
  // Makes room for `files` more file rows at once.
  void ReserveFileRows(std::size_t files);

 private:
  // Each row on its own, so that a big folder's rows, made on several threads, join the table
  // without being copied.
  std::vector<std::unique_ptr<CatalogueRow>> rows_;
  // Pictures of the file rows, from ID 196 on.
  std::vector<RealmlingPicture> fileWhite_;
  std::vector<RealmlingPicture> fileMarker_;
};

// Reads every "*.dat" file of the realmlings folder, in ascending order of file name, and
// appends one row per valid file (both pictures load, name not taken by an earlier file).
// Returns how many rows were added. A big folder's files are read on all the cores the game may
// use; the rows come out as one reader in file-name order would make them.
int LoadRealmlingFiles(RealmlingCatalogue& catalogue, const DataFolder& folder, Platform& platform);

// The columns of the realmling list `Realmlings_lst`; kListCountry is the row's own text.
enum RealmlingListColumn : int {
  kListCountry = 0,
  kListRegion = 1,
  kListPoliticalSystem = 2,
  kListReligion = 3,
  kListMoney = 4,
  kListMaterials = 5,
  kListFood = 6,
  kListPopulation = 7,
  kListTotalPoints = 8,
  kListId = 9,
  kListFarms = 10,
  kListLocationX = 11,
  kListLocationY = 12,
};
inline constexpr int kRealmlingListColumnCount = 13;
inline constexpr std::array<std::string_view, kRealmlingListColumnCount> kRealmlingListHeaders = {
    "Country",   "Region/Continent", "Political system", "Religion", "Money", "Materials",
    "Food",      "Population",       "Total Points",     "ID",       "Farms", "Location_X",
    "Location_Y"};
// Widths in twips; 0 hides the column.
inline constexpr std::array<int, kRealmlingListColumnCount> kRealmlingListWidths = {
    3450, 1440, 1440, 1440, 1440, 1440, 1440, 1440, 1440, 0, 0, 0, 0};

struct RealmlingListRow {
  std::array<std::string, kRealmlingListColumnCount> cells;
  int pictureId = 0;  // the small icon: picture at this position of the setup pictures
  const std::string& Name() const { return cells[kListCountry]; }
  const std::string& Cell(int column) const { return cells[static_cast<std::size_t>(column)]; }
};

inline constexpr std::string_view kAleatory = "Aleatory";

// The realmling list and the opponent-realmling combo, kept entry for row: combo entry k (k >= 1)
// is list row k (counted from 1); entry 0 is "Aleatory".
struct RealmlingListing {
  std::vector<RealmlingListRow> rows;
  std::vector<std::string> comboEntries;
  int selectedRow = -1;    // 0-based position in rows, -1 for none
  int comboSelected = -1;  // position in comboEntries
  int generation = 0;      // grows whenever the rows are refilled or added to
};

// Refills the list and the combo with the built-in rows first to last (1 <= first <= last <=
// 195), selects row 1 and the combo's "Aleatory". The caller shows row 1's name.
void ListRealmlings(const RealmlingCatalogue& catalogue, int first, int last,
                    RealmlingListing& listing);

// Appends the file row at 0-based catalogue position `row` (its ID minus 1) to the list and
// the combo; the selection stays as it was.
void AddRealmlingFileRow(const RealmlingCatalogue& catalogue, int row, RealmlingListing& listing);

// The sum of the six attributes of a catalogue row, each read as a number rounded half to
// even; an attribute that is no number counts 0. Decimal text.
std::string TotalPointsText(const CatalogueRow& row);

}  // namespace velmora
