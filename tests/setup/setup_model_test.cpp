/*
 * Checks SelectrealmlingModel without a window. Load fills the realmling list (195 built-in rows
 * plus one per realmling file), the opponent combo with "Aleatory" at index 0, the profile list,
 * and five opponent rows. The Select and Click calls then change those choices. A region map
 * filters the list and replaces the rows with seven fresh ones; going back to World keeps the
 * first five rows and renumbers their realmling choice. Calls outside a range leave every choice
 * as it was.
 */
#include "setup/setup_model.h"

#include <gtest/gtest.h>

#include "support/realmling_files.h"
#include "support/setup_parts.h"

namespace velmora {
namespace {

using testing::RealmlingKeys;
using testing::WriteRealmlingFile;

class SetupModelTest : public ::testing::Test, protected testing::SetupParts {
 protected:
  // Runs Load and returns the model so a test can start in one line.
  SelectrealmlingModel& Loaded() {
    model.Load();
    return model;
  }
  // Gives the index of a name in the current, possibly filtered, list, or -1 if it is absent. The
  // combo index for the same realmling is one higher because entry 0 is "Aleatory".
  int RowOf(const std::string& name) const {
    const auto& rows = model.Realmlings().rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].Name() == name) return static_cast<int>(i);
    }
    return -1;
  }

  SelectrealmlingModel model{game, data, platform, navigator};
};

TEST_F(SetupModelTest, DefaultsAfterLoad) {
  // The slots are set to 42 first so the test can see Load reset them to 0.
  for (int k = 1; k <= 7; ++k) game.IaSlot(k)->RealmlingID = 42;
  Loaded();
  EXPECT_FALSE(model.gameTypeEnabled);
  EXPECT_EQ(model.gameTypeSelected, kFreePlayTab);
  EXPECT_EQ(model.mapSelected, kWorld);
  EXPECT_EQ(model.MapText(), "World");
  ASSERT_EQ(model.Realmlings().rows.size(), 195u);
  EXPECT_EQ(model.Realmlings().selectedRow, 0);
  EXPECT_EQ(model.realmlingText, "Algeria");
  EXPECT_EQ(model.difficultySelected, 1);
  EXPECT_EQ(model.victorySelected, 0);
  EXPECT_EQ(model.ceasefireSelected, 3);
  EXPECT_EQ(model.Realmlings().comboSelected, 0);
  // 196 entries: "Aleatory" followed by the 195 realmlings.
  EXPECT_EQ(model.Realmlings().comboEntries.size(), 196u);
  EXPECT_EQ(model.iaRelationSelected, 1);
  ASSERT_EQ(model.profiles.size(), 1u);
  EXPECT_EQ(model.profiles[0], "No selected profile");
  EXPECT_EQ(model.profileSelected, 0);
  ASSERT_EQ(model.opponents.size(), 5u);
  for (int k = 1; k <= 5; ++k) {
    const OpponentRow& row = model.opponents[static_cast<std::size_t>(k - 1)];
    EXPECT_EQ(row.name, "IA " + std::to_string(k));
    EXPECT_FALSE(row.ticked);
    EXPECT_EQ(row.realmlingChoice, 0);
    EXPECT_EQ(row.realmlingColumn, "Aleatory");
    EXPECT_EQ(row.regionColumn, "Aleatory");
    EXPECT_EQ(row.relationChoice, 1);
    EXPECT_EQ(row.relationColumn, "Neutral");
  }
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(game.IaSlot(k)->RealmlingID, 0);
  EXPECT_TRUE(navigator.calls.empty());
}

