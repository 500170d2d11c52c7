#pragma once
// The location picker: the player places the realmling's marker on its region map. Positions
// are twips from the map's top-left corner; the map is 9000 by 6600 twips (600 by 440 pixels).
#include <string>
#include <string_view>

#include "play/map_positions.h"

namespace velmora {

class CreatorModel;

inline constexpr std::string_view kLocationCaption = "Set custom realmling location";
inline constexpr int kRegionMapWidthTwips = 9000;
inline constexpr int kRegionMapHeightTwips = 6600;

class LocationModel {
 public:
  explicit LocationModel(CreatorModel& creator);

  // Takes the creator's marker picture, its position boxes and its chosen region.
  void Load();
  // The pointer over the map, in twips from its top-left corner.
  void MovePointer(float xTwips, float yTwips);
  void ClickMap();
  // Hands the shown position to the creator's location boxes and closes.
  void ClickSetLocation();
  // Closes; the creator's boxes keep their values.
  void ClickBack();

  int mapIndex = 0;         // the region map shown, MapIndex 0 to 5
  std::string markerFile;   // the creator's chosen picture; empty for its placeholder
  float markerLeft = 0.0f;  // Realmling_img, twips
  float markerTop = 0.0f;
  std::string xAxis = "0";  // X_Axis
  std::string yAxis = "0";  // Y_Axis
  bool closed = false;

 private:
  CreatorModel& creator_;
  float pointerX_ = 0.0f;
  float pointerY_ = 0.0f;
};

// The text of a position in twips: "4500", "4507.5".
std::string TwipsText(float twips);

}  // namespace velmora
