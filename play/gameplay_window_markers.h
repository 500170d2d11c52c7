#pragma once
// The realmlings' markers as the game window's map draws them: the positions of the built-in
// ones, their pictures and their place and size. The location picker draws the built-in markers
// of its region map with the same helpers, so that a player places a new realmling beside the
// others exactly as the game will show them.
#include <QLabel>
#include <string>

#include "play/map_positions.h"
#include "ui/pictures.h"

namespace velmora {

// A marker is 33 by 33 pixels (495 twips).
inline constexpr int kMarkerPixels = 33;

// The positions of the program's markers table, read once; without it every built-in marker
// stands in the map's corner.
const MarkerPositions& BuiltInMarkerPositions();

// A realmling's marker: its own picture, or a round pin, gold for the player (owner 0), red for
// an opponent, grey for none (owner below 0).
pictures::Picture MarkerPicture(int owner, int id, const std::string& path);

// Puts the marker's picture in `label` and the label at the marker's place over its map.
void PlaceMarker(QLabel* label, const PlacedMarker& placed);

}  // namespace velmora
