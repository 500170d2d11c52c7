/*
 * Runs StartGame against a fake setup window, a scripted or clock-driven chance source, a
 * temporary data folder and a recording navigator, then checks what it writes into GameplayState,
 * StartExtras and GameWide. FakeSource keeps a catalogue keyed by realmling id and a list of ids
 * in the order they were added, and builds each list row from that catalogue. StartFixture::Start
 * resets state and extras before every call but keeps game, so later starts show which slot values
 * are cleared. Several tests then run the construction tick, building and selling, and the balance
 * sheet on the started state.
 */
#include "setup/game_start.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "common/numbers.h"
#include "play/balance_sheet.h"
#include "play/construction.h"
#include "play/improvement_tables.h"
#include "play/production.h"
#include "support/building_counts.h"
#include "support/fake_platform.h"
#include "support/recording_navigator.h"
#include "support/scripted_chance.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

using testing::Count;
using testing::FakePlatform;
using testing::RecordingNavigator;
using testing::ScriptedChance;
using testing::TempFolder;

// A setup window reduced to what the game start reads.
class FakeSource : public StartSource {
 public:
  // Adds a catalogue row and a list row for it. Every number differs from every other, so a
  // value read from the wrong column shows.
  std::array<std::string, 23>& Add(int id, std::string name, std::string region) {
    // operator[] creates the row on the first Add for an id; a second Add with the same id refills
    // that row and appends the id to listIds again, giving a second list row.
    auto& row = catalogue[id];
    // Filling with "0" first means any column not set below reads as zero rather than empty.
    row.fill("0");
    row[kCatName] = name;
    row[kCatRegion] = region;
    row[kCatMoney] = "950";
    row[kCatMaterials] = "150";
    row[kCatFood] = "300";
    row[kCatPopulation] = "210";
    row[kCatTechnology] = "25";
    row[kCatIndustry] = "30";
    row[kCatCulture] = "40";
    row[kCatHealth] = "60";
    row[kCatEcology] = "70";
    row[kCatHappiness] = "65";
    row[kCatFarms] = "07";
    row[kCatHospitals] = "04";
    // The stored text is "0" followed by the file's value, so "01" means one residence;
    // ARealmlingStartsWithOneStateResidenceOrNone varies this column.
    row[kCatStateResidence] = "01";
    row[kCatPoliticalSystem] = "03";
    row[kCatIdTag] = std::to_string(id);
    row[kCatReligion] = "06";
    row[kCatTradeBloc] = "02";
    // Built from the name so PlayerRealmlingAndHandOver can check that the player's website is
    // taken from this column.
    row[kCatWebsite] = "https://en.wikipedia.org/wiki/" + name;
    row[kCatMilitary] = "05";
    row[kCatLocationX] = "";
    row[kCatLocationY] = "";
    // List positions follow the order of Add calls, so position 1 is the first realmling added.
    listIds.push_back(id);
    // The reference points into a std::map node, which stays valid when later Adds insert other
    // ids, so tests may keep it and edit the row afterwards.
    return row;
  }

  bool FreePlaySelected() const override { return true; }
  int RowCount() const override { return static_cast<int>(listIds.size()); }
  // Positions are 1-based: position p reads listIds[p - 1], and at() throws for 0 or anything past
  // RowCount.
  StartRealmlingRow Row(int position) const override {
    const auto& c = catalogue.at(listIds.at(static_cast<std::size_t>(position - 1)));
    int points = 0;
    // With Add's defaults the attribute columns add up to 25 + 30 + 40 + 60 + 70 + 65 = 290, the
    // TotalPoints and Points the tests expect.
    for (int col = kCatTechnology; col <= kCatHappiness; ++col) {
      points += static_cast<int>(NumberOr0(c[static_cast<std::size_t>(col)]));
    }
    // The religion comes from the source field, not the catalogue, so every row carries the same
    // religion; points are passed as text.
    return {c[kCatName],      c[kCatRegion],    religion,          c[kCatMoney],
            c[kCatMaterials], c[kCatFood],      c[kCatPopulation], std::to_string(points),
            c[kCatIdTag],     c[kCatLocationX], c[kCatLocationY]};
  }
  int SelectedRow() const override { return selected; }
  int MapChoice() const override { return map; }
  int VictoryChoice() const override { return victory; }
  int DifficultyChoice() const override { return difficulty; }
  int CeasefireChoice() const override { return ceasefire; }
  std::vector<StartOpponentRow> OpponentRows() const override { return opponents; }
  std::string CatalogueValue(int id, int column) const override {
    auto it = catalogue.find(id);
    // An id with no catalogue row gives an empty string.
    return it == catalogue.end() ? "" : it->second[static_cast<std::size_t>(column)];
  }
  // Both pictures encode the id, so a test can tell whose picture was used, such as "white/1" for
  // id 1.
  std::string PortraitPicture(int id) const override { return "white/" + std::to_string(id); }
  std::string MarkerPicture(int id) const override { return "marker/" + std::to_string(id); }

  std::map<int, std::array<std::string, 23>> catalogue;
  std::vector<int> listIds;
  std::string religion = "Islamic";
  int selected = 1;
  // Map choice 6 is the one PlayerRealmlingAndHandOver expects to give kWorld.
  int map = 6;
  int victory = 3;
  int difficulty = 2;
  // Choice 3 gives 5 ceasefire turns, as the table in SquadsCeasefireAndPlayerName shows.
  int ceasefire = 3;
  // Each entry is name, ticked, a list position (0 lets the start draw one) and a relation choice,
  // as the tests below use them.
  std::vector<StartOpponentRow> opponents;
};

