#include "play/map_positions.h"

#include <gtest/gtest.h>

#include <limits>

#include "common/codes.h"

namespace velmora {
namespace {

constexpr const char* kTable =
    "id,region_left,region_top,world_left,world_top\r\n"
    "1,1500,3000,4500,2250\r\n"
    "106, 3750 ,2640,6000,1800\n"
    "\n"
    "150,2000,1000,4200,1200\n"
    "0,1,1,1,1\n"
    "196,1,1,1,1\n"
    "7,oops,1,1,1\n"
    "8,1,1,1\n"
    "9,1,1,1,1,1\n"
    "2.5,1,1,1,1\n"
    "195,100.5,200,300,400";

TEST(MarkerPositionsParse, ReadsGoodLinesAndPassesOverTheRest) {
  MarkerPositions positions = ParseMarkerPositions(kTable);
  EXPECT_EQ(positions.At(1).RegionLeft, 1500);
  EXPECT_EQ(positions.At(1).WorldTop, 2250);
  EXPECT_EQ(positions.At(106).RegionLeft, 3750);
  EXPECT_EQ(positions.At(106).RegionTop, 2640);
  EXPECT_EQ(positions.At(150).WorldLeft, 4200);
  EXPECT_EQ(positions.At(195).RegionLeft, 100.5);
  EXPECT_EQ(positions.At(195).WorldTop, 400);
  for (int id : {2, 7, 8, 9}) {
    EXPECT_FALSE(positions.Has(id)) << id;
    EXPECT_EQ(positions.At(id).RegionLeft, 0);
  }
  EXPECT_FALSE(positions.Has(0));
  EXPECT_FALSE(positions.Has(196));
}

TEST(MarkerPositionsParse, NoTableLeavesEveryMarkerAtTheCorner) {
  MarkerPositions positions = ParseMarkerPositions("");
  EXPECT_FALSE(positions.Has(1));
  EXPECT_EQ(positions.At(106).WorldLeft, 0);
}

TEST(MarkerRegions, BuiltInIdsBelongToTheirRegion) {
  struct Case {
    int id;
    std::optional<int> region;
  };
  const Case cases[] = {{0, std::nullopt},
                        {1, kAfrica},
                        {54, kAfrica},
                        {55, kCentralNorthAmerica},
                        {77, kCentralNorthAmerica},
                        {78, kSouthAmerica},
                        {89, kSouthAmerica},
                        {90, kAsia},
                        {138, kAsia},
                        {139, kEurope},
                        {181, kEurope},
                        {182, kOceania},
                        {195, kOceania},
                        {196, std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(RegionOfBuiltIn(c.id), c.region) << c.id;
}

class MarkersOnMapTest : public ::testing::Test {
 protected:
  MarkersOnMapTest() {
    positions = ParseMarkerPositions(kTable);
    markers.push_back({0, 106, -1, "", 0, 0});  // the player, in Asia
    markers.push_back({2, 150, -1, "", 0, 0});  // an opponent in Europe
    markers.push_back({1, 1, -1, "", 0, 0});    // an opponent in Africa
    markers.push_back({3, 200, kAsia, "/r/Zed_transparent.gif", 900, 1200});
    markers.push_back({4, 201, kEurope, "/r/Yon_transparent.gif", 30, 45});
  }
  MarkerPositions positions;
  std::vector<MapMarker> markers;
};

TEST_F(MarkersOnMapTest, ARegionMapShowsItsOwnBuiltInsAndItsFileMarkers) {
  std::vector<PlacedMarker> asia = MarkersOnMap(markers, kAsia, positions);
  ASSERT_EQ(asia.size(), 2u);
  EXPECT_EQ(asia[0], (PlacedMarker{"Country_img(106)", 0, 106, 3750, 2640, "", true}));
  EXPECT_EQ(asia[1], (PlacedMarker{"CustomAsiaCountry_img(3)", 3, 200, 900, 1200,
                                   "/r/Zed_transparent.gif", false}));
  std::vector<PlacedMarker> europe = MarkersOnMap(markers, kEurope, positions);
  ASSERT_EQ(europe.size(), 2u);
  EXPECT_EQ(europe[0].ObjectName, "Country_img(150)");
  EXPECT_EQ(europe[0].Left, 2000);
  EXPECT_EQ(europe[1].ObjectName, "CustomEuropeCountry_img(4)");
  EXPECT_TRUE(MarkersOnMap(markers, kOceania, positions).empty());
}

TEST_F(MarkersOnMapTest, TheWorldMapShowsEveryBuiltInAtItsWorldPlaceAndNoFileMarker) {
  std::vector<PlacedMarker> world = MarkersOnMap(markers, kWorld, positions);
  ASSERT_EQ(world.size(), 3u);
  EXPECT_EQ(world[0], (PlacedMarker{"Country_img(106)", 0, 106, 6000, 1800, "", true}));
  EXPECT_EQ(world[1].Left, 4200);
  EXPECT_EQ(world[1].Top, 1200);
  EXPECT_EQ(world[2].ObjectName, "Country_img(1)");
  EXPECT_EQ(world[2].Owner, 1);
}

TEST_F(MarkersOnMapTest, AnUnknownPositionOrMapStaysSafe) {
  markers.push_back({5, 60, -1, "", 0, 0});  // not in the table: the corner
  std::vector<PlacedMarker> cna = MarkersOnMap(markers, kCentralNorthAmerica, positions);
  ASSERT_EQ(cna.size(), 1u);
  EXPECT_EQ(cna[0].Left, 0);
  EXPECT_EQ(cna[0].Top, 0);
  EXPECT_TRUE(MarkersOnMap(markers, -1, positions).empty());
  EXPECT_TRUE(MarkersOnMap(markers, 9, positions).empty());
}

// A realmling file may hold any position: its marker still stands wholly on its map.
TEST_F(MarkersOnMapTest, AFileMarkerStaysOnItsMap) {
  struct Case {
    double left, top, shownLeft, shownTop;
  } cases[] = {
      {0, 0, 0, 0},
      {8505, 6105, 8505, 6105},  // the last place where the whole marker fits
      {9000, 6600, 8505, 6105},
      {2147483647, 2147483641, 8505, 6105},
      {-2147483648.0, -30, 0, 0},
      {1e300, -1e300, 8505, 0},
      {std::numeric_limits<double>::quiet_NaN(), 100, 0, 100},
  };
  for (const Case& c : cases) {
    std::vector<MapMarker> one = {{3, 200, kAsia, "/r/Zed_transparent.gif", c.left, c.top}};
    std::vector<PlacedMarker> asia = MarkersOnMap(one, kAsia, positions);
    ASSERT_EQ(asia.size(), 1u);
    EXPECT_EQ(asia[0].Left, c.shownLeft) << c.left;
    EXPECT_EQ(asia[0].Top, c.shownTop) << c.top;
  }
}

}  // namespace
}  // namespace velmora
