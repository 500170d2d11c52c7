/*
 * Tests the realmling catalogue: its built-in table of 195 rows, the loader that appends rows read
 * from files in a data folder, and the listing built from catalogue rows. Built-in tests build a
 * fresh RealmlingCatalogue and walk IDs 1 to kBuiltinRealmlingCount, checking how values are
 * spread, the region ID blocks, value ranges and a few exact rows. File tests write realmling
 * files and pictures into a TempFolder, call LoadRealmlingFiles with a FakePlatform, and expect
 * loaded rows to start at ID 196 in file-name order, with rejected files skipped without using up
 * an ID. The FakePlatform records each picture request, so tests can count how often a file was
 * looked at. List tests call ListRealmlings, optionally followed by AddRealmlingFileRow, and
 * compare cell text.
 */
#include "setup/catalogue.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <set>

#include "common/codes.h"
#include "common/numbers.h"
#include "support/fake_platform.h"
#include "support/realmling_files.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

using testing::FakePlatform;
using testing::RealmlingKeys;
using testing::TempFolder;
using testing::WriteRealmlingFile;

// How many built-in rows hold each value of a code column, and which IDs where the count is
// small enough to name them.
struct Spread {
  // Column index as a kCat constant; it also indexes kCatalogueCaptions for failure messages and
  // the test name.
  int column;
  // Expected count per value. The whole map is compared, so any value not listed fails. For
  // example, the political system counts 4+29+149+10+3 add up to all 195 rows.
  std::map<std::string, int> counts;
  // Exact ID sets, given only for some values; values without an entry are checked by count alone.
  std::map<std::string, std::set<int>> ids;
};

// Built once on first call as a function-local static; ValuesIn takes each Spread in turn as a
// test parameter.
const std::vector<Spread>& Spreads() {
  static const std::vector<Spread> kSpreads = {
      {kCatPoliticalSystem,
       {{"00", 4}, {"01", 29}, {"03", 149}, {"04", 10}, {"05", 3}},
       {{"00", {9, 15, 109, 183}},
        {"04", {2, 38, 65, 89, 98, 108, 134, 136, 142, 179}},
        {"05", {61, 113, 137}}}},
      {kCatReligion,
       {{"00", 122}, {"01", 49}, {"02", 1}, {"03", 11}, {"04", 3}, {"05", 2}, {"06", 7}},
       {{"02", {105}}, {"04", {32, 101, 119}}, {"05", {28, 50}}}},
      {kCatTradeBloc,
       {{"00", 18},
        {"01", 42},
        {"02", 20},
        {"03", 13},
        {"04", 8},
        {"05", 3},
        {"06", 5},
        {"07", 5},
        {"08", 10},
        {"09", 11},
        {"10", 6},
        {"11", 8},
        {"12", 4},
        {"13", 28},
        {"14", 14}},
       {{"05", {59, 70, 77}}, {"06", {78, 80, 85, 88, 89}}, {"07", {79, 81, 82, 83, 86}}}},
      {kCatStateResidence, {{"01", 189}, {"00", 6}}, {{"00", {6, 26, 27, 46, 109, 187}}}},
      {kCatFarms,
       {{"00", 1}, {"01", 57}, {"02", 100}, {"03", 34}, {"04", 3}},
       {{"00", {181}}, {"04", {77, 80, 101}}}},
      {kCatHospitals,
       {{"00", 10}, {"01", 95}, {"02", 64}, {"03", 24}, {"04", 2}},
       {{"04", {98, 101}}}},
      {kCatMilitary,
       {{"00", 22}, {"01", 33}, {"02", 34}, {"03", 36}, {"04", 36}, {"05", 33}, {"06", 1}},
       {{"06", {109}}}},
  };
  return kSpreads;
}

class BuiltinSpreadTest : public ::testing::TestWithParam<Spread> {};

// Tallies every built-in row by the value in one column, collecting both the count and the IDs for
// each value.
TEST_P(BuiltinSpreadTest, CountsAndNamedRowsHoldExactly) {
  const Spread& spread = GetParam();
  RealmlingCatalogue catalogue;
  std::map<std::string, int> counts;
  std::map<std::string, std::set<int>> ids;
  for (int id = 1; id <= kBuiltinRealmlingCount; ++id) {
    const std::string& value = catalogue.Value(id, spread.column);
    ++counts[value];
    ids[value].insert(id);
  }
  EXPECT_EQ(counts, spread.counts) << kCatalogueCaptions[spread.column];
  // operator[] gives an empty set for a listed value that never occurs, so the comparison fails
  // cleanly instead of throwing.
  for (const auto& [value, wanted] : spread.ids) EXPECT_EQ(ids[value], wanted) << value;
}