struct StartFixture : ::testing::Test {
  TempFolder temp;
  // Declared after temp because members are built in declaration order, so the folder is made from
  // a path that already exists.
  DataFolder folder{temp.Path()};
  GameWide game;
  FakeSource source;
  GameplayState state;
  StartExtras extras;
  ScriptedChance chance;
  RecordingNavigator navigator;

  void Start() {
    // Only state and extras are reset; game keeps its slots, which lets tests show that a new
    // start clears them itself.
    state = GameplayState{};
    extras = StartExtras{};
    // The callback hands StartGame references to this fixture's state and extras, so results land
    // where the assertions read them.
    StartGame(source, game, chance, folder, navigator, [this] {
      return StartTarget{state, extras};
    });
  }
};

// Ticked opponents are absent, so only the player's realmling takes part.
TEST_F(StartFixture, PlayerRealmlingAndHandOver) {
  source.Add(1, "Algeria", "Africa");
  // Supplies the player name that PlayerInfo and the scoreboard row are checked against.
  temp.Write("config.ini", "[Velm]\nPlayer=Ana\n");
  Start();
  // The navigator records the hand-over steps, and their order is part of what is checked.
  EXPECT_EQ(navigator.calls,
            (std::vector<std::string>{"StopMenuMusic", "HideMenu", "CloseSetup", "ShowGame"}));
  // Stocks from the list row, three attributes from the catalogue; the other three are left
  // to the construction tick.
  //                                         Money Mat  Food Pop  Tech Ind Cul Hea Eco Hap
  const std::array<double, kResourceCount> resources = {950, 150, 300, 210, 0, 0, 0, 60, 70, 65};
  // Technology, Industry and Culture start at 0; the other seven come straight from the row or
  // catalogue.
  for (int index = 0; index < kResourceCount; ++index) {
    EXPECT_EQ(state.Resource(index), resources[static_cast<std::size_t>(index)])
        << kResourceNames[static_cast<std::size_t>(index)];
  }
  // Farm, Hospital, University, State Residence, Factory, Laboratory.
  const std::array<BuildingCount, kBuildingCount> buildings = {7, 4, 4, 1, 3, 1};
  // Farms, hospitals and the residence are read from the catalogue; factories (30 / 10 = 3),
  // laboratories ((25 - 30 / 2) / 10 = 1) and universities (40 / 10 = 4) come from the attributes.
  EXPECT_EQ(state.Buildings, buildings);
  EXPECT_EQ(state.PoliticalSystem, 3);
  EXPECT_EQ(state.GameMap, kWorld);
  EXPECT_EQ(state.CeasefireTurns, 5);
  EXPECT_EQ(game.VictoryType, 3);
  EXPECT_EQ(game.IADifficulty, 2);
  // Military "05" gives five squads, each waiting in the player's realmling.
  ASSERT_EQ(state.Units.size(), 5u);
  EXPECT_EQ(state.Units[0].Kind, "Military Squad");
  EXPECT_EQ(state.Units[0].State, "Waiting");
  EXPECT_EQ(state.Units[0].Location, "Algeria");
  EXPECT_EQ(state.PlayerRealmlingName, "Algeria");
  EXPECT_EQ(state.PlayerPortrait, "white/1");
  EXPECT_EQ(state.PlayerWebsite, "https://en.wikipedia.org/wiki/Algeria");
  EXPECT_EQ(game.PlayerInfo.RealmlingID, 1);
  EXPECT_EQ(game.PlayerInfo.PlayerName, "Ana");
  EXPECT_EQ(game.PlayerInfo.Region, "Africa");
  // Trade bloc code "02" names this bloc.
  EXPECT_EQ(game.PlayerInfo.TradeBloc, "Arab League");
  ASSERT_EQ(state.Markers.size(), 1u);
  // Owner 0 marks the player's own marker.
  EXPECT_EQ(state.Markers[0].Owner, 0);
  EXPECT_EQ(state.Markers[0].RealmlingID, 1);
  ASSERT_EQ(state.Scoreboard.size(), 1u);
  EXPECT_EQ(state.Scoreboard[0].Realmling, "Algeria");
  EXPECT_EQ(state.Scoreboard[0].PlayerName, "Ana");
  EXPECT_EQ(state.Scoreboard[0].TotalPoints, "290");
  // The player's own scoreboard row shows "-" in place of a relation.
  EXPECT_EQ(state.Scoreboard[0].Relation, "-");
  EXPECT_EQ(state.Scoreboard[0].Condition, "Playing");
}

// The cases fit factories = Industry / 10, laboratories = (Technology - Industry / 2) / 10 and
// universities = Culture / 10, kept as fractions: 25 and 25 give 2.5 and 1.25, and 10 and 60 give
// a negative -2. Text that is not a number, such as "abc" or "", counts as 0.
TEST_F(StartFixture, BuildingsInvertTheAttributesWithFractionsKept) {
  struct Case {
    const char* technology;
    const char* industry;
    const char* culture;
    BuildingCount factories;
    BuildingCount laboratories;
    BuildingCount universities;
  } cases[] = {{"25", "30", "30", 3, 1, 3},
               {"25", "25", "30", Count("2.5"), Count("1.25"), 3},
               {"10", "60", "10", 6, -2, 1},
               {"abc", "", "35", 0, 0, Count("3.5")}};
  // One realmling is reused; each Start reads the edited catalogue row afresh.
  source.Add(200, "Myland", "Oceania");
  for (const auto& c : cases) {
    source.catalogue[200][kCatTechnology] = c.technology;
    source.catalogue[200][kCatIndustry] = c.industry;
    source.catalogue[200][kCatCulture] = c.culture;
    Start();
    EXPECT_EQ(state.Building(kFactory), c.factories) << c.technology << "/" << c.industry;
    EXPECT_EQ(state.Building(kLaboratory), c.laboratories) << c.technology << "/" << c.industry;
    EXPECT_EQ(state.Building(kUniversity), c.universities);
  }
}

