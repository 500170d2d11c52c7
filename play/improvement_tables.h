#pragma once
// Improvements 7 to 9: the two of the player's region and the one of its religion. The game
// start deals them out and the Improvements tab shows their pictures, so they live with the
// game's other improvement data.
#include "play/gameplay_state.h"

namespace velmora {

// Names and costs of improvements 7 to 9 by region index (MapIndex 0 to 5) and religion index
// (ReligionCode 0 to 6); an index out of range gives the first region's or religion's.
Improvement RegionImprovement1(int regionIndex);
Improvement RegionImprovement2(int regionIndex);
Improvement ReligionImprovement(int religionIndex);

}  // namespace velmora