// Parameter names must be alphanumeric and unique, so each caption is stripped of spaces and
// punctuation to name its instance.
INSTANTIATE_TEST_SUITE_P(Catalogue, BuiltinSpreadTest, ::testing::ValuesIn(Spreads()),
                         [](const auto& info) {
                           std::string name(kCatalogueCaptions[info.param.column]);
                           std::erase_if(name, [](char c) { return !std::isalnum(c); });
                           return name;
                         });

TEST(BuiltinRealmlings, TradeBlocsStayWithinTheirRegions) {
  // Maps each region's text to the trade bloc codes its rows may carry.
  const std::map<std::string, std::set<std::string>> allowed = {
      {"Africa", {"00", "01", "02"}},
      {"Central/North America", {"00", "03", "04", "05"}},
      {"South America", {"03", "06", "07"}},
      {"Asia", {"00", "02", "08", "09", "11", "13", "14"}},
      {"Europe", {"00", "10", "11", "12", "13"}},
      {"Oceania", {"00", "14"}}};
  RealmlingCatalogue catalogue;
  for (int id = 1; id <= kBuiltinRealmlingCount; ++id) {
    const std::string& region = catalogue.Value(id, kCatRegion);
    // Stops at the first row whose region is not one of the six keys, since at() below would throw
    // for it.
    ASSERT_TRUE(allowed.count(region)) << id;
    EXPECT_TRUE(allowed.at(region).count(catalogue.Value(id, kCatTradeBloc)))
        << catalogue.Value(id, kCatName);
  }
}

// The six blocks cover 1..195 with no gap: 54+23+12+49+43+14 = 195. Each block is checked at both
// ends by name.
TEST(BuiltinRealmlings, RegionsTakeTheirIdRanges) {
  struct Range {
    const char* region;
    int first, last;
    const char* firstName;
    const char* lastName;
  };
  const Range ranges[] = {{"Africa", 1, 54, "Algeria", "Zimbabwe"},
                          {"Central/North America", 55, 77, "Antigua and Barbuda", "United States"},
                          {"South America", 78, 89, "Argentina", "Venezuela"},
                          {"Asia", 90, 138, "Afghanistan", "Yemen"},
                          {"Europe", 139, 181, "Albania", "Vatican City"},
                          {"Oceania", 182, 195, "Australia", "Vanuatu"}};
  RealmlingCatalogue catalogue;
  for (const Range& range : ranges) {
    for (int id = range.first; id <= range.last; ++id) {
      EXPECT_EQ(catalogue.Value(id, kCatRegion), range.region) << id;
    }
    EXPECT_EQ(catalogue.Value(range.first, kCatName), range.firstName);
    EXPECT_EQ(catalogue.Value(range.last, kCatName), range.lastName);
  }
  // Escape sequences pin the exact bytes of names with non-ASCII letters, so a change of encoding
  // in the table fails here.
  EXPECT_EQ(catalogue.Value(12, kCatName), "C\xC3\xB4te d'Ivoire");
  EXPECT_EQ(catalogue.Value(40, kCatName), "S\xC3\xA3o Tom\xC3\xA9 and Pr\xC3\xADncipe");
  EXPECT_EQ(catalogue.Value(132, kCatName), "Timor-Leste");
}

TEST(BuiltinRealmlings, SixRowsAsGiven) {
  // Each vector lists values by column index, starting at 0. Columns past its end, such as
  // military and location, are checked by name below.
  const std::map<int, std::vector<std::string>> rows = {
      {1,
       {"Algeria", "Africa", "950", "150", "300", "210", "25", "30", "30", "60", "70", "60", "02",
        "02", "01", "03", "01", "01", "02"}},
      {77,
       {"United States", "Central/North America", "2000", "280", "700", "360", "80", "80", "70",
        "80", "50", "75", "04", "03", "01", "03", "77", "00", "05"}},
      {98,
       {"China", "Asia", "1350", "200", "600", "435", "75", "70", "70", "75", "50", "70", "03",
        "04", "01", "04", "98", "06", "09"}},
      {109,
       {"North Korea", "Asia", "550", "210", "300", "200", "35", "50", "40", "70", "50", "45", "03",
        "02", "00", "00", "109", "06", "00"}},
      {181,
       {"Vatican City", "Europe", "1600", "250", "110", "25", "20", "00", "40", "80", "80", "85",
        "00", "01", "01", "01", "181", "00", "00"}},
      {195,
       {"Vanuatu", "Oceania", "700", "120", "160", "70", "25", "30", "30", "70", "65", "70", "01",
        "01", "01", "03", "195", "00", "14"}}};
  const std::map<int, std::string> military = {{1, "05"},   {77, "05"},  {98, "05"},
                                               {109, "06"}, {181, "00"}, {195, "00"}};
  const std::map<int, std::string> points = {{1, "275"},   {77, "435"},  {98, "410"},
                                             {109, "290"}, {181, "305"}, {195, "290"}};
  RealmlingCatalogue catalogue;
  for (const auto& [id, values] : rows) {
    for (std::size_t c = 0; c < values.size(); ++c) {
      // For IDs below 100, the tag column is skipped in the loop and checked by the two lines
      // after the loop.
      if (c == kCatIdTag && id < 100) continue;  // "01" is checked below
      EXPECT_EQ(catalogue.Value(id, static_cast<int>(c)), values[c]) << id << " column " << c;
    }
    EXPECT_EQ(catalogue.Value(id, kCatMilitary), military.at(id));
    // The points total is the sum of the six two-digit values. For Algeria, 25+30+30+60+70+60 =
    // 275; for the United States, 80+80+70+80+50+75 = 435.
    EXPECT_EQ(TotalPointsText(*catalogue.Row(id)), points.at(id));
    // Built-in rows leave the location cells empty, whereas file rows without location keys get
    // "0".
    EXPECT_EQ(catalogue.Value(id, kCatLocationX), "");
    EXPECT_EQ(catalogue.Value(id, kCatLocationY), "");
  }
  EXPECT_EQ(catalogue.Value(1, kCatIdTag), "01");
  EXPECT_EQ(catalogue.Value(77, kCatIdTag), "77");
}

