/*
 * Checks how marker positions are read from a CSV table and how markers are placed on a region map
 * or on the world map. ParseMarkerPositions builds a MarkerPositions table, which At and Has query
 * by built-in id. RegionOfBuiltIn maps ids 1 to 195 onto six regions. MarkersOnMap and
 * BuiltInMarkersOf combine the two into PlacedMarker rows holding an object name, owner, realmling
 * id, left, top, picture path and built-in flag. File markers carry their own region and position,
 * which MarkersOnMap keeps within the map.
 */
#include "play/map_positions.h"

#include <gtest/gtest.h>

#include <limits>

#include "common/codes.h"

namespace velmora {
namespace {

// Rows cover the parser's rules. The header and the blank line are passed over, CRLF and LF
// endings both work, spaces around a number are allowed, and the last line needs no newline and
// may hold a fraction. Ids 0 and 196, a non-number, four or six fields and the id 2.5 are each
// passed over.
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
  // Ids missing from the table report Has as false, and At gives an all-zero position, the map's
  // corner.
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

// Each region is a run of ids: Africa 1-54, Central North America 55-77, South America 78-89, Asia
// 90-138, Europe 139-181 and Oceania 182-195. Ids outside 1-195 have no region.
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
    // Id 106 falls in the Asia run. The file markers that follow carry their own region and
    // position, 900, 1200 and 30, 45.
    markers.push_back({0, 106, -1, "", 0, 0});  // the player, in Asia
    markers.push_back({2, 150, -1, "", 0, 0});  // an opponent in Europe
    markers.push_back({1, 1, -1, "", 0, 0});    // an opponent in Africa
    markers.push_back({3, 200, kAsia, "/r/Zed_transparent.gif", 900, 1200});
    markers.push_back({4, 201, kEurope, "/r/Yon_transparent.gif", 30, 45});
  }
  MarkerPositions positions;
  std::vector<MapMarker> markers;
};

// A region map takes each built-in marker of that region at its region coordinates, named
// Country_img(id) with the built-in flag set. It also takes each file marker of that region at its
// own place, named after the region and the owner slot. Oceania has neither here.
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
  // The world map uses the world columns, so 106 moves from 3750, 2640 to 6000, 1800, and both
  // file markers are left out. The rows follow the order of the marker list.
  std::vector<PlacedMarker> world = MarkersOnMap(markers, kWorld, positions);
  ASSERT_EQ(world.size(), 3u);
  EXPECT_EQ(world[0], (PlacedMarker{"Country_img(106)", 0, 106, 6000, 1800, "", true}));
  EXPECT_EQ(world[1].Left, 4200);
  EXPECT_EQ(world[1].Top, 1200);
  EXPECT_EQ(world[2].ObjectName, "Country_img(1)");
  EXPECT_EQ(world[2].Owner, 1);
}

TEST_F(MarkersOnMapTest, AnUnknownPositionOrMapStaysSafe) {
  // Id 60 is in Central North America but missing from the table, so it stands at 0, 0. Map ids -1
  // and 9 name no map and give nothing.
  markers.push_back({5, 60, -1, "", 0, 0});  // not in the table: the corner
  std::vector<PlacedMarker> cna = MarkersOnMap(markers, kCentralNorthAmerica, positions);
  ASSERT_EQ(cna.size(), 1u);
  EXPECT_EQ(cna[0].Left, 0);
  EXPECT_EQ(cna[0].Top, 0);
  EXPECT_TRUE(MarkersOnMap(markers, -1, positions).empty());
  EXPECT_TRUE(MarkersOnMap(markers, 9, positions).empty());
}

// The location picker's markers are the game map's built-in markers of that region.
TEST_F(MarkersOnMapTest, TheBuiltInMarkersOfARegionStandAsTheGameMapPlacesThem) {
  // Every built-in marker of the region is listed in id order with owner -1. Id 150 therefore sits
  // at index 150 - 139 = 11 and carries the same region coordinates as the in-play marker.
  const std::vector<PlacedMarker> europe = BuiltInMarkersOf(kEurope, positions);
  ASSERT_EQ(europe.size(), 43u);
  EXPECT_EQ(europe.front().RealmlingID, 139);
  EXPECT_EQ(europe.back().RealmlingID, 181);
  EXPECT_EQ(europe[150 - 139], (PlacedMarker{"Country_img(150)", -1, 150, 2000, 1000, "", true}));
  // The same place as the game map gives the marker when the realmling is in play.
  EXPECT_EQ(europe[150 - 139].Left, MarkersOnMap(markers, kEurope, positions)[0].Left);
  // The six counts are the lengths of the id runs, 54, 23, 12, 49, 43 and 14, for region numbers 0
  // to 5.
  const std::size_t sizes[] = {54, 23, 12, 49, 43, 14};
  for (int region = 0; region < 6; ++region) {
    EXPECT_EQ(BuiltInMarkersOf(region, positions).size(), sizes[region]) << region;
  }
  EXPECT_EQ(BuiltInMarkersOf(kAfrica, positions)[0].Left, 1500);
  EXPECT_TRUE(BuiltInMarkersOf(kWorld, positions).empty());
  EXPECT_TRUE(BuiltInMarkersOf(-1, positions).empty());
}

// A marker stands where the location picker put it, even with part of it beyond the map; only
// a position no click in the picker gives is brought to the nearest one that a click gives.
TEST_F(MarkersOnMapTest, AFileMarkerStandsWhereThePickerPutIt) {
  // Each coordinate is held within 0-8985 across and 0-6585 down. So 9000, 6600 becomes 8985, 6585
  // and -0.5 becomes 0. Infinities and values beyond the int range go to the nearer end, and a NaN
  // left becomes 0.
  struct Case {
    double left, top, shownLeft, shownTop;
  } cases[] = {
      {0, 0, 0, 0},
      {4507.5, 3300, 4507.5, 3300},
      {8505, 6105, 8505, 6105},  // the last place where the whole marker is on the map
      {8850, 6450, 8850, 6450},  // a click near the corner: most of the marker beyond it
      {8985, 6585, 8985, 6585},  // the map's last pixel
      {8990, 6599, 8985, 6585},
      {9000, 6600, 8985, 6585},
      {9500, 7000, 8985, 6585},
      {-50, -0.5, 0, 0},
      {2147483648.0, 2147483647, 8985, 6585},
      {-2147483648.0, -30, 0, 0},
      {1e300, -1e300, 8985, 0},
      {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(), 8985, 0},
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
