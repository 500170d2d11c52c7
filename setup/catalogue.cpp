#include "setup/catalogue.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <set>
#include <system_error>
#include <thread>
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

RealmlingFileKeys ReadRealmlingFileKeys(const std::string& path) {
  auto read = [&path](std::string_view key, std::string_view fallback) {
    return Leer_Ini(path, key, fallback);
  };
  RealmlingFileKeys keys;
  CatalogueRow& row = keys.row;
  row[kCatName] = read("Name", "");
  row[kCatRegion] = read("Map_Text", "World");
  row[kCatMoney] = read("Money", "0");
  row[kCatMaterials] = read("Materials", "0");
  row[kCatFood] = read("Food", "0");
  row[kCatPopulation] = read("Population", "0");
  row[kCatTechnology] = read("Technology", "0");
  row[kCatIndustry] = read("Industry", "0");
  row[kCatCulture] = read("Culture", "0");
  row[kCatHealth] = read("Health", "0");
  row[kCatEcology] = read("Ecology", "0");
  row[kCatHappiness] = read("Happiness", "0");
  row[kCatFarms] = ZeroInFront(read("Farms", "00"));
  row[kCatHospitals] = ZeroInFront(read("Hospitals", "00"));
  row[kCatStateResidence] = ZeroInFront(read("State_Residence", "00"));
  row[kCatPoliticalSystem] = ZeroInFront(read("Political_System_ID", ""));
  row[kCatReligion] = ZeroInFront(read("Religion_ID", ""));
  row[kCatTradeBloc] = TradeBlocCodeOf(read("Economic_Block_ID", ""));
  row[kCatWebsite] = read("Facebook_Page", "");
  row[kCatMilitary] = read("Military", "0");
  row[kCatLocationX] = read("Location_X", "0");
  row[kCatLocationY] = read("Location_Y", "0");
  keys.markerName = read("Image_Transparent", "");
  keys.whiteName = read("Image_White", "");
  return keys;
}

// Below this many files the reads are over before helpers would have started.
constexpr std::size_t kFilesForHelpers = 64;
constexpr unsigned kMostHelpers = 8;

// The keys of every file, in the listing's order. Each key read opens, reads and closes its
// file, which is most of the setup window's wait with a big folder: the reads touch nothing
// but their own file and row, so a big folder's are shared among the processor's cores, and
// the load goes on only when all are done.
std::vector<RealmlingFileKeys> ReadAllRealmlingFileKeys(const std::string& realmlings,
                                                        const std::vector<std::string>& files) {
  std::vector<RealmlingFileKeys> all(files.size());
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i = next++; i < files.size(); i = next++) {
      all[i] = ReadRealmlingFileKeys(realmlings + "/" + files[i]);
    }
  };
  const unsigned helpers =
      files.size() < kFilesForHelpers
          ? 0
          : std::min(kMostHelpers, std::max(1u, std::thread::hardware_concurrency())) - 1;
  std::vector<std::thread> started;
  for (unsigned h = 0; h < helpers; ++h) {
    try {
      started.emplace_back(work);
    } catch (const std::system_error&) {
      break;  // no more threads to be had: the ones running and this one share the rest
    }
  }
  work();
  for (std::thread& helper : started) helper.join();
  return all;
}

}  // namespace

int LoadRealmlingFiles(RealmlingCatalogue& catalogue, const DataFolder& folder,
                       Platform& platform) {
  const std::string realmlings = folder.Realmlings();
  const std::vector<std::string> files = ListFiles(realmlings, ".dat");
  std::vector<RealmlingFileKeys> allKeys = ReadAllRealmlingFileKeys(realmlings, files);
  std::set<std::string> namesTaken;
  // A picture named by several files (or as both pictures of one) is looked at once.
  std::map<std::string, PictureSize> probed;
  int added = 0;
  for (RealmlingFileKeys& keys : allKeys) {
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
