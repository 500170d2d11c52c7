/*
 * Checks how game profiles are stored and read back. ClickSaveProfile writes the model's current
 * choices under the name the fake platform types, as a [Velm] section of CRLF-ended key lines.
 * SelectProfile reads a stored file back, and index 0 restores the defaults. Each test starts with
 * a profiles folder made in SetUp before Load, so Load lists only "No selected profile". The tests
 * also cover what the reader keeps when a value is bad, names that cannot be file names, a missing
 * folder, and the forms ReadTruth accepts.
 */
#include "setup/profiles.h"

#include <gtest/gtest.h>

#include "setup/setup_model.h"
#include "support/realmling_files.h"
#include "support/setup_parts.h"

namespace velmora {
namespace {

class ProfilesTest : public ::testing::Test, protected testing::SetupParts {
 protected:
  void SetUp() override {
    // The placeholder makes the profiles folder exist. It is not a .prfl file, so Load still lists
    // one entry.
    folder.Write("profiles/.keep", "");
    model.Load();
  }
  std::string Profile(const std::string& name) const {
    // Returns the raw text, so tests compare the exact bytes written, line endings included.
    return folder.Read("profiles/" + name + ".prfl");
  }
  // Stores the current choices under `name` through "Create".
  void Create(const std::string& name) {
    // The fake platform answers the name prompt with this queued text. An empty string counts as a
    // cancel, as CancelledNameChangesNothing shows.
    platform.typed.push_back(name);
    model.ClickSaveProfile();
  }

