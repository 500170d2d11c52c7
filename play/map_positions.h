#pragma once
// Where the markers stand on the game map: the positions of the built-in realmlings' markers,
// read from the markers table, and the markers a map shows for the realmlings in play.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "play/gameplay_state.h"

namespace velmora {

inline constexpr int kMarkerTwips = 495;  // a marker is 33 by 33 pixels
// Every map is 9000 by 6600 twips (600 by 440 pixels).
inline constexpr int kMapWidthTwips = 9000;
inline constexpr int kMapHeightTwips = 6600;

// A map's pixel, in twips: the location picker gives positions in whole pixels.
inline constexpr int kMapPixelTwips = 15;

// A position from a realmling file, as the game map draws it. Every position a click in the
// location picker gives, 0 up to the map's last pixel, is drawn where the player put it, even
// when part of the marker then lies beyond the map. A file may hold any number: one that no
// click gives (below 0, past the map, NaN) goes to the nearest one that a click gives, so that
// the marker keeps a part on the map where it can be clicked.
double OnMap(double twips, int mapSize);

// A built-in marker's top-left corner, in twips, on its region map and on the World map.
struct MarkerPosition {
  double RegionLeft = 0;
  double RegionTop = 0;
  double WorldLeft = 0;
  double WorldTop = 0;
};

// Positions by realmling ID 1 to 195; an ID the table does not list stands at 0, 0.
class MarkerPositions {
 public:
  const MarkerPosition& At(int id) const;
  bool Has(int id) const;
  void Set(int id, const MarkerPosition& position);

 private:
  std::array<std::optional<MarkerPosition>, kBuiltinRealmlingCount + 1> positions_{};
};

// Reads the markers table: a header line "id,region_left,region_top,world_left,world_top" and
// one line per realmling. Lines that are not five numbers with an ID from 1 to 195 are passed
// over, so a damaged table still places every marker it can.
MarkerPositions ParseMarkerPositions(std::string_view text);

// The region map (MapIndex) on which a built-in realmling stands, none for other IDs.
std::optional<int> RegionOfBuiltIn(int id);

// One marker as a map shows it.
struct PlacedMarker {
  std::string ObjectName;  // "Country_img(ID)" or "Custom<region>Country_img(owner)"
  int Owner = 0;           // the Tag
  int RealmlingID = 0;
  double Left = 0;  // twips
  double Top = 0;
  std::string PicturePath;  // a realmling file's own marker; empty for a built-in one
  bool BuiltIn = true;
  bool operator==(const PlacedMarker&) const = default;
};

// The markers that map `map` shows: on a region map the built-in markers of that region at
// their region positions and the file markers placed on it; on the World map every built-in
// marker at its world position and no file marker. A file marker stands where OnMap puts it.
std::vector<PlacedMarker> MarkersOnMap(const std::vector<MapMarker>& markers, int map,
                                       const MarkerPositions& positions);

// Every built-in marker of region map `region` (MapIndex 0 to 5) in ID order, placed as
// MarkersOnMap places it, without an owner (-1): what the location picker shows around the
// marker a player places. None for another map.
std::vector<PlacedMarker> BuiltInMarkersOf(int region, const MarkerPositions& positions);

bool SameMarker(const MapMarker& a, const MapMarker& b);

}  // namespace velmora