// DeriveBuildingAttributes reverses the start: Industry = 10 × factories, Culture = 10 ×
// universities and Technology = 10 × laboratories + 5 × factories. For 25, 25, 30 that is 12.5 +
// 12.5 = 25 again.
TEST_F(StartFixture, TheConstructionTickGivesTheRealmlingsAttributesBack) {
  struct Case {
    const char* technology;
    const char* industry;
    const char* culture;
  } cases[] = {{"25", "30", "30"}, {"25", "25", "30"}, {"10", "60", "10"}, {"85", "80", "80"}};
  source.Add(200, "Myland", "Oceania");
  for (const auto& c : cases) {
    source.catalogue[200][kCatTechnology] = c.technology;
    source.catalogue[200][kCatIndustry] = c.industry;
    source.catalogue[200][kCatCulture] = c.culture;
    Start();
    ConstructionButtons buttons;
    DeriveBuildingAttributes(state, buttons);
    // Exact equality, so the round trip through fractional counts may not lose anything.
    EXPECT_EQ(state.Resource(kTechnology), std::stod(c.technology)) << c.technology;
    EXPECT_EQ(state.Resource(kIndustry), std::stod(c.industry)) << c.industry;
    EXPECT_EQ(state.Resource(kCulture), std::stod(c.culture)) << c.culture;
  }
}

TEST_F(StartFixture, SquadsCeasefireAndPlayerName) {
  source.Add(1, "Algeria", "Africa");
  // A negative count gives no squads, text past the 32-bit range gives none, and two billion is
  // held to 1000 units.
  for (auto [military, units] : {std::pair{"0", 0u}, std::pair{"6", 6u}, std::pair{"-3", 0u},
                                 std::pair{"99999999999", 0u}, std::pair{"2000000000", 1000u}}) {
    source.catalogue[1][kCatMilitary] = military;
    Start();
    EXPECT_EQ(state.Units.size(), units) << military;
  }
  for (int choice = 0; choice < 6; ++choice) {
    source.ceasefire = choice;
    Start();
    // Ceasefire choices 0 to 5 map to 0, 1, 3, 5, 10 and 15 turns.
    EXPECT_EQ(state.CeasefireTurns, (std::array{0, 1, 3, 5, 10, 15}[choice]));
  }
  // This test writes no config.ini, so the player takes the default name.
  EXPECT_EQ(game.PlayerInfo.PlayerName, "Player1");  // no config.ini
}

TEST_F(StartFixture, UnknownCodesNameNothing) {
  source.Add(1, "Algeria", "Africa");
  Start();
  ASSERT_EQ(game.PlayerInfo.TradeBloc, "Arab League");
  // Code 15 is outside the trade bloc table and 7 outside the political systems.
  source.catalogue[1][kCatTradeBloc] = "15";
  source.catalogue[1][kCatPoliticalSystem] = "7";
  Start();
  EXPECT_EQ(game.PlayerInfo.TradeBloc, "");  // not the earlier game's bloc
  // An unknown political code leaves the optional empty, whereas text that is not a number gives 0
  // below.
  EXPECT_FALSE(state.PoliticalSystem.has_value());
  source.catalogue[1][kCatPoliticalSystem] = "x";
  Start();
  EXPECT_EQ(state.PoliticalSystem, 0);  // not a number counts as 0
}

TEST_F(StartFixture, FileRealmlingMarkersAndImprovements) {
  auto& row = source.Add(196, "Myland", "Oceania");
  row[kCatLocationX] = "4500";
  row[kCatLocationY] = "300.5";
  // Map 5 is Oceania, the region of this realmling, so its marker is placed using the catalogue's
  // location columns.
  source.map = 5;
  Start();
  ASSERT_EQ(state.Markers.size(), 1u);
  EXPECT_EQ(state.Markers[0].Map, kOceania);
  EXPECT_EQ(state.Markers[0].PicturePath, "marker/196");
  // The marker position keeps the fraction in "300.5".
  EXPECT_EQ(state.Markers[0].Left, 4500);
  EXPECT_EQ(state.Markers[0].Top, 300.5);
  EXPECT_EQ(state.ImprovementAt(7).Name, "Overseas Survivor");

  // Region "World" with an empty religion gives the same improvements and pictures as Africa and
  // Christian in the nineteen-row table, and the World map shows no marker for this realmling.
  row[kCatRegion] = "World";
  source.religion = "";
  source.map = 6;
  Start();
  EXPECT_TRUE(state.Markers.empty());
  EXPECT_EQ(state.ImprovementAt(7).Name, "Black Force");
  EXPECT_EQ(state.ImprovementAt(8).Name, "Diamond Mining");
  EXPECT_EQ(state.ImprovementAt(9).Name, "Christian Faith");
  EXPECT_EQ(extras.ImprovementPictures.Improvement7, 1);
  EXPECT_EQ(extras.ImprovementPictures.Improvement8, 7);
  EXPECT_EQ(extras.ImprovementPictures.Improvement9, 1);
}

