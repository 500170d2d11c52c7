// The four tabs drawn from a game that the real game start set up: a player in Europe with
// three opponents, one of them read from a realmling file.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <array>
#include <cstdlib>
#include <map>

#include "common/numbers.h"
#include "play/gameplay_window_improvements.h"
#include "play/gameplay_window_map.h"
#include "play/gameplay_window_political.h"
#include "play/gameplay_window_units.h"
#include "setup/game_start.h"
#include "support/fake_platform.h"
#include "support/recording_navigator.h"
#include "support/scripted_chance.h"
#include "support/temp_folder.h"
#include "ui/twips.h"

namespace velmora {
namespace {

using testing::FakePlatform;
using testing::RecordingNavigator;
using testing::ScriptedChance;
using testing::TempFolder;

// A setup window with a few realmlings of Europe.
class EuropeSource : public StartSource {
 public:
  // Rows 150, 160 and 170 are Europe realmlings, and 300 also gets its map location in its own
  // catalogue columns. Three opponents are listed.
  EuropeSource() {
    Add(150, "Velmoria", "2", "04", "05", "13");
    Add(160, "Nordheim", "0", "01", "00", "12");
    Add(170, "Ostmark", "1", "00", "00", "13");
    Add(300, "Zedland", "0", "05", "06", "00");  // read from a realmling file
    // The location is in twips, and the map divides by 15, so 2250, 3300 lands at pixel 150, 220.
    catalogue[300][kCatLocationX] = "2250";
    catalogue[300][kCatLocationY] = "3300";
    opponents = {{"Bob", true, 2, 0}, {"Cleo", true, 3, 2}, {"Dan", true, 4, 1}};
  }
  // Fills one 23-column catalogue row. Every column starts as "0", then the shared Europe values
  // and this realmling's name, military, political system, religion and trade bloc codes are set.
  // Religion code 00 maps to Christian, 05 to Pagan and any other code to Atheist, and only 150
  // has a website.
  void Add(int id, const std::string& name, const std::string& military, const std::string& system,
           const std::string& religion, const std::string& bloc) {
    auto& row = catalogue[id];
    row.fill("0");
    row[kCatName] = name;
    row[kCatRegion] = "Europe";
    row[kCatMoney] = "900";
    row[kCatMaterials] = "340";
    row[kCatFood] = "1200";
    row[kCatPopulation] = "250";
    row[kCatTechnology] = "40";
    row[kCatIndustry] = "50";
    row[kCatCulture] = "60";
    row[kCatHealth] = "70";
    row[kCatEcology] = "55";
    row[kCatHappiness] = "65";
    row[kCatPoliticalSystem] = system;
    row[kCatIdTag] = std::to_string(id);
    row[kCatReligion] = religion;
    row[kCatTradeBloc] = bloc;
    row[kCatWebsite] = id == 150 ? "https://example.org/velmoria" : "None";
    row[kCatMilitary] = military;
    religions[id] = religion == "00" ? "Christian" : religion == "05" ? "Pagan" : "Atheist";
    // ids keeps insertion order, which is the row order that Row() reads.
    ids.push_back(id);
  }

  bool FreePlaySelected() const override { return true; }
  int RowCount() const override { return static_cast<int>(ids.size()); }
  // Positions are 1-based, so position 1 is the first id added, 150.
  StartRealmlingRow Row(int position) const override {
    const int id = ids.at(static_cast<std::size_t>(position - 1));
    const auto& c = catalogue.at(id);
    return {c[kCatName],      c[kCatRegion],    religions.at(id),  c[kCatMoney],
            c[kCatMaterials], c[kCatFood],      c[kCatPopulation], "340",
            c[kCatIdTag],     c[kCatLocationX], c[kCatLocationY]};
  }
  // Row 1, Velmoria, is the player's realmling.
  int SelectedRow() const override { return 1; }
  int MapChoice() const override { return kEurope; }
  int VictoryChoice() const override { return 0; }
  int DifficultyChoice() const override { return 1; }
  int CeasefireChoice() const override { return 2; }  // 3 turns
  std::vector<StartOpponentRow> OpponentRows() const override { return opponents; }
  // Unknown ids give empty text instead of throwing.
  std::string CatalogueValue(int id, int column) const override {
    auto it = catalogue.find(id);
    return it == catalogue.end() ? "" : it->second[static_cast<std::size_t>(column)];
  }
  std::string PortraitPicture(int) const override { return ""; }
  std::string MarkerPicture(int) const override { return ""; }

