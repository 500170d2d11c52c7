#include "setup/catalogue.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "common/codes.h"
#include "common/key_file.h"
#include "common/numbers.h"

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
    CatalogueRow row;
    for (std::size_t c = 0; c < row.size(); ++c) row[c] = std::string(builtin[c]);
    rows_.push_back(std::move(row));
  }
}

const CatalogueRow* RealmlingCatalogue::Row(int id) const {
  return HasId(id) ? &rows_[static_cast<std::size_t>(id - 1)] : nullptr;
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
  return {HasId(id) ? id : 0, "", {84, 84}};
}

RealmlingPicture RealmlingCatalogue::MarkerPicture(int id) const {
  if (id > kBuiltinRealmlingCount && HasId(id)) {
    return fileMarker_[static_cast<std::size_t>(id - kBuiltinRealmlingCount - 1)];
  }
  return {HasId(id) ? id : 0, "", {33, 33}};
}

int RealmlingCatalogue::AppendFileRow(CatalogueRow row, RealmlingPicture white,
                                      RealmlingPicture marker) {
  int id = RowCount() + 1;
  row[kCatIdTag] = std::to_string(id);
  rows_.push_back(std::move(row));
  white.id = id;
  marker.id = id;
  fileWhite_.push_back(std::move(white));
  fileMarker_.push_back(std::move(marker));
  return id;
}

namespace {

// What one realmling file says, before its pictures are looked at.
struct RealmlingFileKeys {
  CatalogueRow row;
  std::string markerName;
  std::string whiteName;
};

// All 24 keys from one reading of the file.
RealmlingFileKeys ReadRealmlingFileKeys(const std::string& path) {
  std::vector<std::string> read = ReadKeys(path, kRealmlingFileQueries);
  RealmlingFileKeys keys;
  CatalogueRow& row = keys.row;
  row[kCatName] = std::move(read[0]);
  row[kCatRegion] = std::move(read[1]);
  for (int column = kCatMoney; column <= kCatHappiness; ++column) {
    row[static_cast<std::size_t>(column)] = std::move(read[static_cast<std::size_t>(column)]);
  }
  row[kCatFarms] = ZeroInFront(read[12]);
  row[kCatHospitals] = ZeroInFront(read[13]);
  row[kCatStateResidence] = ZeroInFront(read[14]);
  row[kCatPoliticalSystem] = ZeroInFront(read[15]);
  row[kCatReligion] = ZeroInFront(read[16]);
  row[kCatTradeBloc] = TradeBlocCodeOf(read[17]);
  row[kCatWebsite] = std::move(read[18]);
  row[kCatMilitary] = std::move(read[19]);
  row[kCatLocationX] = std::move(read[20]);
  row[kCatLocationY] = std::move(read[21]);
  keys.markerName = std::move(read[22]);
  keys.whiteName = std::move(read[23]);
  return keys;
}

}  // namespace

int LoadRealmlingFiles(RealmlingCatalogue& catalogue, const DataFolder& folder,
                       Platform& platform) {
  const std::string realmlings = folder.Realmlings();
  const std::vector<std::string> files = ListFiles(realmlings, ".dat");
  std::set<std::string> namesTaken;
  // A picture named by several files (or as both pictures of one) is looked at once.
  std::map<std::string, PictureSize> probed;
  int added = 0;
  for (const std::string& file : files) {
    RealmlingFileKeys keys = ReadRealmlingFileKeys(realmlings + "/" + file);
    // The pictures live beside the key file; a name with a folder part, or one that leads
    // through a link to another place, would reach elsewhere, so it counts as a picture that
    // does not load. So does anything but a regular file: a named pipe would never answer.
    auto picture = [&](const std::string& name) {
      RealmlingPicture result;
      result.file = RegularFileInFolder(realmlings, name);
      if (result.file.empty()) return result;
      auto known = probed.find(result.file);
      if (known == probed.end()) {
        known = probed.emplace(result.file, platform.PictureFileSize(result.file)).first;
      }
      result.size = known->second;
      return result;
    };
    RealmlingPicture white = picture(keys.whiteName);
    RealmlingPicture marker = picture(keys.markerName);
    if (!white.size.Valid() || !marker.size.Valid()) continue;
    CatalogueRow& row = keys.row;
    if (namesTaken.count(row[kCatName]) != 0) continue;
    namesTaken.insert(row[kCatName]);
    catalogue.AppendFileRow(std::move(row), std::move(white), std::move(marker));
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