// Asia selects Oil Extractor and Overcrowding for slots 7 and 8, and Islamic selects Islamic
// Blessing for slot 9.
TEST_F(StartFixture, ImprovementsByRegionAndReligion) {
  source.Add(106, "Japan", "Asia");
  source.religion = "Islamic";
  Start();
  const Improvement& seven = state.ImprovementAt(7);
  EXPECT_EQ(seven.Name, "Oil Extractor");
  EXPECT_EQ(seven.Cost1.Amount, 40);
  EXPECT_EQ(seven.Cost1.Resource, kCulture);
  EXPECT_EQ(seven.Cost2->Amount, 30);
  EXPECT_EQ(seven.Cost2->Resource, kMaterials);
  EXPECT_EQ(seven.Benefit.Amount, 350);
  EXPECT_EQ(seven.Benefit.Resource, kMoney);
  EXPECT_EQ(state.ImprovementAt(8).Name, "Overcrowding");
  EXPECT_EQ(state.ImprovementAt(8).Benefit.Resource, kPopulation);
  EXPECT_EQ(state.ImprovementAt(9).Name, "Islamic Blessing");
  EXPECT_EQ(state.ImprovementAt(9).Cost2->Amount, 250);
  EXPECT_EQ(extras.ImprovementPictures.Improvement7, 4);
  EXPECT_EQ(extras.ImprovementPictures.Improvement8, 10);
  EXPECT_EQ(extras.ImprovementPictures.Improvement9, 2);
  // Religion indexes 0 to 6 follow the religion rows of the nineteen-row table, each costing 40
  // Culture first.
  for (int g = 0; g < 7; ++g) {
    EXPECT_EQ(ReligionImprovement(g).Cost1.Amount, 40);
    EXPECT_EQ(ReligionImprovement(g).Cost1.Resource, kCulture);
  }
  // The trailing space is part of the expected name.
  EXPECT_EQ(ReligionImprovement(5).Name, "Pagan Rites ");
  // Index 4 matches Europe, the fifth region in the nineteen-row table.
  EXPECT_EQ(RegionImprovement2(4).Name, "Grand Festival");
  EXPECT_EQ(RegionImprovement2(4).Cost1.Amount, 70);
  EXPECT_EQ(state.ImprovementAt(1).Name, "Holiday Party");  // the fixed six stay
}

// Ids 139 to 150 fill list positions 1 to 12, so a list position p chosen for an opponent means id
// 138 + p.
TEST_F(StartFixture, OnlyTickedRowsTakeSlots) {
  for (int id = 139; id <= 150; ++id) source.Add(id, "Realm" + std::to_string(id), "Europe");
  source.map = 4;
  // Opponent k fills slot IA[k]; unticked rows leave their slot empty instead of shifting later
  // rows down.
  source.opponents = {{"AI 1", true, 2, 0},  {"AI 2", false, 3, 1}, {"AI 3", true, 4, 2},
                      {"AI 4", false, 0, 1}, {"AI 5", false, 0, 1}, {"AI 6", false, 0, 1},
                      {"AI 7", false, 0, 1}};
  Start();
  // Row 2 gives id 140, relation choice 0 gives an allied, recognized opponent, and Military "05"
  // gives it five units.
  EXPECT_EQ(game.IA[1].Playing, 1);
  EXPECT_EQ(game.IA[1].RealmlingID, 140);
  EXPECT_EQ(game.IA[1].RealmlingName, "Realm140");
  EXPECT_EQ(game.IA[1].PlayerName, "AI 1");
  EXPECT_EQ(game.IA[1].Points, 290);
  EXPECT_EQ(game.IA[1].Alliance, "Allied");
  EXPECT_EQ(game.IA[1].Recognized, 1);
  EXPECT_EQ(game.IA[1].MilitaryUnits, 5);
  EXPECT_EQ(game.IA[2].Playing, 0);
  EXPECT_EQ(game.IA[2].RealmlingID, 0);
  EXPECT_EQ(game.IA[3].RealmlingID, 142);
  EXPECT_EQ(game.IA[3].Alliance, "Not allied");
  // The scoreboard has the player plus the two ticked opponents, in slot order.
  ASSERT_EQ(state.Scoreboard.size(), 3u);
  EXPECT_EQ(state.Scoreboard[1].Realmling, "Realm140");
  EXPECT_EQ(state.Scoreboard[2].Realmling, "Realm142");
  // An opponent's relation column shows its esteem number.
  EXPECT_EQ(state.Scoreboard[2].Relation, std::to_string(game.IA[3].Esteem));
  EXPECT_EQ(extras.OpponentRealmlingNames, (std::vector<std::string>{"Realm140", "Realm142"}));

  // A second game starts from empty slots.
  game.IA[5].InvasionTurn = 3;
  // Stale values planted in a slot the new start leaves unused must be cleared, not kept.
  game.IA[5].Playing = 1;
  source.opponents[2].Ticked = false;
  Start();
  EXPECT_EQ(game.IA[3].Playing, 0);
  EXPECT_EQ(game.IA[5].Playing, 0);
  EXPECT_EQ(game.IA[5].InvasionTurn, 0);
  EXPECT_EQ(state.Scoreboard.size(), 2u);
}