  std::map<int, std::array<std::string, 23>> catalogue;
  std::map<int, std::string> religions;
  std::vector<int> ids;
  std::vector<StartOpponentRow> opponents;
};

// Saves a picture of the tab only when VELMORA_SCREENSHOTS names a folder; otherwise the test
// writes no files.
void Shot(QWidget& tab, const char* name) {
  const char* folder = std::getenv("VELMORA_SCREENSHOTS");
  if (folder != nullptr) tab.grab().save(QString::fromUtf8(folder) + "/" + name + ".png");
}

// Runs the real game start once per test against the Europe source, then sets marker positions for
// the three catalogue realmlings.
struct StartedGame : ::testing::Test {
  StartedGame() {
    // The config and realmling files are written before StartGame runs against the data folder.
    temp.Write("config.ini", "[Velm]\nPlayer=Ana\n");
    temp.Write("realmlings/Zedland.dat", "[Velm]\nLocation_X=2250\nLocation_Y=3300\n");
    // The last argument hands StartGame the state and extras to fill.
    StartGame(source, game, chance, folder, navigator, [this] {
      return StartTarget{state, extras};
    });
    positions.Set(150, {4200, 3600, 4650, 1350});
    positions.Set(160, {3900, 1200, 4700, 900});
    positions.Set(170, {5100, 3300, 4900, 1400});
  }
  TempFolder temp;
  // Declared after temp, so the folder is built from a path that already exists, since members are
  // constructed in declaration order.
  DataFolder folder{temp.Path()};
  EuropeSource source;
  GameWide game;
  GameplayState state;
  StartExtras extras;
  ScriptedChance chance{{70, 1, 20, 2, 50, 1}};
  RecordingNavigator navigator;
  FakePlatform platform;
  MarkerPositions positions;
};

TEST_F(StartedGame, EveryTabShowsTheStart) {
  PoliticalTab political(state);
  // The player row's political system code, 04, is shown as current, and its Impose button is off.
  EXPECT_EQ(political.findChild<QLabel*>("Label19(4)")->text(), "Socialism (current)");
  EXPECT_FALSE(political.findChild<QPushButton*>("Impose_btn(4)")->isEnabled());
  Shot(political, "start_political");

  ImprovementsTab improvements(state);
  improvements.SetImprovementPictures(extras.ImprovementPictures);
  EXPECT_EQ(improvements.findChild<QLabel*>("Label19(25)")->text(), "World Conqueror");
  EXPECT_EQ(improvements.findChild<QLabel*>("Label19(8)")->text(), "Grand Festival");
  // The player row's religion code, 05, gives the Pagan improvement.
  EXPECT_EQ(improvements.findChild<QLabel*>("Label19(27)")->text(), "Pagan Rites ");
  EXPECT_EQ(improvements.findChild<QLineEdit*>("Value2_7_txt")->text(), "200");
  EXPECT_EQ(improvements.findChild<QLineEdit*>("Value2_7_txt")->property("Tag").toString(), "00");
  Shot(improvements, "start_improvements");

  UnitsTab units(state);
  units.SetOpponentRealmlings(extras.OpponentRealmlingNames);
  EXPECT_EQ(units.findChild<QTreeWidget*>("Units_lst")->topLevelItemCount(), 2);
  EXPECT_EQ(units.findChild<QLabel*>("Units_count_lbl")->text(), "You have 2 units and/or squads");
  EXPECT_EQ(units.findChild<QLineEdit*>("Ceasefire_Turns_txt(0)")->text(), "3 turns remaining");
  // One entry per opponent realmling.
  EXPECT_EQ(units.findChild<QComboBox*>("OperationRealmlings_cmb")->count(), 3);
  Shot(units, "start_units");

  MapTab map(state, game, platform);
  map.SetMarkerPositions(positions);
  EXPECT_EQ(map.findChild<QLabel*>("Label1(22)")->text(), "Map of Europe");
  // Each marker's Tag follows the catalogue row order, 0 to 2.
  EXPECT_EQ(map.findChild<QLabel*>("Country_img(150)")->property("Tag").toString(), "0");
  // 4200, 3600 twips divided by 15 twips per pixel give 280, 240.
  EXPECT_EQ(map.findChild<QLabel*>("Country_img(150)")->pos(), QPoint(280, 240));
  EXPECT_EQ(map.findChild<QLabel*>("Country_img(160)")->property("Tag").toString(), "1");
  EXPECT_EQ(map.findChild<QLabel*>("Country_img(170)")->property("Tag").toString(), "2");
  // Zedland has no MarkerPositions entry and is drawn from its location instead: 2250 / 15 = 150
  // and 3300 / 15 = 220.
  auto* file = map.findChild<QLabel*>("CustomEuropeCountry_img(3)");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->pos(), QPoint(150, 220));
  Shot(map, "start_map_europe");
  // Clicking Nordheim's marker fills the opponent panel with its realmling name and its player,
  // Bob.
  QTest::mouseClick(map.findChild<QLabel*>("Country_img(160)"), Qt::LeftButton);
  EXPECT_EQ(map.findChild<QLabel*>("IA_RealmlingName_lbl")->text(), "Nordheim");
  EXPECT_EQ(map.findChild<QLineEdit*>("IA_PlayerName_txt")->text(), "Bob");
  EXPECT_TRUE(map.findChild<QLabel*>("Image7(42)")->property("Yes").toBool());
  Shot(map, "start_map_panel");
}

}  // namespace
}  // namespace velmora