  SelectrealmlingModel model{game, data, platform, navigator};
};

TEST_F(ProfilesTest, RoundTripOnARegionMap) {
  model.SelectMap(kEurope);
  model.SelectDifficulty(2);
  model.SelectVictory(3);
  model.SelectCeasefire(5);
  // Row 4 is the fifth list row and is stored as Realmling=5, the list id, which is one above the
  // row.
  model.ClickRealmling(4);  // Belgium
  model.SelectIARealmling(13);
  model.SelectIARelation(2);
  // Copies both combos onto the second row only, which is why IA2 holds realmling 13 and relation
  // 2 while the other rows keep 0 and 1.
  model.ClickPlayer(1);
  model.SetPlayerTicked(1, true);
  model.SetPlayerTicked(4, true);
  Create("europe");

  // A region map writes all seven opponent rows, each with name, tick, combo index and relation
  // index. Rows at indexes 1 and 4 are ticked, so IA2 and IA5 read True.
  EXPECT_EQ(Profile("europe"),
            "[Velm]\r\nMap=4\r\nDifficulty=2\r\nVictory=3\r\nCeasefire=5\r\nRealmling=5\r\n"
            "IA1_Name=AI 1\r\nIA1_Checked=False\r\nIA1_Realmling=0\r\nIA1_Relation=1\r\n"
            "IA2_Name=AI 2\r\nIA2_Checked=True\r\nIA2_Realmling=13\r\nIA2_Relation=2\r\n"
            "IA3_Name=AI 3\r\nIA3_Checked=False\r\nIA3_Realmling=0\r\nIA3_Relation=1\r\n"
            "IA4_Name=AI 4\r\nIA4_Checked=False\r\nIA4_Realmling=0\r\nIA4_Relation=1\r\n"
            "IA5_Name=AI 5\r\nIA5_Checked=True\r\nIA5_Realmling=0\r\nIA5_Relation=1\r\n"
            "IA6_Name=AI 6\r\nIA6_Checked=False\r\nIA6_Realmling=0\r\nIA6_Relation=1\r\n"
            "IA7_Name=AI 7\r\nIA7_Checked=False\r\nIA7_Realmling=0\r\nIA7_Relation=1\r\n");
  // The new file is appended after "No selected profile" and becomes the selected entry.
  ASSERT_EQ(model.profiles.size(), 2u);
  EXPECT_EQ(model.profiles[1], "europe.prfl");
  EXPECT_EQ(model.profileSelected, 1);

  // Everything back to the defaults, then the stored profile again.
  model.SelectProfile(0);
  EXPECT_EQ(model.mapSelected, kWorld);
  model.SelectProfile(1);
  EXPECT_EQ(model.mapSelected, kEurope);
  EXPECT_EQ(model.difficultySelected, 2);
  EXPECT_EQ(model.victorySelected, 3);
  EXPECT_EQ(model.ceasefireSelected, 5);
  EXPECT_EQ(model.Realmlings().selectedRow, 4);
  EXPECT_EQ(model.realmlingText, "Belgium");
  ASSERT_EQ(model.opponents.size(), 7u);
  EXPECT_TRUE(model.opponents[1].ticked);
  EXPECT_TRUE(model.opponents[4].ticked);
  EXPECT_EQ(model.opponents[1].realmlingChoice, 13);
  // The realmling text is the combo entry at the stored index, looked up in the Europe list that
  // the map restored first.
  EXPECT_EQ(model.opponents[1].realmlingColumn, model.Realmlings().comboEntries[13]);
  EXPECT_EQ(model.opponents[1].relationColumn, "Enemy");
  EXPECT_EQ(model.opponents[1].regionColumn, "Europe");  // what the map filter gave
  EXPECT_EQ(model.opponents[6].name, "AI 7");
}

// World offers five opponent rows, so no IA6 or IA7 keys are written. Defaults name rows "IA k",
// while region maps use "AI k", so "Rival" reading back proves the stored name wins.
TEST_F(ProfilesTest, WorldProfileHasNoKeysForRowsSixAndSeven) {
  model.opponents[0].name = "Rival";
  Create("world");
  const std::string text = Profile("world");
  EXPECT_NE(text.find("IA5_Relation=1"), std::string::npos);
  EXPECT_EQ(text.find("IA6_"), std::string::npos);
  EXPECT_EQ(text.find("IA7_"), std::string::npos);
  model.SelectProfile(0);
  EXPECT_EQ(model.opponents[0].name, "IA 1");
  model.SelectProfile(1);
  EXPECT_EQ(model.opponents.size(), 5u);
  EXPECT_EQ(model.opponents[0].name, "Rival");
}

// The defaults are World, difficulty 1, victory 0, ceasefire index 3, the first realmling, and
// five unticked rows with Aleatory and Neutral.
TEST_F(ProfilesTest, NoSelectedProfileGivesTheDefaults) {
  model.SelectMap(kAsia);
  model.SelectDifficulty(0);
  model.SetPlayerTicked(3, true);
  model.SelectProfile(0);
  EXPECT_EQ(model.mapSelected, kWorld);
  EXPECT_EQ(model.difficultySelected, 1);
  EXPECT_EQ(model.victorySelected, 0);
  EXPECT_EQ(model.ceasefireSelected, 3);
  EXPECT_EQ(model.realmlingText, "Algeria");
  ASSERT_EQ(model.opponents.size(), 5u);
  for (int k = 1; k <= 5; ++k) {
    const OpponentRow& row = model.opponents[static_cast<std::size_t>(k - 1)];
    EXPECT_EQ(row.name, "IA " + std::to_string(k));
    EXPECT_FALSE(row.ticked);
    EXPECT_EQ(row.realmlingColumn, "Aleatory");
    EXPECT_EQ(row.relationColumn, "Neutral");
  }
}

TEST_F(ProfilesTest, ReaderFailureRules) {
  // Uses bare LF line endings, which the reader accepts too. Each unreadable value leaves its
  // field as it was, so the test first sets Oceania, row 3, a tick on row 5 and relation 2 to see
  // what survives.
  folder.Write("profiles/odd.prfl",
               "[Velm]\nMap=9\nDifficulty=x\nVictory=2\nCeasefire=1.5\nRealmling=500\n"
               "IA1_Checked=1\nIA2_Checked=tRuE\nIA3_Checked=1\nIA3_Realmling=999\n"
               "IA4_Realmling=-3\nIA4_Relation=7\nIA5_Checked=maybe\nIA5_Relation=abc\n");
  model.profiles.push_back("odd.prfl");
  model.SelectMap(kOceania);
  model.ClickRealmling(3);
  model.SetPlayerTicked(4, true);
  model.opponents[4].relationChoice = 2;
  model.SelectProfile(1);
  EXPECT_EQ(model.mapSelected, kOceania);  // 9 is no map: rows stay
  EXPECT_EQ(model.opponents.size(), 7u);
  // "x" leaves the default difficulty of 1 in place.
  EXPECT_EQ(model.difficultySelected, 1);  // not a number
  EXPECT_EQ(model.victorySelected, 2);
  EXPECT_EQ(model.ceasefireSelected, 2);         // 1.5 rounds half to even
  EXPECT_EQ(model.Realmlings().selectedRow, 3);  // 500 is beyond the list
  EXPECT_EQ(model.realmlingText, model.Realmlings().rows[3].Name());
  // "1" and "tRuE" both read as true, matching ReadTruth's case-blind names and non-zero numbers.
  EXPECT_TRUE(model.opponents[0].ticked);
  EXPECT_TRUE(model.opponents[1].ticked);
  EXPECT_TRUE(model.opponents[2].ticked);
  EXPECT_EQ(model.opponents[2].realmlingChoice, 0);  // beyond the combo: "Aleatory"
  EXPECT_EQ(model.opponents[2].realmlingColumn, "Aleatory");
  // A negative realmling index also falls back to 0 (Aleatory). Relation 7 is kept as read,
  // although no relation text exists for it, so the column is empty.
  EXPECT_EQ(model.opponents[3].realmlingChoice, 0);
  EXPECT_EQ(model.opponents[3].relationChoice, 7);
  EXPECT_EQ(model.opponents[3].relationColumn, "");
  EXPECT_TRUE(model.opponents[4].ticked);           // "maybe" is no truth value
  EXPECT_EQ(model.opponents[4].relationChoice, 2);  // "abc" is no number
  // The file has no IA6 keys, and the row is named "IA 6" rather than the "AI 6" the Oceania map
  // gave.
  EXPECT_EQ(model.opponents[5].name, "IA 6");
}

TEST_F(ProfilesTest, CancelledNameChangesNothing) {
  // An empty answer counts as a cancel: one prompt is shown and nothing is added to the list.
  platform.typed.push_back("");
  model.ClickSaveProfile();
  EXPECT_EQ(model.profiles.size(), 1u);
  EXPECT_EQ(platform.prompts.size(), 1u);
  EXPECT_EQ(platform.prompts[0].text,
            "Choose a name in order to save the current game options as a game profile.");
  EXPECT_EQ(platform.prompts[0].title, "Create game profile");
}

TEST_F(ProfilesTest, SameNameTwiceUpdatesTheFileAndListsItTwice) {
  model.SelectDifficulty(0);
  Create("mine");
  model.SelectDifficulty(2);
  Create("mine");
  // Saving the same name twice overwrites the file but appends a second "mine.prfl", so the list
  // holds three entries and the newer file's Difficulty=2 is read back.
  EXPECT_EQ(model.profiles.size(), 3u);
  EXPECT_EQ(model.profiles[2], "mine.prfl");
  EXPECT_NE(Profile("mine").find("Difficulty=2"), std::string::npos);
  EXPECT_EQ(model.difficultySelected, 2);
  EXPECT_TRUE(platform.messages.empty());  // a stored profile shows nothing
}

TEST_F(ProfilesTest, PathLikeNamesAreNotWritten) {
  // Each name holds a separator or a control character. The entry is still appended and selected,
  // but reading it finds no file, so difficulty returns to the default 1 after 0 was chosen.
  for (const std::string name : {"../escape", "sub/dir", "bad\\name", "line\nbreak", "tab\there"}) {
    model.SelectDifficulty(0);
    Create(name);
    EXPECT_EQ(model.profiles.back(), name + ".prfl");
    EXPECT_EQ(model.difficultySelected, 1) << name;  // reading it found no file: defaults
  }
  // Nothing is written outside the profiles folder, and no subfolder is made.
  EXPECT_FALSE(std::filesystem::exists(folder.File("escape.prfl")));
  EXPECT_FALSE(std::filesystem::exists(folder.File("profiles/sub")));
  // Five names give five messages, each shown with the critical icon.
  ASSERT_EQ(platform.messages.size(), 5u);
  EXPECT_EQ(platform.messages[0].text,
            "The game profile was not stored. \"../escape.prfl\" cannot be used as a file name.");
  EXPECT_EQ(platform.messages[0].icon, MessageIcon::Critical);
}

// Dots and marks anywhere make a name, as long as it can be a file in the profiles folder.
TEST_F(ProfilesTest, NamesWithDotsAreStoredAndReadBack) {
  // ".." becomes "...prfl", which is an ordinary name inside the profiles folder once the
  // extension is added.
  for (const std::string name : {"My game...", "v1..2", "Inc.", "a:b", "..", ".x"}) {
    model.SelectDifficulty(2);
    Create(name);
    EXPECT_EQ(model.profiles.back(), name + ".prfl");
    EXPECT_NE(Profile(name).find("Difficulty=2"), std::string::npos) << name;
    model.SelectDifficulty(0);
    model.SelectProfile(static_cast<int>(model.profiles.size()) - 1);
    EXPECT_EQ(model.difficultySelected, 2) << name;
  }
  // The folder holds files of such names: the next load lists them in name order.
  SelectrealmlingModel again{game, data, platform, navigator};
  again.Load();
  // Names are sorted ignoring case: "a:b.prfl" comes before "Inc..prfl", which byte order would
  // reverse.
  EXPECT_EQ(again.profiles,
            (std::vector<std::string>{"No selected profile", "...prfl", ".x.prfl", "a:b.prfl",
                                      "Inc..prfl", "My game....prfl", "v1..2.prfl"}));
}

TEST_F(ProfilesTest, MissingFolderStoresNothingButListsTheEntry) {
  // Without the folder the write fails, but the entry is still listed and selected. Reading it
  // finds nothing, so difficulty falls back to 1.
  std::filesystem::remove_all(folder.File("profiles"));
  model.SelectDifficulty(2);
  Create("lost");
  EXPECT_FALSE(std::filesystem::exists(folder.File("profiles/lost.prfl")));
  EXPECT_EQ(model.profiles.back(), "lost.prfl");
  EXPECT_EQ(model.difficultySelected, 1);
  // The player is told that nothing was stored.
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].icon, MessageIcon::Critical);
  EXPECT_EQ(platform.messages[0].text, "The game profile was not stored. Could not write " +
                                           folder.File("profiles/lost.prfl") +
                                           ": No such file or directory.");
}

TEST(ReadTruth, Forms) {
  // True and False are read in any case. Numbers read as false only for 0, so "-2" is true.
  // Anything else, empty text included, gives nullopt.
  EXPECT_EQ(ReadTruth("True"), true);
  EXPECT_EQ(ReadTruth("FALSE"), false);
  EXPECT_EQ(ReadTruth("0"), false);
  EXPECT_EQ(ReadTruth("-2"), true);
  EXPECT_EQ(ReadTruth("yes"), std::nullopt);
  EXPECT_EQ(ReadTruth(""), std::nullopt);
}

}  // namespace
}  // namespace velmora
