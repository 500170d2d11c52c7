#include "common/file_names.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "common/data_folder.h"
#include "common/key_file.h"
#include "support/key_values.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

using testing::TempFolder;

struct NameCase {
  std::string name;
  bool plain;
};

// The one table of names: what a player may call a file, and what cannot be one.
const std::vector<NameCase>& Names() {
  static const std::vector<NameCase> cases = {
      {"My game...", true},
      {"v1..2", true},
      {"Inc.", true},
      {"Utopia Inc.", true},
      {"Atlantis...", true},
      {"...", true},
      {".hidden", true},
      {"a:b", true},
      {"what?", true},
      {"<angle> \"quoted\" |pipe| *star*", true},
      {"Espa\xC3\xB1"
       "a",
       true},
      {"\xD0\xA0\xD0\xBE\xD1\x81", true},  // Cyrillic
      {std::string(kLongestFileName, 'x'), true},
      {"", false},
      {".", false},
      {"..", false},
      {"../escape", false},
      {"sub/dir", false},
      {"/", false},
      {"back\\slash", false},
      {std::string("nul\0byte", 8), false},
      {"line\nbreak", false},
      {"tab\there", false},
      {"del\x7F", false},
      {"c1\xC2\x85", false},  // NEXT LINE, a control character
      {std::string(kLongestFileName + 1, 'x'), false},
  };
  return cases;
}

TEST(FileNames, OneRuleForEveryPlayerFile) {
  for (const NameCase& c : Names()) {
    EXPECT_EQ(IsPlainFileName(c.name), c.plain) << '"' << c.name << '"';
  }
}

// The same names through the key file as profiles and language files use it: a plain name is
// stored and read back from a file in its folder, a refused one writes nothing anywhere.
TEST(FileNames, PlainNamesAreStoredAndListed) {
  TempFolder folder;
  DataFolder data(folder.Path());
  data.CreateDataFolders();
  std::vector<std::string> stored;
  for (const NameCase& c : Names()) {
    if (!c.plain || c.name.size() + 5 > kLongestFileName) continue;
    const std::string file = c.name + ".prfl";
    Grabar_Ini(data.Profiles() + "/" + file, "Map", 4);
    EXPECT_EQ(Leer_Ini(data.Profiles() + "/" + file, "Map", 6), "4") << c.name;
    stored.push_back(file);
  }
  std::vector<std::string> listed = ListFiles(data.Profiles(), ".prfl");
  std::sort(stored.begin(), stored.end());
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, stored);
}

TEST(FileNames, ListsGoByNameRegardlessOfLetterCase) {
  TempFolder folder;
  for (const char* name : {"b.prfl", "a2.prfl", "A.prfl", "Zulu.prfl",
                           "\xC3\x89"
                           "cosse.prfl",
                           "edam.prfl", "B1.prfl", "a.prfl"}) {
    folder.Write(std::string("profiles/") + name, "[Velm]\n");
  }
  EXPECT_EQ(ListFiles(folder.File("profiles"), ".prfl"),
            (std::vector<std::string>{"A.prfl", "a.prfl", "a2.prfl", "b.prfl", "B1.prfl",
                                      "\xC3\x89"
                                      "cosse.prfl",
                                      "edam.prfl", "Zulu.prfl"}));
  EXPECT_TRUE(NameOrderLess("A.prfl", "a2.prfl"));
  EXPECT_TRUE(NameOrderLess("a2.prfl", "b.prfl"));
  EXPECT_FALSE(NameOrderLess("b.prfl", "a2.prfl"));
  EXPECT_TRUE(NameOrderLess("\xC3\xA9t\xC3\xA9", "\xC3\x89T\xC3\x89Z"));  // été before ÉTÉZ
}