// Every opponent asks for a drawn realmling; the player's row 3 is id 80.
TEST_F(StartFixture, RandomOpponentsDifferFromEachOtherAndThePlayer) {
  for (int id = 78; id <= 89; ++id) source.Add(id, "Realm" + std::to_string(id), "South America");
  source.map = 2;
  source.selected = 3;
  for (int k = 1; k <= 7; ++k) source.opponents.push_back({"AI " + std::to_string(k), true, 0, 1});
  // Real chance over twenty starts, so repeated draws are exercised rather than one scripted
  // order.
  ClockChance real;
  for (int game_number = 0; game_number < 20; ++game_number) {
    state = GameplayState{};
    extras = StartExtras{};
    StartGame(source, game, real, folder, navigator, [this] { return StartTarget{state, extras}; });
    // Seeding the set with the player's id means eight distinct ids prove no opponent took the
    // player's realmling or another's.
    std::set<int> ids{80};
    for (int k = 1; k <= 7; ++k) {
      EXPECT_EQ(game.IA[static_cast<std::size_t>(k)].Playing, 1);
      ids.insert(game.IA[static_cast<std::size_t>(k)].RealmlingID);
    }
    EXPECT_EQ(ids.size(), 8u);
  }
}

TEST_F(StartFixture, DrawRetriesUntilARealmlingIsFree) {
  for (int id = 78; id <= 89; ++id) source.Add(id, "Realm" + std::to_string(id), "South America");
  source.opponents = {{"AI 1", true, 0, 1}, {"AI 2", true, 0, 1}};
  // Row 1 is the player's; the second slot draws row 2 (taken by slot 1) before row 5.
  chance = ScriptedChance({1, 2, 50, 2, 2, 5, 50, 1});
  // After its draws each slot takes an esteem value and a trade toss: 50 and 2 for slot 1, then 50
  // and 1 for slot 2. Row 2 is id 79 and row 5 is id 82.
  Start();
  EXPECT_EQ(game.IA[1].RealmlingID, 79);
  EXPECT_EQ(game.IA[2].RealmlingID, 82);
}

// Both realmlings carry the default bloc "02", so they start in the same bloc.
TEST_F(StartFixture, EsteemByRelationAndTheTradeOffer) {
  source.Add(1, "Algeria", "Africa");
  auto& other = source.Add(2, "Angola", "Africa");
  other[kCatMaterials] = "347";
  other[kCatFood] = "1203";
  source.opponents = {{"AI 1", true, 2, 0}};
  struct Case {
    int relation;
    int low;
    int high;
    const char* alliance;
    int recognized;
  } relations[] = {{0, 65, 100, "Allied", 1},
                   {1, 35, 65, "Not allied", 0},
                   {2, 0, 35, "Not allied", 0},
                   {3, 1, 2, "", 0}};  // no relation: no esteem drawn, only the trade toss
  // Relation 0 draws esteem in 65 to 100, 1 in 35 to 65 and 2 in 0 to 35; relation 3 draws no
  // esteem, so its first call is the 1 to 2 trade toss and esteem stays 0.
  for (const auto& c : relations) {
    SCOPED_TRACE(c.relation);
    source.opponents[0].RelationChoice = c.relation;
    for (auto end : {ScriptedChance::Fallback::Low, ScriptedChance::Fallback::High}) {
      // With no script the chance source answers with the low or the high end of each range asked
      // for, so both ends of every range are checked.
      chance = ScriptedChance({}, end);
      Start();
      ASSERT_FALSE(chance.calls.empty());
      EXPECT_EQ(chance.calls[0], (std::pair<int32_t, int32_t>{c.low, c.high}));
      const int esteem = c.relation > 2 ? 0 : end == ScriptedChance::Fallback::Low ? c.low : c.high;
      EXPECT_EQ(game.IA[1].Esteem, esteem);
      EXPECT_EQ(game.IA[1].Alliance, c.alliance);
      EXPECT_EQ(game.IA[1].Recognized, c.recognized);
    }
  }

  // Same bloc: a fifth; the coin toss decides the direction.
  source.opponents[0].RelationChoice = 0;
  // Esteem 65, then toss 1, which exports Materials and imports Food.
  chance = ScriptedChance({65, 1});
  Start();
  EXPECT_EQ(game.IA[1].ExportResource, kMaterials);
  // Same bloc takes a fifth, rounded down: 347 / 5 = 69.4 gives 69 and 1203 / 5 = 240.6 gives 240.
  EXPECT_EQ(game.IA[1].ExportAmount, 69);
  EXPECT_EQ(game.IA[1].ImportResource, kFood);
  EXPECT_EQ(game.IA[1].ImportAmount, 240);
  // Another bloc: a tenth.
  other[kCatTradeBloc] = "01";
  // Toss 2 turns the direction round, exporting Food.
  chance = ScriptedChance({65, 2});
  Start();
  EXPECT_EQ(game.IA[1].TradeBloc, "African Union");
  EXPECT_EQ(game.IA[1].ExportResource, kFood);
  // Another bloc takes a tenth: 1203 / 10 gives 120 and 347 / 10 = 34.7 gives 34.
  EXPECT_EQ(game.IA[1].ExportAmount, 120);
  EXPECT_EQ(game.IA[1].ImportAmount, 34);
  // Both of no bloc at all count as one bloc.
  other[kCatTradeBloc] = "77";
  // Two codes that name no bloc count as the same bloc, so the fifth applies again.
  source.catalogue[1][kCatTradeBloc] = "99";
  chance = ScriptedChance({65, 1});
  Start();
  EXPECT_EQ(game.IA[1].ExportAmount, 69);
}