// Assumes the text reads as a number; the result of ReadNumber is dereferenced without a check.
int Number(const std::string& text) { return static_cast<int>(*ReadNumber(text)); }

TEST(BuiltinRealmlings, ValuesWithinRangesAndTheStartFindsWholeBuildings) {
  struct ColumnRange {
    int column, low, high;
    bool twoDigits;
  };
  const ColumnRange ranges[] = {{kCatMoney, 400, 2500, false}, {kCatMaterials, 70, 285, false},
                                {kCatFood, 110, 700, false},   {kCatPopulation, 25, 435, false},
                                {kCatTechnology, 5, 85, true}, {kCatIndustry, 0, 80, true},
                                {kCatCulture, 10, 80, true},   {kCatHealth, 25, 85, true},
                                {kCatEcology, 35, 80, true},   {kCatHappiness, 40, 85, true}};
  RealmlingCatalogue catalogue;
  // Checked before the loop, so a short table stops the test instead of reading rows that are not
  // there.
  ASSERT_EQ(catalogue.RowCount(), 195);
  for (int id = 1; id <= kBuiltinRealmlingCount; ++id) {
    for (const ColumnRange& range : ranges) {
      const std::string& text = catalogue.Value(id, range.column);
      if (range.twoDigits) {
        // Two-digit columns must be written with two characters, so 5 is stored as "05".
        EXPECT_EQ(text.size(), 2u) << id;
      }
      int value = Number(text);
      EXPECT_GE(value, range.low) << id << " " << kCatalogueCaptions[range.column];
      EXPECT_LE(value, range.high) << id << " " << kCatalogueCaptions[range.column];
    }
    int technology = Number(catalogue.Value(id, kCatTechnology));
    int industry = Number(catalogue.Value(id, kCatIndustry));
    int culture = Number(catalogue.Value(id, kCatCulture));
    EXPECT_EQ(industry % 10, 0) << id;
    EXPECT_EQ(culture % 10, 0) << id;
    // Technology and industry are tied: 2*technology - industry must be a non-negative multiple of
    // 20. Algeria gives 50-30 = 20; China gives 150-70 = 80.
    EXPECT_EQ((2 * technology - industry) % 20, 0) << id;
    EXPECT_GE(2 * technology - industry, 0) << id;
    int points = Number(TotalPointsText(*catalogue.Row(id)));
    EXPECT_GE(points, 185) << id;
    EXPECT_LE(points, 465) << id;
    // The tag is zero-padded to two digits below 100 (1 becomes "01") and plain decimal from 100
    // up.
    EXPECT_EQ(catalogue.Value(id, kCatIdTag), id < 100 ? TwoDigitCode(id) : std::to_string(id));
  }
}

// Each link either is the text "None" or starts with the encyclopedia article prefix. 18 "None"
// plus 177 distinct links make 195, so no two rows share an article.
TEST(BuiltinRealmlings, LinksAreEncyclopediaArticlesOrNone) {
  RealmlingCatalogue catalogue;
  int none = 0;
  std::set<std::string> links;
  for (int id = 1; id <= kBuiltinRealmlingCount; ++id) {
    const std::string& link = catalogue.Value(id, kCatWebsite);
    if (link == "None") {
      ++none;
      continue;
    }
    // rfind with start position 0 succeeds only at position 0, which makes it a starts-with test.
    EXPECT_EQ(link.rfind("https://en.wikipedia.org/wiki/", 0), 0u) << link;
    // A link may not contain spaces, quotes or angle brackets.
    EXPECT_EQ(link.find_first_of(" \"<>"), std::string::npos) << link;
    links.insert(link);
  }
  EXPECT_EQ(none, 18);
  EXPECT_EQ(links.size(), 177u);
}

