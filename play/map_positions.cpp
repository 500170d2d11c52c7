/*
 * Reads the built-in marker positions from a comma-separated table and turns the markers in play
 * into what one map draws. ParseMarkerPositions splits the text into lines, keeps lines of five
 * numbers with a whole ID and stores them through MarkerPositions::Set, which drops IDs outside
 * the built-in range. MarkersOnMap looks built-in markers up in that table and clamps file markers
 * with OnMap. BuiltInMarkersOf runs it for one region with ownerless markers.
 */
#include "play/map_positions.h"

#include <array>

#include "common/codes.h"
#include "common/numbers.h"

namespace velmora {

namespace {

// The last built-in ID of each region, in MapIndex order; the regions follow one another.
constexpr std::array<std::string_view, 6> kCustomMarkerPrefix = {
    "CustomAfricaCountry_img", "CustomCNACountry_img",    "CustomSACountry_img",
    "CustomAsiaCountry_img",   "CustomEuropeCountry_img", "CustomOceaniaCountry_img"};

// At returns this for an unknown ID, so callers always get a reference, and an unlisted marker
// stands at 0, 0 on both maps.
const MarkerPosition kOrigin{};

// Strips spaces and tabs at both ends and a carriage return at the end, so tables with CR LF line
// endings still read. For example, " 12\r" becomes "12".
std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
    text.remove_suffix(1);
  }
  return text;
}

// Splits a line at its commas; false unless it holds exactly `N` fields.
template <std::size_t N>
bool SplitFields(std::string_view line, std::array<std::string_view, N>& fields) {
  std::size_t count = 0;
  while (true) {
    std::size_t comma = line.find(',');
    // Checked before the write, so an extra field returns false without writing past the array.
    // With N = 5, "a,b,c,d,e,f" fails here, while "a,b,c,d" ends with count 4 and fails below.
    if (count == N) return false;
    fields[count++] = Trim(line.substr(0, comma));
    if (comma == std::string_view::npos) break;
    line.remove_prefix(comma + 1);
  }
  return count == N;
}

}  // namespace

const MarkerPosition& MarkerPositions::At(int id) const {
  if (!Has(id)) return kOrigin;
  return *positions_[static_cast<std::size_t>(id)];
}

// False both for IDs outside the built-in range and for in-range IDs that no table line set.
bool MarkerPositions::Has(int id) const {
  return IsBuiltinRealmling(id) && positions_[static_cast<std::size_t>(id)];
}

// An ID outside the range changes nothing, and a repeated ID keeps the position of its last line.
void MarkerPositions::Set(int id, const MarkerPosition& position) {
  if (IsBuiltinRealmling(id)) positions_[static_cast<std::size_t>(id)] = position;
}

MarkerPositions ParseMarkerPositions(std::string_view text) {
  MarkerPositions positions;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // When no newline remains, the whole rest is the last line, so a table without a final newline
    // still reads its last row.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    std::array<std::string_view, 5> fields;
    if (!SplitFields(line, fields)) continue;
    std::array<double, 5> numbers{};
    bool valid = true;
    // Stops at the first field that does not read as a number, and that line is then skipped.
    for (std::size_t i = 0; i < fields.size() && valid; ++i) {
      auto number = ReadNumber(fields[i]);
      valid = number.has_value();
      if (valid) numbers[i] = *number;
    }
    if (!valid || numbers[0] != RoundHalfEven(numbers[0])) continue;  // the header, or damage
    // The ID must be whole: 12.5 is skipped, while 12.0 passes the check and becomes 12.
    positions.Set(static_cast<int>(numbers[0]), {numbers[1], numbers[2], numbers[3], numbers[4]});
  }
  return positions;
}

// Returns the first region in MapIndex order whose last ID is not below `id`, which holds only
// because the ranges follow one another. An ID past the last region's range gives nothing.
std::optional<int> RegionOfBuiltIn(int id) {
  if (id < 1) return std::nullopt;
  for (int region = kAfrica; region <= kOceania; ++region) {
    if (id <= kMapIdRanges[static_cast<std::size_t>(region)].last) return region;
  }
  return std::nullopt;
}

// Keeps positions from 0 up to one pixel short of mapSize. For width 9000, 9500 becomes 8985, -30
// becomes 0 and 4000 stays.
double OnMap(double twips, int mapSize) {
  const double last = mapSize - kMapPixelTwips;
  if (!(twips > 0.0)) return 0.0;  // NaN too
  return twips > last ? last : twips;
}

std::vector<PlacedMarker> MarkersOnMap(const std::vector<MapMarker>& markers, int map,
                                       const MarkerPositions& positions) {
  std::vector<PlacedMarker> placed;
  // Output keeps input order, and a marker a map does not show is left out rather than placed at
  // 0, 0.
  for (const MapMarker& marker : markers) {
    PlacedMarker shown;
    shown.Owner = marker.Owner;
    shown.RealmlingID = marker.RealmlingID;
    if (marker.IsBuiltIn()) {
      const MarkerPosition& at = positions.At(marker.RealmlingID);
      if (map == kWorld) {
        shown.Left = at.WorldLeft;
        shown.Top = at.WorldTop;
      } else if (RegionOfBuiltIn(marker.RealmlingID) == map) {
        shown.Left = at.RegionLeft;
        shown.Top = at.RegionTop;
      } else {
        continue;
      }
      shown.ObjectName = "Country_img(" + std::to_string(marker.RealmlingID) + ")";
    } else {
      // A file marker shows only on the region map it names, never on the World map, and a map
      // index outside 0 up to kWorld is passed over.
      if (map == kWorld || marker.Map != map || map < 0 || map >= kWorld) continue;
      shown.BuiltIn = false;
      shown.Left = OnMap(marker.Left, kMapWidthTwips);
      shown.Top = OnMap(marker.Top, kMapHeightTwips);
      shown.PicturePath = marker.PicturePath;
      shown.ObjectName = std::string(kCustomMarkerPrefix[static_cast<std::size_t>(map)]) + "(" +
                         std::to_string(marker.Owner) + ")";
    }
    placed.push_back(std::move(shown));
  }
  return placed;
}

std::vector<PlacedMarker> BuiltInMarkersOf(int region, const MarkerPositions& positions) {
  if (region < kAfrica || region > kOceania) return {};
  std::vector<MapMarker> markers;
  const IdRange ids = kMapIdRanges[static_cast<std::size_t>(region)];
  for (int id = ids.first; id <= ids.last; ++id) {
    MapMarker marker;
    // Owner -1 ties the markers to nobody. Because `map` equals `region`, each ID in the range
    // gets its region position.
    marker.Owner = -1;
    marker.RealmlingID = id;
    markers.push_back(marker);
  }
  return MarkersOnMap(markers, region, positions);
}

// Compares owner, ID, map, picture and position field by field; positions compare as exact
// doubles, so a NaN position never matches, not even itself.
bool SameMarker(const MapMarker& a, const MapMarker& b) {
  return a.Owner == b.Owner && a.RealmlingID == b.RealmlingID && a.Map == b.Map &&
         a.PicturePath == b.PicturePath && a.Left == b.Left && a.Top == b.Top;
}

}  // namespace velmora