TEST_F(StartFixture, SharedMarkerBelongsToTheLastSideSetUp) {
  source.Add(1, "Algeria", "Africa");
  source.Add(2, "Angola", "Africa");
  source.map = 0;
  // Both opponents choose list row 1, the player's own realmling, on the Africa map.
  source.opponents = {{"AI 1", true, 1, 1}, {"AI 2", true, 1, 1}};
  Start();
  ASSERT_EQ(state.Markers.size(), 1u);
  EXPECT_EQ(state.Markers[0].RealmlingID, 1);
  // Only one marker exists for the realmling, owned by the side set up last, slot 2.
  EXPECT_EQ(state.Markers[0].Owner, 2);
}

TEST_F(StartFixture, FileOpponentMarkerIsReadAgainFromItsFile) {
  source.Add(1, "Algeria", "Africa");
  source.Add(196, "Myland", "Africa");
  // A realmling whose name climbs out of the realmlings folder.
  source.Add(197, "../evil", "Africa");
  // The location in the realmling's own .dat file overrides the empty catalogue columns.
  temp.Write("realmlings/Myland.dat", "[Velm]\nLocation_X=1200\nLocation_Y=450\n");
  source.map = 0;
  source.opponents = {{"AI 1", true, 2, 1}, {"AI 2", true, 3, 1}};
  Start();
  // The player's marker comes first, then one for each opponent in slot order.
  ASSERT_EQ(state.Markers.size(), 3u);
  const MapMarker& mine = state.Markers[1];
  EXPECT_EQ(mine.Owner, 1);
  EXPECT_EQ(mine.Map, kAfrica);
  // The picture path is built from the realmlings folder and the realmling's name.
  EXPECT_EQ(mine.PicturePath, folder.Realmlings() + "/Myland_transparent.gif");
  EXPECT_EQ(mine.Left, 1200);
  EXPECT_EQ(mine.Top, 450);
  const MapMarker& outside = state.Markers[2];
  // Its name would reach outside the folder, so the marker gets no picture and no position.
  EXPECT_EQ(outside.PicturePath, "");  // a name that leaves the folder loads no file
  EXPECT_EQ(outside.Left, 0);
  // On the World map a file opponent has no marker, but its row and name are there.
  source.map = 6;
  // The World map drops the opponents' markers, but their scoreboard rows remain.
  Start();
  EXPECT_EQ(state.Markers.size(), 1u);
  EXPECT_EQ(state.Scoreboard.size(), 3u);
}

// A realmling file whose key file and picture carry their extensions in capitals, as a
// player's other system may leave them: the opponent stands where its file says, with its
// picture, as it would had the creator written the names.
TEST_F(StartFixture, FileOpponentIsFoundUnderItsListedFileName) {
  source.Add(1, "Algeria", "Africa");
  source.Add(196, "Upper", "Africa");
  // The file is found even though the extension is in capitals.
  temp.Write("realmlings/Upper.DAT", "[Velm]\nLocation_X=1200\nLocation_Y=450\n");
  temp.Write("realmlings/Upper_transparent.GIF", "GIF89a");
  source.map = 0;
  source.opponents = {{"AI 1", true, 2, 1}};
  Start();
  ASSERT_EQ(state.Markers.size(), 2u);
  const MapMarker& upper = state.Markers[1];
  // The path keeps the picture's extension exactly as it is spelled on disk.
  EXPECT_EQ(upper.PicturePath, folder.Realmlings() + "/Upper_transparent.GIF");
  EXPECT_EQ(upper.Left, 1200);
  EXPECT_EQ(upper.Top, 450);
}

// The catalogue holds "0" followed by the file's State_Residence; a realmling starts with one
// state residence or none, however many the file asks for.
TEST_F(StartFixture, ARealmlingStartsWithOneStateResidenceOrNone) {
  struct Case {
    std::string stored;
    int residences;
  };
  // The cases round halves to the even neighbour (0.5 gives 0, 0.51 gives 1) and then cap at one;
  // negative values, text and "1e9" give none.
  const Case cases[] = {
      {"01", 1},
      {"00", 0},
      {"000", 0},
      {"05", 1},
      {"07", 1},
      {"0-1", 0},
      {"-3", 0},
      {"-0.5", 0},
      {"00.5", 0},
      {"00.51", 1},
      {"01.5", 1},
      {"0abc", 0},
      {"", 0},
      {"1e9", 0},
      {"0" + std::string(400, '9'), 1},  // beyond every number type: still one
  };
  source.Add(196, "Fivefold", "Europe");
  for (const Case& c : cases) {
    source.catalogue[196][kCatStateResidence] = c.stored;
    Start();
    EXPECT_EQ(state.Building(kStateResidence), c.residences) << c.stored;
    // StateResidences on its own gives the same answer as a full start.
    EXPECT_EQ(StateResidences(c.stored), c.residences) << c.stored;
  }
  // Five in the file give one to sell, for one refund.
  source.catalogue[196][kCatStateResidence] = "05";
  // "05" still starts with a single residence.
  Start();
  const double money = state.Resource(kMoney);
  FakePlatform platform;
  platform.answers.push_back(MessageAnswer::Yes);
  ConstructionButtons buttons;
  // The platform's scripted Yes answers the sale's confirmation.
  ASSERT_TRUE(SellBuilding(state, buttons, kStateResidence, platform));
  EXPECT_EQ(state.Building(kStateResidence), 0);
  // Selling refunds half the table price.
  EXPECT_EQ(state.Resource(kMoney) - money, kBuildingTable[kStateResidence].Price / 2.0);
}

TEST_F(StartFixture, EveryVictoryAndDifficultyChoiceIsKept) {
  source.Add(1, "Algeria", "Africa");
  // Five victory and three difficulty choices, fifteen pairs, each copied unchanged into game.
  for (int victory = 0; victory <= 4; ++victory) {
    for (int difficulty = 0; difficulty <= 2; ++difficulty) {
      source.victory = victory;
      source.difficulty = difficulty;
      Start();
      EXPECT_EQ(game.VictoryType, victory);
      EXPECT_EQ(game.IADifficulty, difficulty);
    }
  }
}