// --- Realmling files ---------------------------------------------------------------------

class RealmlingFilesTest : public ::testing::Test {
 protected:
  // Passes the temp folder as the data folder and returns how many file rows were added. The
  // catalogue is a member, so the test reads it afterwards.
  int Load() { return LoadRealmlingFiles(catalogue, DataFolder(folder.Path()), platform); }

  // Each test gets its own folder, fake platform and catalogue, built in declaration order.
  TempFolder folder;
  FakePlatform platform;
  RealmlingCatalogue catalogue;
};

TEST_F(RealmlingFilesTest, NoFolderLeavesTheBuiltinRows) {
  // No realmlings folder was written, so nothing is added and only the built-in rows remain.
  EXPECT_EQ(Load(), 0);
  EXPECT_EQ(catalogue.RowCount(), 195);
}

TEST_F(RealmlingFilesTest, IdsFollowFileNamesNotRealmlingNames) {
  // The files are written out of order and their realmling names run opposite to their file names.
  // IDs must follow the stems a, b, c.
  WriteRealmlingFile(folder, "c_file", RealmlingKeys("Aaa"));
  WriteRealmlingFile(folder, "a_file", RealmlingKeys("Zzz"));
  WriteRealmlingFile(folder, "b_file", RealmlingKeys("Mmm"));
  EXPECT_EQ(Load(), 3);
  EXPECT_EQ(catalogue.Value(196, kCatName), "Zzz");
  EXPECT_EQ(catalogue.Value(197, kCatName), "Mmm");
  EXPECT_EQ(catalogue.Value(198, kCatName), "Aaa");
  EXPECT_EQ(catalogue.Value(198, kCatIdTag), "198");
  // Picture paths are built from the realmling name, not the file stem.
  EXPECT_EQ(catalogue.WhitePicture(196).file, folder.File("realmlings/Zzz_white.jpg"));
  EXPECT_EQ(catalogue.MarkerPicture(197).file, folder.File("realmlings/Mmm_transparent.gif"));
  // Built-in rows keep built-in pictures.
  EXPECT_TRUE(catalogue.WhitePicture(5).BuiltIn());
}

// A big folder is read with several hands at once; what comes out is what one reader would
// give: IDs in file-name order, each row from its own file, the skipped files skipped.
TEST_F(RealmlingFilesTest, ABigFolderReadsAsOneReaderWould) {
  constexpr int kFiles = 300;
  // Writing in reverse makes creation order differ from name order.
  for (int i = kFiles - 1; i >= 0; --i) {
    char stem[16];
    // The zero-padded stems f000 to f299 sort as text in the same order as their numbers.
    std::snprintf(stem, sizeof stem, "f%03d", i);
    auto keys = RealmlingKeys("Realm " + std::to_string(i));
    keys["Money"] = std::to_string(1000 + i);
    keys["Location_X"] = std::to_string(15 * i);
    // Every seventh file names a picture that is not there; every eleventh repeats a name.
    if (i % 11 == 5) keys["Name"] = "Realm 0";
    // The last argument false leaves the pictures unwritten, so that file is rejected.
    WriteRealmlingFile(folder, stem, keys, i % 7 != 3);
  }
  const int loaded = Load();
  int id = 196;
  for (int i = 0; i < kFiles; ++i) {
    // Same rules as when writing. 43 files match i%7==3 and 27 match i%11==5; 4 match both (38,
    // 115, 192, 269). That leaves 300-66 = 234 kept, with consecutive IDs.
    if (i % 7 == 3 || i % 11 == 5) continue;
    SCOPED_TRACE(i);
    EXPECT_EQ(catalogue.Value(id, kCatName), "Realm " + std::to_string(i));
    EXPECT_EQ(catalogue.Value(id, kCatMoney), std::to_string(1000 + i));
    EXPECT_EQ(catalogue.Value(id, kCatLocationX), std::to_string(15 * i));
    EXPECT_EQ(catalogue.WhitePicture(id).file,
              folder.File("realmlings/Realm " + std::to_string(i) + "_white.jpg"));
    ++id;
  }
  // The returned count must equal the kept files, with no ID gaps.
  EXPECT_EQ(loaded, id - 196);
  EXPECT_EQ(catalogue.RowCount(), 195 + loaded);
}