// Letters sort with their base letter, whatever their case and accent: a capital whose small
// letter lies in another block ("\u0178" and "\u00FF") among them.
TEST(FileNames, AccentedLettersSortWithTheirBaseLetter) {
  struct OrderCase {
    std::vector<std::string> listed;  // in the order expected
  };
  const OrderCase cases[] = {
      {{"Yale.dat",
        "\xC5\xB8"
        "ves.dat",
        "Yvonne.dat", "Zed.dat"}},  // Ÿves between Y and Z
      {{"Yale.dat",
        "\xC3\xBF"
        "ves.dat",
        "Yvonne.dat", "Zed.dat"}},  // ÿves likewise
      {{"y.dat",
        "\xC3\xBF"
        ".dat",
        "\xC5\xB8"
        ".dat",
        "z.dat"}},  // y before ÿ, equal Ÿ after
      {{"Zebra.dat",
        "\xC5\xB9"
        "ebra.dat",
        "\xC5\xBA"
        "ebra2.dat"}},  // Ź still folds to ź
      {{"Ecosse.dat",
        "\xC3\x89"
        "cosse.dat",
        "Edam.dat"}},
      // The other letters of the key files' code page beyond Latin-1: Š Ž Œ š ž œ ƒ.
      {{"Saga.dat",
        "\xC5\xA0"
        "ibenik.dat",
        "\xC5\xA1"
        "ilute.dat",
        "Szeged.dat", "Tartu.dat"}},
      {{"Zagreb.dat",
        "\xC5\xBD"
        "ilina.dat",
        "\xC5\xBE"
        "ivinice.dat",
        "Zurich.dat"}},
      {{"Oslo.dat",
        "\xC5\x92"
        "uvre.dat",
        "\xC5\x93"
        "uvrette.dat",
        "Ozark.dat", "Paris.dat"}},
      {{"Fiji.dat",
        "\xC6\x92"
        "lorin.dat",
        "Fluss.dat"}},
      {{"s.dat",
        "\xC5\xA0"
        ".dat",
        "\xC5\xA1"
        ".dat",
        "t.dat"}},  // s before the accented pair, capital first, all before t
  };
  for (const OrderCase& c : cases) {
    TempFolder folder;
    for (const std::string& name : c.listed) folder.Write("realmlings/" + name, "[Velm]\n");
    EXPECT_EQ(ListFiles(folder.File("realmlings"), ".dat"), c.listed) << c.listed[1];
  }
  for (const char* letter : {"\xC5\xB8", "\xC5\xA0", "\xC5\xBD", "\xC5\x92"}) {  // Ÿ Š Ž Œ
    EXPECT_TRUE(NameOrderLess(std::string(letter) + "a", "Zz")) << letter;
    EXPECT_FALSE(NameOrderLess("Zz", std::string(letter) + "a")) << letter;
  }
}

// A realmling's files are found by its name as the listing finds them: the extension in any
// letter case, the name as written first, and nothing but a regular file of the folder.
TEST(FileNames, AFileIsFoundByItsNameAsTheListingFindsIt) {
  TempFolder folder;
  folder.Write("realmlings/Upper.DAT", "[Velm]\n");
  folder.Write("realmlings/Mixed.Dat", "[Velm]\n");
  folder.Write("realmlings/Both.dat", "[Velm]\n");
  folder.Write("realmlings/Both.DAT", "[Velm]\n");
  folder.Write("realmlings/Twins.DAt", "[Velm]\n");
  folder.Write("realmlings/Twins.dAT", "[Velm]\n");
  folder.Write("realmlings/upper.dat.bak", "[Velm]\n");
  folder.Write("realmlings/Folder.DAT", "[Velm]\n");
  folder.Write("realmlings/Flag_transparent.GIF", "GIF89a");
  const std::string realmlings = folder.File("realmlings");
  std::filesystem::create_directory(realmlings + "/Folder.dat");
  ASSERT_EQ(mkfifo((realmlings + "/Pipe.DAT").c_str(), 0600), 0);
  struct Case {
    std::string stem;
    std::string extension;
    std::string found;
  };
  const Case cases[] = {
      {"Upper", ".dat", "Upper.DAT"},     {"Mixed", ".dat", "Mixed.Dat"},
      {"Both", ".dat", "Both.dat"},      // the name as written comes first
      {"Twins", ".dat", "Twins.DAt"},    // else the first in the listing's order
      {"Folder", ".dat", "Folder.DAT"},  // a folder of the exact name is no file
      {"Pipe", ".dat", "Pipe.dat"},      // nor is a pipe: nothing found, the name stays
      {"upper", ".dat", "upper.dat"},    // the name itself keeps its letters
      {"Missing", ".dat", "Missing.dat"}, {"Flag", "_transparent.gif", "Flag_transparent.GIF"},
      {"../Upper", ".dat", ""},           {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ListedFileName(realmlings, c.stem, c.extension), c.found) << c.stem;
  }
  // What the listing shows is what the name finds.
  for (const std::string& listed : ListFiles(realmlings, ".dat")) {
    const std::string stem = listed.substr(0, listed.size() - 4);
    EXPECT_TRUE(HasExtension(ListedFileName(realmlings, stem, ".dat"), ".dat")) << listed;
  }
  DataFolder data(folder.Path());
  EXPECT_EQ(RealmlingKeyFile(data, "Upper"), realmlings + "/Upper.DAT");
  EXPECT_EQ(RealmlingMarkerFile(data, "Flag"), realmlings + "/Flag_transparent.GIF");
  EXPECT_EQ(RealmlingMarkerFile(data, "Gone"), realmlings + "/Gone_transparent.gif");
  EXPECT_EQ(RealmlingKeyFile(data, "a/b"), "");
}