// The nineteen rows of improvements 7 to 9, each reached through a realmling of that region or
// religion.
TEST_F(StartFixture, ImprovementsSevenToNineByRegionAndReligion) {
  struct Row {
    int number;          // 7, 8 or 9
    const char* choice;  // the region text (7 and 8) or the religion text (9)
    const char* name;
    ResourceAmount cost1, cost2, benefit;
    int picture;
  };
  // clang-format off
  const Row rows[] = {
      {7, "Africa", "Black Force", {40, kCulture}, {300, kFood}, {10, kHappiness}, 1},
      {7, "Central/North America", "Caribbean Piracy", {30, kTechnology}, {40, kMaterials}, {200, kMoney}, 2},
      {7, "South America", "Andean Agriculture", {50, kCulture}, {25, kMaterials}, {450, kFood}, 3},
      {7, "Asia", "Oil Extractor", {40, kCulture}, {30, kMaterials}, {350, kMoney}, 4},
      {7, "Europe", "World Conqueror", {50, kCulture}, {200, kMoney}, {60, kMaterials}, 5},
      {7, "Oceania", "Overseas Survivor", {25, kTechnology}, {300, kFood}, {15, kHealth}, 6},
      {8, "Africa", "Diamond Mining", {35, kTechnology}, {20, kMaterials}, {250, kMoney}, 7},
      {8, "Central/North America", "Total Consumerism", {50, kCulture}, {30, kMaterials}, {10, kHappiness}, 8},
      {8, "South America", "HDI Increasing", {50, kCulture}, {40, kMaterials}, {15, kHealth}, 9},
      {8, "Asia", "Overcrowding", {300, kFood}, {20, kMaterials}, {50, kPopulation}, 10},
      {8, "Europe", "Grand Festival", {70, kCulture}, {40, kMaterials}, {15, kHappiness}, 11},
      {8, "Oceania", "Islander Tourism", {25, kMaterials}, {200, kFood}, {10, kEcology}, 12},
      {9, "Christian", "Christian Faith", {40, kCulture}, {200, kMoney}, {10, kHealth}, 1},
      {9, "Islamic", "Islamic Blessing", {40, kCulture}, {250, kFood}, {150, kMoney}, 2},
      {9, "Jewish", "Jewish Force", {40, kCulture}, {400, kFood}, {10, kHappiness}, 3},
      {9, "Budist", "Buddhist Peace", {40, kCulture}, {35, kMaterials}, {10, kEcology}, 4},
      {9, "Hindu", "Hindu Charity", {40, kCulture}, {300, kFood}, {25, kPopulation}, 5},
      {9, "Pagan", "Pagan Rites ", {40, kCulture}, {20, kMaterials}, {200, kFood}, 6},
      {9, "Atheist", "Atheist Philosophy", {40, kCulture}, {200, kMoney}, {40, kMaterials}, 7},
  };
  // clang-format on
  auto& realmling = source.Add(1, "Somewhere", "Africa");
  // Rows for slot 9 keep region Africa and vary the religion; slots 7 and 8 vary the region and
  // keep the religion Christian.
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.name));
    if (row.number == 9) {
      realmling[kCatRegion] = "Africa";
      source.religion = row.choice;
    } else {
      realmling[kCatRegion] = row.choice;
      source.religion = "Christian";
    }
    Start();
    const Improvement& got = state.ImprovementAt(row.number);
    EXPECT_EQ(got.Name, row.name);
    EXPECT_EQ(got.Cost1.Amount, row.cost1.Amount);
    EXPECT_EQ(got.Cost1.Resource, row.cost1.Resource);
    ASSERT_TRUE(got.Cost2.has_value());
    EXPECT_EQ(got.Cost2->Amount, row.cost2.Amount);
    EXPECT_EQ(got.Cost2->Resource, row.cost2.Resource);
    EXPECT_EQ(got.Benefit.Amount, row.benefit.Amount);
    EXPECT_EQ(got.Benefit.Resource, row.benefit.Resource);
    // These improvements ask for nothing beyond their two costs.
    EXPECT_EQ(got.Requirement, RequirementKind::None);  // no requirement beyond the costs
    EXPECT_EQ(got.RequiredTechnology, 0);
    // Each slot has its own picture number in extras.
    const RegionalImprovementPictures& pictures = extras.ImprovementPictures;
    EXPECT_EQ(row.number == 7   ? pictures.Improvement7
              : row.number == 8 ? pictures.Improvement8
                                : pictures.Improvement9,
              row.picture);
  }
}

