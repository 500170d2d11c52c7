#include "setup/catalogue.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "common/codes.h"
#include "common/key_file.h"
#include "common/numbers.h"
#include "common/parallel.h"

namespace velmora {

namespace {

const std::string kEmpty;

// The catalogue keeps counts and codes of a realmling file two-digit like the built-in rows:
// the creator writes "3" for three farms and "1" for the second political system.
std::string ZeroInFront(const std::string& value) { return "0" + value; }

// Trade blocs run to 14, so only a one-character position gets its leading zero.
std::string TradeBlocCodeOf(const std::string& value) {
  return value.size() < 2 ? "0" + value : value;
}

}  // namespace

RealmlingCatalogue::RealmlingCatalogue() {
  rows_.reserve(kBuiltinRealmlingCount);
  for (const BuiltinRealmling& builtin : BuiltinRealmlings()) {
    auto row = std::make_unique<CatalogueRow>();
    for (std::size_t c = 0; c < row->size(); ++c) (*row)[c] = std::string(builtin[c]);
    rows_.push_back(std::move(row));
  }
}

const CatalogueRow* RealmlingCatalogue::Row(int id) const {
  return HasId(id) ? rows_[static_cast<std::size_t>(id - 1)].get() : nullptr;
}

const std::string& RealmlingCatalogue::Value(int id, int column) const {
  const CatalogueRow* row = Row(id);
  if (row == nullptr || column < 0 || column >= kCatalogueColumnCount) return kEmpty;
  return (*row)[static_cast<std::size_t>(column)];
}

RealmlingPicture RealmlingCatalogue::WhitePicture(int id) const {
  if (id > kBuiltinRealmlingCount && HasId(id)) {
    return fileWhite_[static_cast<std::size_t>(id - kBuiltinRealmlingCount - 1)];
  }
  return {HasId(id) ? id : 0, "", {84, 84}, nullptr};
}

RealmlingPicture RealmlingCatalogue::MarkerPicture(int id) const {
  if (id > kBuiltinRealmlingCount && HasId(id)) {
    return fileMarker_[static_cast<std::size_t>(id - kBuiltinRealmlingCount - 1)];
  }
  return {HasId(id) ? id : 0, "", {33, 33}, nullptr};
}

int RealmlingCatalogue::AppendFileRow(std::unique_ptr<CatalogueRow> row, RealmlingPicture white,
                                      RealmlingPicture marker) {
  if (!row) row = std::make_unique<CatalogueRow>();
  int id = RowCount() + 1;
  (*row)[kCatIdTag] = std::to_string(id);
  rows_.push_back(std::move(row));
  white.id = id;
  marker.id = id;
  fileWhite_.push_back(std::move(white));
  fileMarker_.push_back(std::move(marker));
  return id;
}

void RealmlingCatalogue::ReserveFileRows(std::size_t files) {
  rows_.reserve(rows_.size() + files);
  fileWhite_.reserve(fileWhite_.size() + files);
  fileMarker_.reserve(fileMarker_.size() + files);
}

namespace {

// The place of `key` among the keys a realmling file is read for; a key that is not read does
// not build.
consteval std::size_t Answer(std::string_view key) {
  for (std::size_t i = 0; i < kRealmlingFileQueries.size(); ++i) {
    if (kRealmlingFileQueries[i].key == key) return i;
  }
  throw "not a key of a realmling file";
}

// How the catalogue stores a value it read.
enum class Stored {
  AsRead,
  ZeroInFront,  // counts and codes made two-digit
  TradeBloc,    // a code of one or two characters made two-digit
};

struct KeyColumn {
  std::size_t answer;
  int column;
  Stored stored;
};

// Where each key goes in the catalogue row, by its name.
constexpr KeyColumn kKeyColumns[] = {
    {Answer("Name"), kCatName, Stored::AsRead},
    {Answer("Map_Text"), kCatRegion, Stored::AsRead},
    {Answer("Money"), kCatMoney, Stored::AsRead},
    {Answer("Materials"), kCatMaterials, Stored::AsRead},
    {Answer("Food"), kCatFood, Stored::AsRead},
    {Answer("Population"), kCatPopulation, Stored::AsRead},
    {Answer("Technology"), kCatTechnology, Stored::AsRead},
    {Answer("Industry"), kCatIndustry, Stored::AsRead},
    {Answer("Culture"), kCatCulture, Stored::AsRead},
    {Answer("Health"), kCatHealth, Stored::AsRead},
    {Answer("Ecology"), kCatEcology, Stored::AsRead},
    {Answer("Happiness"), kCatHappiness, Stored::AsRead},
    {Answer("Farms"), kCatFarms, Stored::ZeroInFront},
    {Answer("Hospitals"), kCatHospitals, Stored::ZeroInFront},
    {Answer("State_Residence"), kCatStateResidence, Stored::ZeroInFront},
    {Answer("Political_System_ID"), kCatPoliticalSystem, Stored::ZeroInFront},
    {Answer("Religion_ID"), kCatReligion, Stored::ZeroInFront},
    {Answer("Economic_Block_ID"), kCatTradeBloc, Stored::TradeBloc},
    {Answer("Facebook_Page"), kCatWebsite, Stored::AsRead},
    {Answer("Military"), kCatMilitary, Stored::AsRead},
    {Answer("Location_X"), kCatLocationX, Stored::AsRead},
    {Answer("Location_Y"), kCatLocationY, Stored::AsRead},
};

// What one realmling file says, before its pictures are looked at: its row, and where its
// pictures are when they may be read there (see RegularFileInFolder), empty otherwise.
struct RealmlingFileKeys {
  std::unique_ptr<CatalogueRow> row;
  std::string marker;
  std::string white;
};

// All 24 keys from one reading of the file. The pictures live beside the key file; a name with
// a folder part, or one that leads through a link to another place, would reach elsewhere, so it
// counts as a picture that does not load. So does anything but a regular file: a named pipe
// would never answer.
RealmlingFileKeys ReadRealmlingFile(const std::string& realmlings, const FolderListing& listing,
                                    const std::string& file) {
  std::vector<std::string> read = ReadKeys(realmlings + "/" + file, kRealmlingFileQueries);
  RealmlingFileKeys keys;
  keys.row = std::make_unique<CatalogueRow>();
  if (read.size() != kRealmlingFileQueries.size()) return keys;
  CatalogueRow& row = *keys.row;
  for (const KeyColumn& to : kKeyColumns) {
    std::string& value = read[to.answer];
    std::string& cell = row[static_cast<std::size_t>(to.column)];
    switch (to.stored) {
      case Stored::AsRead:
        cell = std::move(value);
        break;
      case Stored::ZeroInFront:
        cell = ZeroInFront(value);
        break;
      case Stored::TradeBloc:
        cell = TradeBlocCodeOf(value);
        break;
    }
  }
  keys.marker = listing.RegularFile(read[Answer("Image_Transparent")]);
  keys.white = listing.RegularFile(read[Answer("Image_White")]);
  return keys;
}

constexpr std::size_t kNoLook = static_cast<std::size_t>(-1);
// Files a thread takes at a time: enough that taking them costs nothing beside the reading; and
// a thread is started only for so many files that it reads for a few milliseconds.
constexpr std::size_t kFilesInARow = 16;
constexpr std::size_t kFilesForAThread = 64;

// Where the looks at one file's pictures stand among the requests.
struct PictureLooks {
  std::size_t white = kNoLook;
  std::size_t marker = kNoLook;
};

}  // namespace

int LoadRealmlingFiles(RealmlingCatalogue& catalogue, const DataFolder& folder,
                       Platform& platform) {
  const std::string realmlings = folder.Realmlings();
  // One reading of the folder finds the key files and tells where the pictures are.
  const FolderListing listing(realmlings);
  const std::vector<std::string> files = listing.Files(".dat");
  // Every file is read on its own, so a big folder's are read side by side.
  std::vector<RealmlingFileKeys> reads(files.size());
  ForEachIndex(files.size(), kFilesInARow, kFilesForAThread,
               [&](std::size_t i) { reads[i] = ReadRealmlingFile(realmlings, listing, files[i]); });

  // A picture named by several files (or as both pictures of one) is looked at once, and a
  // portrait is decoded for the list it is shown in, so the window need not decode it again.
  // The requests are never moved once made, so the names of the pictures asked for stand in
  // them.
  std::vector<PictureRequest> requests;
  requests.reserve(2 * reads.size());
  std::unordered_map<std::string_view, std::size_t> requested;
  requested.reserve(2 * reads.size());
  auto request = [&](std::string& path, PictureShown shown) {
    if (path.empty()) return kNoLook;
    auto known = requested.find(path);
    if (known == requested.end()) {
      requests.push_back({std::move(path), shown});
      known = requested.emplace(requests.back().path, requests.size() - 1).first;
    } else if (shown != PictureShown::Nowhere) {
      requests[known->second].shown = shown;
    }
    return known->second;
  };
  std::vector<PictureLooks> asked(reads.size());
  for (std::size_t i = 0; i < reads.size(); ++i) {
    asked[i].white = request(reads[i].white, PictureShown::RealmlingList);
    asked[i].marker = request(reads[i].marker, PictureShown::Nowhere);
  }
  const std::vector<PictureLook> looks =
      requests.empty() ? std::vector<PictureLook>() : platform.LookAtPictures(requests);
  auto picture = [&](std::size_t at) -> std::optional<RealmlingPicture> {
    if (at >= looks.size() || at >= requests.size() || !looks[at].size.Valid()) return {};
    return RealmlingPicture{0, requests[at].path, looks[at].size, looks[at].pixels};
  };

  catalogue.ReserveFileRows(files.size());
  std::unordered_set<std::string_view> namesTaken;
  namesTaken.reserve(reads.size());
  int added = 0;
  for (std::size_t i = 0; i < reads.size(); ++i) {
    std::optional<RealmlingPicture> white = picture(asked[i].white);
    std::optional<RealmlingPicture> marker = picture(asked[i].marker);
    if (!white || !marker) continue;
    // The rows stay where they are made, so their names stand in the set.
    std::unique_ptr<CatalogueRow>& row = reads[i].row;
    if (!row || !namesTaken.insert((*row)[kCatName]).second) continue;
    marker->pixels = nullptr;  // the list shows portraits only
    catalogue.AppendFileRow(std::move(row), std::move(*white), std::move(*marker));
    ++added;
  }
  return added;
}

std::string TotalPointsText(const CatalogueRow& row) {
  double total = 0.0;
  for (int column = kCatTechnology; column <= kCatHappiness; ++column) {
    total += RoundHalfEven(NumberOr0(row[static_cast<std::size_t>(column)]));
  }
  return FormatNumber(total);
}

namespace {

RealmlingListRow ListRow(const CatalogueRow& row, int id) {
  RealmlingListRow listRow;
  auto& cells = listRow.cells;
  cells[kListCountry] = row[kCatName];
  cells[kListRegion] = row[kCatRegion];
  cells[kListPoliticalSystem] = CodeName(row[kCatPoliticalSystem], kPoliticalSystemNames);
  cells[kListReligion] = CodeName(row[kCatReligion], kReligionNames);
  cells[kListMoney] = row[kCatMoney];
  cells[kListMaterials] = row[kCatMaterials];
  cells[kListFood] = row[kCatFood];
  cells[kListPopulation] = row[kCatPopulation];
  cells[kListTotalPoints] = TotalPointsText(row);
  listRow.pictureId = id;
  return listRow;
}

}  // namespace

void ListRealmlings(const RealmlingCatalogue& catalogue, int first, int last,
                    RealmlingListing& listing) {
  listing.rows.clear();
  listing.comboEntries.clear();
  listing.comboEntries.emplace_back(kAleatory);
  for (int id = first; id <= last; ++id) {
    const CatalogueRow* row = catalogue.Row(id);
    if (row == nullptr) continue;
    RealmlingListRow listRow = ListRow(*row, id);
    listRow.cells[kListId] = std::to_string(id);
    listRow.cells[kListFarms] = (*row)[kCatFarms];
    listing.rows.push_back(std::move(listRow));
    listing.comboEntries.push_back((*row)[kCatName]);
  }
  listing.selectedRow = listing.rows.empty() ? -1 : 0;
  listing.comboSelected = 0;
  ++listing.generation;
}

void AddRealmlingFileRow(const RealmlingCatalogue& catalogue, int row, RealmlingListing& listing) {
  const CatalogueRow* catalogueRow = catalogue.Row(row + 1);
  if (catalogueRow == nullptr) return;
  RealmlingListRow listRow = ListRow(*catalogueRow, row + 1);
  listRow.cells[kListId] = (*catalogueRow)[kCatIdTag];
  listRow.cells[kListLocationX] = (*catalogueRow)[kCatLocationX];
  listRow.cells[kListLocationY] = (*catalogueRow)[kCatLocationY];
  listing.rows.push_back(std::move(listRow));
  listing.comboEntries.push_back((*catalogueRow)[kCatName]);
  ++listing.generation;
}

}  // namespace velmora