TEST(FileNames, ALongListingSortsAsNamesCompare) {
  // Case, accents, Latin Extended-A, Greek, Cyrillic, prefixes, broken UTF-8 and names equal
  // but for their bytes: every pair in the same order as the one-to-one comparison gives.
  std::vector<std::string> names = {"b.dat",
                                    "B.dat",
                                    "a.dat",
                                    "A.dat",
                                    "ab.dat",
                                    "a",
                                    "A",
                                    "",
                                    "\xC3\x89"
                                    "cosse.dat",
                                    "ecosse.dat",
                                    "Ecosse.dat",
                                    "\xC3\xA9"
                                    "cosse.dat",
                                    "\xC4\x8C"
                                    "a.dat",
                                    "\xC4\x8D"
                                    "a.dat",
                                    "ca.dat",
                                    "\xCE\x91"
                                    "lpha.dat",
                                    "\xCE\xB1"
                                    "lpha.dat",
                                    "\xD0\x96"
                                    ".dat",
                                    "\xD0\xB6"
                                    ".dat",
                                    "\xFF"
                                    "x.dat",
                                    "\xC3"
                                    "x.dat",
                                    "x\xE2\x82"
                                    ".dat",
                                    "10.dat",
                                    "9.dat",
                                    "Z.dat",
                                    "z.dat",
                                    "_.dat",
                                    " a.dat",
                                    "\xC3\x9F"
                                    ".dat",
                                    "\xC3\xBF"
                                    ".dat",
                                    "\xC5\xB8"
                                    ".dat",
                                    "\xC5\xB9"
                                    ".dat"};
  for (int round = 0; round < 3; ++round) {
    std::vector<std::string> expected = names;
    std::stable_sort(
        expected.begin(), expected.end(),
        [](const std::string& a, const std::string& b) { return NameOrderLess(a, b); });
    std::vector<std::string> sorted = names;
    SortByName(sorted);
    EXPECT_EQ(sorted, expected);
    std::rotate(names.begin(), names.begin() + 7, names.end());
    std::reverse(names.begin(), names.end());
  }
}

TEST(FileNames, OnlyRegularFilesInTheirOwnFolderCount) {
  TempFolder folder;
  folder.Write("realmlings/real.gif", "GIF89a");
  folder.Write("outside.gif", "GIF89a");
  const std::string realmlings = folder.File("realmlings");
  namespace fs = std::filesystem;
  fs::create_symlink("real.gif", realmlings + "/inside_link.gif");
  fs::create_symlink(folder.File("outside.gif"), realmlings + "/outside_link.gif");
  fs::create_directory(realmlings + "/folder.gif");
  ASSERT_EQ(mkfifo((realmlings + "/pipe.gif").c_str(), 0600), 0);

  // One reading of the folder answers as a look at each file does.
  const FolderListing listing(realmlings);
  EXPECT_EQ(RegularFileInFolder(realmlings, "real.gif"), realmlings + "/real.gif");
  EXPECT_EQ(RegularFileInFolder(realmlings, "inside_link.gif"), realmlings + "/inside_link.gif");
  for (const char* kept : {"real.gif", "inside_link.gif"}) {
    EXPECT_EQ(listing.RegularFile(kept), realmlings + "/" + kept) << kept;
  }
  for (const char* refused : {"outside_link.gif", "folder.gif", "pipe.gif", "missing.gif",
                              "../outside.gif", "", "REAL.GIF", "real.gif/"}) {
    EXPECT_EQ(RegularFileInFolder(realmlings, refused), "") << refused;
    EXPECT_EQ(listing.RegularFile(refused), "") << refused;
  }
  // The listing lists as ListFiles does: regular files, and links that lead to one.
  EXPECT_EQ(listing.Files(".gif"),
            (std::vector<std::string>{"inside_link.gif", "outside_link.gif", "real.gif"}));
  EXPECT_TRUE(FolderListing(folder.File("missing")).Files(".gif").empty());
  // A picture found by name may be missing (a stand-in is drawn) but never anything else.
  EXPECT_EQ(PictureFileInFolder(realmlings, "missing.gif"), realmlings + "/missing.gif");
  EXPECT_EQ(PictureFileInFolder(realmlings, "real.gif"), realmlings + "/real.gif");
  for (const char* refused : {"outside_link.gif", "folder.gif", "pipe.gif", "../outside.gif"}) {
    EXPECT_EQ(PictureFileInFolder(realmlings, refused), "") << refused;
  }
}

}  // namespace
}  // namespace velmora