// Each picture file is looked at once, however many realmlings name it, and the portraits are
// kept decoded for the realmling list, the markers not.
TEST(RealmlingFilesProbe, EachPictureFileIsLookedAtOnceAndPortraitsAreKept) {
  // File b writes no pictures of its own and points both its picture keys at a's white picture.
  // That path is named three times in all but must be looked at once.
  TempFolder folder;
  FakePlatform platform;
  WriteRealmlingFile(folder, "a", RealmlingKeys("Aaa"));
  auto shared = RealmlingKeys("Bbb");
  shared["Image_White"] = "Aaa_white.jpg";
  shared["Image_Transparent"] = "Aaa_white.jpg";  // one picture for both
  WriteRealmlingFile(folder, "b", shared, false);
  RealmlingCatalogue catalogue;
  EXPECT_EQ(LoadRealmlingFiles(catalogue, DataFolder(folder.Path()), platform), 2);
  std::map<std::string, int> looks;
  std::map<std::string, PictureShown> shown;
  for (const PictureRequest& request : platform.lookedAt) {
    ++looks[request.path];
    // Keeps the last request's purpose per path; with one look per path, that is the only one.
    shown[request.path] = request.shown;
  }
  const std::string white = folder.File("realmlings/Aaa_white.jpg");
  const std::string marker = folder.File("realmlings/Aaa_transparent.gif");
  EXPECT_EQ(looks, (std::map<std::string, int>{{marker, 1}, {white, 1}}));
  EXPECT_EQ(shown[white], PictureShown::RealmlingList);
  EXPECT_EQ(shown[marker], PictureShown::Nowhere);
  // b's marker is a's white picture. Its size is known even though its pixels are not kept.
  EXPECT_EQ(catalogue.MarkerPicture(197).file, white);
  EXPECT_EQ(catalogue.MarkerPicture(197).size.width, 2);
  for (int id : {196, 197}) {
    auto* pixels =
        dynamic_cast<const testing::FakePixels*>(catalogue.WhitePicture(id).pixels.get());
    ASSERT_NE(pixels, nullptr) << id;
    EXPECT_EQ(pixels->file, white);
    EXPECT_EQ(catalogue.MarkerPicture(id).pixels, nullptr) << id;
  }
}

// A realmling file far larger than memory (a sparse file of zeros) holds no key: it names no
// picture, so it is skipped like any file whose pictures do not load, and the rest are read.
TEST_F(RealmlingFilesTest, AFileFarLargerThanMemoryIsSkippedAndTheRestAreRead) {
  WriteRealmlingFile(folder, "a", RealmlingKeys("Before"));
  folder.Write("realmlings/b.dat", "");
  // Grows the empty file to a 30 GiB sparse file without writing any data.
  ASSERT_EQ(truncate(folder.File("realmlings/b.dat").c_str(), 30LL << 30), 0);
  WriteRealmlingFile(folder, "c", RealmlingKeys("After"));
  EXPECT_EQ(Load(), 2);
  EXPECT_EQ(catalogue.Value(196, kCatName), "Before");
  EXPECT_EQ(catalogue.Value(197, kCatName), "After");
}

// Expected outcome: a is loaded; b repeats a's name; c has no pictures; d is loaded; e's white
// picture is not a picture. Only a and d are loaded.
TEST_F(RealmlingFilesTest, DuplicateNameAndMissingPictureAreSkipped) {
  WriteRealmlingFile(folder, "a", RealmlingKeys("Same"));
  WriteRealmlingFile(folder, "b", RealmlingKeys("Same"));
  WriteRealmlingFile(folder, "c", RealmlingKeys("NoPicture"), false);
  WriteRealmlingFile(folder, "d", RealmlingKeys("Last"));
  // A white picture that is no picture at all.
  WriteRealmlingFile(folder, "e", RealmlingKeys("Broken"));
  folder.Write("realmlings/Broken_white.jpg", "not a picture");
  EXPECT_EQ(Load(), 2);
  EXPECT_EQ(catalogue.Value(196, kCatName), "Same");
  EXPECT_EQ(catalogue.Value(197, kCatName), "Last");
  // Skipped files use up no IDs, so "Last" is 197 even though it comes fourth.
  EXPECT_EQ(catalogue.Value(197, kCatIdTag), "197");
}

// Each case uses a fresh folder and catalogue, so every load lands at ID 196; only the platform is
// shared.
TEST_F(RealmlingFilesTest, CodesAndCountsAreMadeTwoDigit) {
  struct Case {
    const char* key;
    const char* value;
    int column;
    const char* stored;
  };
  // One-digit values gain a leading zero; "13" stays as it is.
  const Case cases[] = {{"Economic_Block_ID", "6", kCatTradeBloc, "06"},
                        {"Economic_Block_ID", "13", kCatTradeBloc, "13"},
                        {"Economic_Block_ID", "0", kCatTradeBloc, "00"},
                        {"Political_System_ID", "2", kCatPoliticalSystem, "02"},
                        {"Religion_ID", "1", kCatReligion, "01"},
                        {"Farms", "2", kCatFarms, "02"},
                        {"Hospitals", "3", kCatHospitals, "03"},
                        {"State_Residence", "1", kCatStateResidence, "01"}};
  for (const Case& c : cases) {
    TempFolder local;
    auto keys = RealmlingKeys("R");
    keys[c.key] = c.value;
    WriteRealmlingFile(local, "r", keys);
    RealmlingCatalogue fresh;
    ASSERT_EQ(LoadRealmlingFiles(fresh, DataFolder(local.Path()), platform), 1);
    EXPECT_EQ(fresh.Value(196, c.column), c.stored) << c.key << "=" << c.value;
  }
}