TEST_F(SetupModelTest, FileRealmlingsEndTheWorldListAndTheCombo) {
  WriteRealmlingFile(folder, "a", RealmlingKeys("Atlantis", "Oceania"));
  WriteRealmlingFile(folder, "b", RealmlingKeys("Lemuria", "Asia"));
  folder.Write("profiles/zeta.prfl", "[Velm]\n");
  folder.Write("profiles/alpha.prfl", "[Velm]\n");
  Loaded();
  // The two files follow the 195 built-in rows with list ids 196 and 197. The second file's name
  // also ends the combo, and profiles are listed sorted.
  ASSERT_EQ(model.Realmlings().rows.size(), 197u);
  EXPECT_EQ(model.Realmlings().rows[195].Cell(kListId), "196");
  EXPECT_EQ(model.Realmlings().rows[196].Cell(kListId), "197");
  EXPECT_EQ(model.Realmlings().comboEntries.back(), "Lemuria");
  EXPECT_EQ(model.profiles,
            (std::vector<std::string>{"No selected profile", "alpha.prfl", "zeta.prfl"}));
}

TEST_F(SetupModelTest, RegionMapListsItsRealmlingsAndSevenFreshRows) {
  WriteRealmlingFile(folder, "a", RealmlingKeys("Atlantis", "Oceania"));
  WriteRealmlingFile(folder, "b", RealmlingKeys("Lower", "oceania"));
  Loaded();
  model.SetPlayerTicked(0, true);
  // The slots are set to 9 and the first row is ticked before the map change, to show that both
  // are reset.
  for (int k = 1; k <= 7; ++k) game.IaSlot(k)->RealmlingID = 9;
  model.SelectMap(kOceania);
  const auto& rows = model.Realmlings().rows;
  // 14 built-in Oceania rows plus Atlantis make 15. "Lower" names its region in lower case and is
  // left out.
  ASSERT_EQ(rows.size(), 15u);
  EXPECT_EQ(rows.front().Name(), "Australia");
  EXPECT_EQ(rows[13].Name(), "Vanuatu");
  EXPECT_EQ(rows.back().Name(), "Atlantis");
  EXPECT_EQ(model.realmlingText, "Australia");
  EXPECT_EQ(model.Realmlings().comboEntries.size(), 16u);
  ASSERT_EQ(model.opponents.size(), 7u);
  for (int k = 1; k <= 7; ++k) {
    const OpponentRow& row = model.opponents[static_cast<std::size_t>(k - 1)];
    EXPECT_EQ(row.name, "AI " + std::to_string(k));
    EXPECT_FALSE(row.ticked);
    EXPECT_EQ(row.regionColumn, "Oceania");
    EXPECT_EQ(game.IaSlot(k)->RealmlingID, 0);
  }
  // The lower-case region is no region map's name: World only.
  model.SelectMap(kWorld);
  EXPECT_EQ(model.Realmlings().rows.back().Name(), "Lower");
}

TEST_F(SetupModelTest, ApplyIAPropertiesCopiesTheCombosOntoTheClickedRow) {
  Loaded();
  const int japan = RowOf("Japan");
  ASSERT_GE(japan, 0);
  // The combo index is one above the list row because of the "Aleatory" entry.
  model.SelectIARealmling(japan + 1);
  model.SelectIARelation(2);
  // Copies both combos onto row 2 and takes the region from Japan's row; the tick is left alone.
  model.ClickPlayer(2);
  const OpponentRow& row = model.opponents[2];
  EXPECT_EQ(row.realmlingChoice, japan + 1);
  EXPECT_EQ(row.realmlingColumn, "Japan");
  EXPECT_EQ(row.regionColumn, "Asia");
  EXPECT_EQ(row.relationChoice, 2);
  EXPECT_EQ(row.relationColumn, "Enemy");
  EXPECT_FALSE(row.ticked);
  // Japan's list id is 106, even though the choice is a combo index.
  EXPECT_EQ(model.RealmlingRow(row.realmlingChoice)->Cell(kListId), "106");
}

