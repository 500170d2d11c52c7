// A realmling made in the creator is found by the setup window's catalogue, with the values,
// codes and pictures it was made with.
#include <gtest/gtest.h>

#include "common/key_file.h"
#include "creator/realmling_writer.h"
#include "creator_fixture.h"
#include "setup/setup_model.h"
#include "support/recording_navigator.h"

namespace velmora {
namespace {

class RealmlingRoundTripTest : public ::testing::Test, public testing::CreatorFixture {
 protected:
  // The setup window as it loads the next time it opens.
  SelectrealmlingModel& LoadedSetup() {
    // Load reads the realmling files written so far into the catalogue.
    setup.Load();
    return setup;
  }
  testing::RecordingNavigator navigator;
  GameWide game;
  // Shares the fixture's folder and platform, so it sees what the creator's Generate wrote.
  SelectrealmlingModel setup{game, data, platform, navigator};
};

TEST_F(RealmlingRoundTripTest, CreatedRealmlingIsReadBackWithItsPictures) {
  model.name = "Atlantis";
  model.mapSelected = kEurope;
  model.tradeBlocSelected = 6;        // Mercosur
  model.politicalSystemSelected = 1;  // Monarchy
  model.religionSelected = 1;         // Islamic
  model.stateResidenceSelected = 0;
  const char* values[] = {"1200", "150", "300", "90", "40", "35", "60", "70", "55", "65"};
  for (std::size_t i = 0; i < model.resources.size(); ++i) model.resources[i] = values[i];
  model.farms = "3";
  model.hospitals = "1";
  model.locationX = "4500";
  model.locationY = "3300";
  model.facebookLink = "https://www.facebook.com/atlantis";
  // Four squads; the catalogue's military column reads 4.
  for (int i = 0; i < 4; ++i) model.ClickAddSquad();
  ChooseBoth("marker.gif", "portrait.bmp");
  model.ClickGenerate();
  ASSERT_EQ(platform.messages.back().icon, MessageIcon::Information);

  const RealmlingCatalogue& catalogue = LoadedSetup().Catalogue();
  // The new realmling takes id 196, and the catalogue then holds 196 rows.
  ASSERT_EQ(catalogue.RowCount(), 196);
  const CatalogueRow& row = *catalogue.Row(196);
  EXPECT_EQ(row[kCatName], "Atlantis");
  EXPECT_EQ(row[kCatRegion], "Europe");
  for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(row[kCatMoney + i], values[i]) << i;
  // Counts are stored as two digits: 3 becomes 03.
  EXPECT_EQ(row[kCatFarms], "03");
  EXPECT_EQ(row[kCatHospitals], "01");
  EXPECT_EQ(row[kCatStateResidence], "00");
  EXPECT_EQ(row[kCatPoliticalSystem], "01");
  EXPECT_EQ(row[kCatReligion], "01");
  EXPECT_EQ(row[kCatTradeBloc], "06");
  EXPECT_EQ(row[kCatWebsite], "https://www.facebook.com/atlantis");
  EXPECT_EQ(row[kCatMilitary], "4");
  EXPECT_EQ(row[kCatLocationX], "4500");
  EXPECT_EQ(row[kCatLocationY], "3300");
  EXPECT_EQ(row[kCatIdTag], "196");

  RealmlingPicture white = catalogue.WhitePicture(196);
  EXPECT_EQ(white.file, data.Realmlings() + "/Atlantis_white.jpg");
  EXPECT_EQ(white.size.width, 4);  // the BMP's own size: read by its content
  EXPECT_EQ(white.size.height, 3);
  RealmlingPicture marker = catalogue.MarkerPicture(196);
  EXPECT_EQ(marker.file, data.Realmlings() + "/Atlantis_transparent.gif");
  EXPECT_EQ(marker.size.width, 33);

  // It is listed on its own region's map.
  setup.SelectMap(kEurope);
  // SelectMap lists Europe's realmlings; the new one comes last, with its codes shown as names.
  const RealmlingListRow& listed = setup.Realmlings().rows.back();
  EXPECT_EQ(listed.Name(), "Atlantis");
  EXPECT_EQ(listed.Cell(kListPoliticalSystem), "Monarchy");
  EXPECT_EQ(listed.Cell(kListReligion), "Islamic");
  EXPECT_EQ(listed.Cell(kListId), "196");
}

TEST_F(RealmlingRoundTripTest, TradeBlocCodesFollowTheCatalogue) {
  struct Case {
    int bloc;
    const char* written;
    const char* stored;
  };
  // Each bloc is written as its plain number and read back as two digits: 6 is written as 6 and
  // stored as 06, while 13 stays 13.
  const Case cases[] = {{6, "6", "06"}, {13, "13", "13"}, {0, "0", "00"}, {14, "14", "14"}};
  for (const Case& c : cases) {
    // A fresh fixture for each case, so each run writes into its own folder and the catalogue
    // finds exactly one file.
    testing::CreatorFixture local;
    local.model.name = "Bloc";
    local.model.tradeBlocSelected = c.bloc;
    local.ChooseBoth();
    local.model.ClickGenerate();
    EXPECT_EQ(Leer_Ini(local.data.Realmlings() + "/Bloc.dat", "Economic_Block_ID", ""), c.written);
    RealmlingCatalogue catalogue;
    ASSERT_EQ(LoadRealmlingFiles(catalogue, local.data, local.platform), 1);
    EXPECT_EQ(catalogue.Value(196, kCatTradeBloc), c.stored) << c.bloc;
  }
}

TEST_F(RealmlingRoundTripTest, EveryRegionIsListedOnItsMap) {
  // Each region from kAfrica to kOceania, each written into its own fresh folder.
  for (int region = kAfrica; region <= kOceania; ++region) {
    testing::CreatorFixture local;
    local.model.name = "R" + std::to_string(region);
    local.model.mapSelected = region;
    local.ChooseBoth();
    local.model.ClickGenerate();
    RealmlingCatalogue catalogue;
    ASSERT_EQ(LoadRealmlingFiles(catalogue, local.data, local.platform), 1);
    // The region column holds the region's name from kMapNames, indexed by the region number.
    EXPECT_EQ(catalogue.Value(196, kCatRegion), kMapNames[static_cast<std::size_t>(region)]);
  }
}

TEST(RealmlingKeyValues, TwentyFiveKeysInWritingOrder) {
  RealmlingRecord record;
  record.name = "Order";
  record.mapId = kOceania;
  record.mapText = "Oceania";
  record.economicBlockId = 14;
  // The keys come out in kRealmlingKeys order, 25 of them.
  auto keys = RealmlingKeyValues(record);
  ASSERT_EQ(keys.size(), 25u);
  for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(keys[i].first, kRealmlingKeys[i]);
  // Key 1 holds the map as a number, 5 for kOceania; key 21 holds the bloc; keys 23 and 24 hold
  // picture names built from the realmling's name.
  EXPECT_EQ(keys[1].second, "5");
  EXPECT_EQ(keys[21].second, "14");
  EXPECT_EQ(keys[23].second, "Order_transparent.gif");
  EXPECT_EQ(keys[24].second, "Order_white.jpg");
}

}  // namespace
}  // namespace velmora