// Each key lands in its own column, in the form the catalogue stores it.
TEST_F(RealmlingFilesTest, EachKeyFillsItsOwnColumn) {
  struct Case {
    const char* key;
    const char* value;
    int column;
    const char* stored;
  };
  // Unlike the codes, Military keeps a single digit ("8" is stored as "8").
  const Case cases[] = {
      {"Name", "Keyland", kCatName, "Keyland"},
      {"Map_Text", "Oceania", kCatRegion, "Oceania"},
      {"Money", "101", kCatMoney, "101"},
      {"Materials", "102", kCatMaterials, "102"},
      {"Food", "103", kCatFood, "103"},
      {"Population", "104", kCatPopulation, "104"},
      {"Technology", "11", kCatTechnology, "11"},
      {"Industry", "12", kCatIndustry, "12"},
      {"Culture", "13", kCatCulture, "13"},
      {"Health", "14", kCatHealth, "14"},
      {"Ecology", "15", kCatEcology, "15"},
      {"Happiness", "16", kCatHappiness, "16"},
      {"Farms", "3", kCatFarms, "03"},
      {"Hospitals", "4", kCatHospitals, "04"},
      {"State_Residence", "1", kCatStateResidence, "01"},
      {"Political_System_ID", "5", kCatPoliticalSystem, "05"},
      {"Religion_ID", "6", kCatReligion, "06"},
      {"Economic_Block_ID", "7", kCatTradeBloc, "07"},
      {"Facebook_Page", "https://example.org/k", kCatWebsite, "https://example.org/k"},
      {"Military", "8", kCatMilitary, "8"},
      {"Location_X", "1500", kCatLocationX, "1500"},
      {"Location_Y", "3000", kCatLocationY, "3000"}};
  auto keys = RealmlingKeys("Keyland");
  for (const Case& c : cases) keys[c.key] = c.value;
  WriteRealmlingFile(folder, "keyland", keys);
  ASSERT_EQ(Load(), 1);
  std::set<int> columns;
  for (const Case& c : cases) {
    EXPECT_EQ(catalogue.Value(196, c.column), c.stored) << c.key;
    columns.insert(c.column);
  }
  EXPECT_EQ(catalogue.Value(196, kCatIdTag), "196");
  // The cases hit distinct columns, and together with the tag they cover every column.
  EXPECT_EQ(columns.size() + 1, static_cast<std::size_t>(kCatalogueColumnCount));
}

// Only the name and the two pictures are given. The other columns take the text below, such as
// "000" for farms, unpadded and as listed.
TEST_F(RealmlingFilesTest, MissingKeysTakeTheirDefaults) {
  WriteRealmlingFile(folder, "bare",
                     {{"Name", "Bare"},
                      {"Image_White", "Bare_white.jpg"},
                      {"Image_Transparent", "Bare_transparent.gif"}});
  ASSERT_EQ(Load(), 1);
  const std::map<int, std::string> wanted = {
      {kCatRegion, "World"},      {kCatMoney, "0"},       {kCatHappiness, "0"},
      {kCatFarms, "000"},         {kCatHospitals, "000"}, {kCatStateResidence, "000"},
      {kCatPoliticalSystem, "0"}, {kCatReligion, "0"},    {kCatTradeBloc, "0"},
      {kCatWebsite, ""},          {kCatMilitary, "0"},    {kCatLocationX, "0"},
      {kCatLocationY, "0"}};
  for (const auto& [column, value] : wanted) {
    EXPECT_EQ(catalogue.Value(196, column), value) << kCatalogueCaptions[column];
  }
}

// "../outside.jpg" resolves outside the realmlings folder, so the row is rejected even though that
// picture exists and is valid.
TEST_F(RealmlingFilesTest, PicturesOutsideTheFolderDoNotLoad) {
  auto keys = RealmlingKeys("Escaper");
  keys["Image_White"] = "../outside.jpg";
  WriteRealmlingFile(folder, "escaper", keys, false);
  folder.Write("outside.jpg", testing::TinyJpeg());
  folder.Write("realmlings/Escaper_transparent.gif", testing::TinyGif());
  EXPECT_EQ(Load(), 0);
}