// With Aleatory chosen, the region column shows the map's name on a region map and "Aleatory" on
// World.
TEST_F(SetupModelTest, AleatoryRowShowsTheMapOrAleatory) {
  Loaded();
  model.SelectMap(kAfrica);
  model.SelectIARealmling(0);
  model.ClickPlayer(0);
  EXPECT_EQ(model.opponents[0].realmlingColumn, "Aleatory");
  EXPECT_EQ(model.opponents[0].regionColumn, "Africa");
  model.SelectMap(kWorld);
  model.ClickPlayer(1);
  EXPECT_EQ(model.opponents[1].regionColumn, "Aleatory");
}

TEST_F(SetupModelTest, WorldKeepsRowsOneToFiveWithTheirRealmlings) {
  Loaded();
  model.SelectMap(kEurope);
  const int sweden = RowOf("Sweden");
  model.SelectIARealmling(sweden + 1);
  model.SelectIARelation(0);
  model.ClickPlayer(1);
  model.SetPlayerTicked(1, true);
  model.SetPlayerTicked(5, true);
  // Going back to World keeps rows 1 to 5 with their ticks and relations, drops rows 6 and 7, and
  // turns the region into "Aleatory".
  model.SelectMap(kWorld);
  ASSERT_EQ(model.opponents.size(), 5u);
  const OpponentRow& row = model.opponents[1];
  EXPECT_TRUE(row.ticked);
  EXPECT_EQ(row.name, "AI 2");
  EXPECT_EQ(row.realmlingColumn, "Sweden");
  EXPECT_EQ(row.regionColumn, "Aleatory");
  EXPECT_EQ(row.relationChoice, 0);
  // Renumbered: the choice still names Sweden in the World list.
  ASSERT_NE(model.RealmlingRow(row.realmlingChoice), nullptr);
  EXPECT_EQ(model.RealmlingRow(row.realmlingChoice)->Name(), "Sweden");
  // Sweden's index in the Europe combo is renumbered to its World combo index, 177, so it still
  // names Sweden.
  EXPECT_EQ(row.realmlingChoice, 177);
  // World again: nothing more to remove, nothing changes.
  model.SelectMap(kWorld);
  EXPECT_EQ(model.opponents.size(), 5u);
  EXPECT_EQ(model.opponents[1].realmlingChoice, 177);
}

TEST_F(SetupModelTest, ClickingARealmlingNamesIt) {
  Loaded();
  // Row 76 carries list id 77, one above the row.
  model.ClickRealmling(76);
  EXPECT_EQ(model.realmlingText, "United States");
  EXPECT_EQ(model.SelectedRealmling()->Cell(kListId), "77");
  model.ClickRealmling(999);  // no such row: nothing happens
  EXPECT_EQ(model.realmlingText, "United States");
}

TEST_F(SetupModelTest, BackClosesTheWindowThenShowsTheMenu) {
  Loaded();
  model.ClickBack();
  // Back closes the setup window first, then shows the menu.
  EXPECT_EQ(navigator.calls, (std::vector<std::string>{"CloseSetup", "ShowMenu"}));
}

TEST_F(SetupModelTest, OutOfRangeSelectionsChangeNothing) {
  Loaded();
  // Each call is just outside its range, such as combo index 196 when the combo holds 0 to 195, or
  // row 5 of five rows.
  model.SelectMap(7);
  model.SelectMap(-1);
  model.SelectDifficulty(3);
  model.SelectVictory(5);
  model.SelectCeasefire(6);
  model.SelectIARelation(3);
  model.SelectIARealmling(196);
  model.ClickPlayer(5);
  EXPECT_EQ(model.mapSelected, kWorld);
  EXPECT_EQ(model.difficultySelected, 1);
  EXPECT_EQ(model.victorySelected, 0);
  EXPECT_EQ(model.ceasefireSelected, 3);
  EXPECT_EQ(model.iaRelationSelected, 1);
  EXPECT_EQ(model.Realmlings().comboSelected, 0);
  // -1 means no opponent row is selected.
  EXPECT_EQ(model.opponentSelected, -1);
}

}  // namespace
}  // namespace velmora