// Creator realmlings have any attribute from 0 to 100, so the start leaves counts such as
// -4.05 laboratories. Each case goes through the start, the construction tick and the sheet.
TEST_F(StartFixture, FractionalCountsFromCreatorRealmlingsAreExact) {
  enum class Then {
    Nothing,
    BuildTwoFactories,
    BuildThreeFactories,
    SellAFactory,
    BuildAndSellALab
  };
  struct Case {
    const char* technology;
    const char* industry;
    Then then;
    const char* laboratories;  // as the Construction tab shows them
    const char* factories;
    double technologyAfter;
    int32_t laboratoryCount;
    int32_t laboratoryEcology;
    const char* laboratoryCaption;  // "" when a negative count leaves it alone
    bool buildLaboratory;
  };
  // The cases round halves to the even neighbour: 0.5 gives 0, 9.5 gives 10, 26.5 gives 26 and
  // 23.5 gives 24.
  const Case cases[] = {
      // 0.5 rounds to 0, not 1: no laboratory, Industry 22 / 20 rounded up gives ecology 2.
      {"16", "22", Then::Nothing, "0.5", "2.2", 16, 0, 2, "Laboratories", true},
      {"1", "12", Then::Nothing, "-0.5", "1.2", 1, 0, 1, "Laboratories", false},
      // -40.5 + 50 = 9.5 rounds to 10, enough for a laboratory.
      {"2", "85", Then::BuildTwoFactories, "-4.05", "10.5", 10, -4, 1, "", true},
      // -23.5 + 50 = 26.5 rounds to 26.
      {"14", "75", Then::BuildThreeFactories, "-2.35", "10.5", 26, -2, 3, "", true},
      // 23.5 + 0 rounds to 24; the factories fall to -0.9, Industry to 0.
      {"24", "1", Then::SellAFactory, "2.35", "-0.9", 24, 2, 2, "Laboratories", false},
      {"6", "10", Then::BuildAndSellALab, "0.1", "1", 6, 0, 1, "Laboratories", false},
  };
  auto& realmling = source.Add(200, "Myland", "Oceania");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.technology) + "/" + c.industry);
    realmling[kCatTechnology] = c.technology;
    realmling[kCatIndustry] = c.industry;
    // Money is raised so every scripted build can be paid for.
    realmling[kCatMoney] = "5000";
    Start();
    ConstructionButtons buttons;
    // The first tick restores the attributes before any building changes.
    DeriveBuildingAttributes(state, buttons);
    FakePlatform platform;
    platform.answers = {MessageAnswer::Yes};
    switch (c.then) {
      case Then::Nothing:
        break;
      case Then::BuildTwoFactories:
        for (int i = 0; i < 2; ++i) BuildBuilding(state, buttons, kFactory);
        // Two factories took 1000, so each costs 500.
        EXPECT_EQ(state.Resource(kMoney), 4000);
        break;
      case Then::BuildThreeFactories:
        for (int i = 0; i < 3; ++i) BuildBuilding(state, buttons, kFactory);
        break;
      case Then::SellAFactory:
        EXPECT_TRUE(SellBuilding(state, buttons, kFactory, platform));
        break;
      case Then::BuildAndSellALab:
        // Building one laboratory adds one whole unit to 0.1.
        BuildBuilding(state, buttons, kLaboratory);
        EXPECT_EQ(state.Building(kLaboratory).Text(), "1.1");
        EXPECT_TRUE(SellBuilding(state, buttons, kLaboratory, platform));
        break;
    }
    // A second tick recomputes the attributes from the changed counts before the balance sheet
    // reads them.
    DeriveBuildingAttributes(state, buttons);
    EXPECT_EQ(state.Building(kLaboratory).Text(), c.laboratories);
    EXPECT_EQ(state.Building(kFactory).Text(), c.factories);
    EXPECT_EQ(state.Resource(kTechnology), c.technologyAfter);
    // The sheet takes whole laboratories from the fractional count, for example 2.35 gives 2.
    BalanceSheet sheet = ComputeBalanceSheet(state);
    EXPECT_EQ(sheet.LaboratoryCount, c.laboratoryCount);
    EXPECT_EQ(sheet.LaboratoryEcology, c.laboratoryEcology);
    EXPECT_EQ(std::string(RowCaption(kLaboratoriesRow, sheet.LaboratoryCount).value_or("")),
              c.laboratoryCaption);
    EXPECT_EQ(buttons.Build[kLaboratory], c.buildLaboratory);
  }
}

// Every start a creator file can give: the tick gives the realmling's own Technology, Industry
// and Culture back, and each count reads as a short decimal that reads back as itself.
TEST_F(StartFixture, EveryCreatorStartGivesItsAttributesBack) {
  // 101 × 101 starts, with Culture set to 100 - Industry so it also stays within 0 to 100.
  auto& realmling = source.Add(200, "Myland", "Oceania");
  for (int technology = 0; technology <= 100; ++technology) {
    for (int industry = 0; industry <= 100; ++industry) {
      realmling[kCatTechnology] = std::to_string(technology);
      realmling[kCatIndustry] = std::to_string(industry);
      realmling[kCatCulture] = std::to_string(100 - industry);
      Start();
      ConstructionButtons buttons;
      DeriveBuildingAttributes(state, buttons);
      // ASSERT stops at the first failing pair rather than flooding the log across ten thousand
      // starts.
      ASSERT_EQ(state.Resource(kTechnology), technology) << technology << "/" << industry;
      ASSERT_EQ(state.Resource(kIndustry), industry) << technology << "/" << industry;
      ASSERT_EQ(state.Resource(kCulture), 100 - industry) << technology << "/" << industry;
      for (int kind : {kFactory, kLaboratory, kUniversity}) {
        const std::string shown = state.Building(kind).Text();
        // The shown text must parse back to exactly the stored count, so the displayed value loses
        // nothing.
        ASSERT_EQ(testing::ParseBuildingCount(shown), state.Building(kind)) << shown;
        const auto point = shown.find('.');
        // At most two digits after the point: Technology 1 and Industry 1 give (1 - 0.5) / 10 =
        // 0.05 laboratories.
        ASSERT_TRUE(point == std::string::npos || shown.size() - point <= 3) << shown;
      }
    }
  }
}

}  // namespace
}  // namespace velmora