// A picture that is a link to another place, a named pipe (which would never answer) or a
// folder counts as missing; the files after it are read on.
TEST_F(RealmlingFilesTest, OnlyRegularPicturesInTheFolderLoad) {
  namespace fs = std::filesystem;
  // A valid picture, so "Linked" is rejected only because its white picture is a link to outside
  // the folder.
  folder.Write("outside.jpg", testing::TinyJpeg());
  WriteRealmlingFile(folder, "a", RealmlingKeys("Linked"));
  fs::remove(folder.File("realmlings/Linked_white.jpg"));
  fs::create_symlink(folder.File("outside.jpg"), folder.File("realmlings/Linked_white.jpg"));
  WriteRealmlingFile(folder, "b", RealmlingKeys("Piped"));
  fs::remove(folder.File("realmlings/Piped_transparent.gif"));
  // A named pipe in place of the marker; opening it for reading would block, so the loader must
  // reject it.
  ASSERT_EQ(mkfifo(folder.File("realmlings/Piped_transparent.gif").c_str(), 0600), 0);
  WriteRealmlingFile(folder, "c", RealmlingKeys("Foldered"));
  fs::remove(folder.File("realmlings/Foldered_white.jpg"));
  fs::create_directory(folder.File("realmlings/Foldered_white.jpg"));
  WriteRealmlingFile(folder, "d", RealmlingKeys("InsideLink"));
  fs::rename(folder.File("realmlings/InsideLink_white.jpg"), folder.File("realmlings/kept.jpg"));
  // A relative link to a regular picture inside the folder is accepted, so "InsideLink" is the
  // only row loaded.
  fs::create_symlink("kept.jpg", folder.File("realmlings/InsideLink_white.jpg"));
  EXPECT_EQ(Load(), 1);
  EXPECT_EQ(catalogue.Value(196, kCatName), "InsideLink");
}

// File names with dots anywhere are read, in name order regardless of letter case.
TEST_F(RealmlingFilesTest, DottedFileNamesAreReadInNameOrder) {
  // Expected order ignores case: "A", "a2", "Atlantis...", "b", "Utopia Inc.". "A" precedes "a2"
  // as its prefix.
  WriteRealmlingFile(folder, "Utopia Inc.", RealmlingKeys("Utopia Inc."));
  WriteRealmlingFile(folder, "Atlantis...", RealmlingKeys("Atlantis..."));
  WriteRealmlingFile(folder, "b", RealmlingKeys("Bee"));
  WriteRealmlingFile(folder, "a2", RealmlingKeys("A2"));
  WriteRealmlingFile(folder, "A", RealmlingKeys("Ay"));
  EXPECT_EQ(Load(), 5);
  std::vector<std::string> names;
  for (int id = 196; id <= 200; ++id) names.push_back(catalogue.Value(id, kCatName));
  EXPECT_EQ(names, (std::vector<std::string>{"Ay", "A2", "Atlantis...", "Bee", "Utopia Inc."}));
}

TEST_F(RealmlingFilesTest, BmpBytesUnderAJpegNameAreAPicture) {
  WriteRealmlingFile(folder, "bmp", RealmlingKeys("Bmp"));
  // Overwrites the .jpg with BMP bytes; the size must come from the contents, not the file name.
  folder.Write("realmlings/Bmp_white.jpg", testing::TinyBmp(120, 60));
  ASSERT_EQ(Load(), 1);
  EXPECT_EQ(catalogue.WhitePicture(196).size.width, 120);
  EXPECT_EQ(catalogue.WhitePicture(196).size.height, 60);
}

TEST_F(RealmlingFilesTest, BadInputNeverBreaksTheReading) {
  // Fixed seed, so the noise is identical on every run.
  std::mt19937 random(7);
  std::string noise;
  for (int i = 0; i < 4096; ++i) noise += static_cast<char>(random() & 0xFF);
  folder.Write("realmlings/a_noise.dat", noise);
  // A 100 KiB name line in an otherwise valid file; its pictures are written just below.
  folder.Write("realmlings/b_long.dat", "[Velm]\nName=" + std::string(100 * 1024, 'x') +
                                            "\nImage_White=L_white.jpg\n" +
                                            "Image_Transparent=L_transparent.gif\n");
  folder.Write("realmlings/L_white.jpg", testing::TinyJpeg());
  folder.Write("realmlings/L_transparent.gif", testing::TinyGif());
  auto huge = RealmlingKeys("Huge");
  huge["Money"] = "99999999999";
  huge["Technology"] = "abc";
  WriteRealmlingFile(folder, "c_huge", huge);
  auto words = RealmlingKeys("Words");
  words["Money"] = "abc";
  WriteRealmlingFile(folder, "d_words", words);

  // Expected IDs: a_noise is skipped, b_long is 196, c_huge is 197, d_words is 198.
  EXPECT_EQ(Load(), 3);  // the noise has no pictures; the long line is cut to 255 characters
  EXPECT_EQ(catalogue.Value(196, kCatName), std::string(255, 'x'));
  // An oversized number is stored as text, unchanged.
  EXPECT_EQ(catalogue.Value(197, kCatMoney), "99999999999");
  EXPECT_EQ(TotalPointsText(*catalogue.Row(197)), "250");  // "abc" counts nothing
  EXPECT_EQ(catalogue.Value(198, kCatMoney), "abc");
}

// --- The list and the combo ---------------------------------------------------------------

TEST(RealmlingList, OceaniaListsItsFourteenRealmlings) {
  RealmlingCatalogue catalogue;
  RealmlingListing listing;
  // The ID range is inclusive, so 182..195 gives 14 rows. The combo gets "Aleatory" first,
  // followed by one name per row.
  ListRealmlings(catalogue, 182, 195, listing);
  ASSERT_EQ(listing.rows.size(), 14u);
  ASSERT_EQ(listing.comboEntries.size(), 15u);
  EXPECT_EQ(listing.comboEntries[0], "Aleatory");
  for (int i = 0; i < 14; ++i) {
    EXPECT_EQ(listing.rows[i].Cell(kListId), std::to_string(182 + i));
    EXPECT_EQ(listing.comboEntries[i + 1], listing.rows[i].Name());
    EXPECT_EQ(listing.rows[i].pictureId, 182 + i);
  }
  EXPECT_EQ(listing.rows[0].Name(), "Australia");
  // Both the row and the combo selection start at index 0.
  EXPECT_EQ(listing.selectedRow, 0);
  EXPECT_EQ(listing.comboSelected, 0);
}

TEST(RealmlingList, BuiltinRowColumns) {
  RealmlingCatalogue catalogue;
  RealmlingListing listing;
  ListRealmlings(catalogue, 1, 195, listing);
  const RealmlingListRow& algeria = listing.rows[0];
  // The list shows the ID as "1", not the catalogue tag "01", and turns the political system and
  // religion codes into words. Farms are not listed.
  const std::array<std::string, kRealmlingListColumnCount> wanted = {
      "Algeria", "Africa", "Republic", "Islamic", "950", "150", "300",
      "210",     "275",    "1",        "02",      "",    ""};
  EXPECT_EQ(algeria.cells, wanted);
  // Row index 97 is ID 98.
  EXPECT_EQ(listing.rows[97].Cell(kListPoliticalSystem), "Socialism");
  EXPECT_EQ(listing.rows[97].Cell(kListReligion), "Atheist");
}

TEST(RealmlingList, FileRowColumns) {
  TempFolder folder;
  FakePlatform platform;
  auto keys = RealmlingKeys("Fiftyland", "Oceania");
  keys["Political_System_ID"] = "2";
  keys["Religion_ID"] = "9";
  WriteRealmlingFile(folder, "f", keys);
  RealmlingCatalogue catalogue;
  ASSERT_EQ(LoadRealmlingFiles(catalogue, DataFolder(folder.Path()), platform), 1);
  RealmlingListing listing;
  ListRealmlings(catalogue, 182, 195, listing);
  // With 195 passed in, the appended row is ID 196; religion code 9 shows as an empty cell.
  AddRealmlingFileRow(catalogue, 195, listing);
  ASSERT_EQ(listing.rows.size(), 15u);
  const std::array<std::string, kRealmlingListColumnCount> wanted = {
      "Fiftyland", "Oceania", "Fascism", "", "1000", "150", "300",
      "120",       "300",     "196",     "", "4500", "3000"};
  EXPECT_EQ(listing.rows.back().cells, wanted);
  EXPECT_EQ(listing.rows.back().pictureId, 196);
  EXPECT_EQ(listing.comboEntries.back(), "Fiftyland");
  // Appending a row leaves the selection on the first row.
  EXPECT_EQ(listing.selectedRow, 0);
  EXPECT_EQ(catalogue.Value(196, kCatFarms), "02");  // the catalogue keeps what the list hides
}

TEST(RealmlingList, FileRowPointsRoundHalfToEven) {
  // Only the six point columns are set. 2.5, 3.5, 10 and 0.5 add up to 16.5, while "x" and ""
  // count nothing. Rounding halves to even gives 16 whether it is applied per value (2+4+10+0) or
  // to the sum.
  CatalogueRow row;
  row[kCatTechnology] = "2.5";
  row[kCatIndustry] = "3.5";
  row[kCatCulture] = "10";
  row[kCatHealth] = "x";
  row[kCatEcology] = "";
  row[kCatHappiness] = "0.5";
  EXPECT_EQ(TotalPointsText(row), "16");
}

}  // namespace
}  // namespace velmora
