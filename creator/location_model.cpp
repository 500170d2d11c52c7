#include "creator/location_model.h"

#include <algorithm>
#include <charconv>

#include "common/numbers.h"
#include "creator/creator_model.h"

namespace velmora {

namespace {

// The boxes only ever hold what the picker put there, but a position far off the map must not
// turn into a number the marker's place cannot hold.
float PositionOf(const std::string& text) {
  return static_cast<float>(std::clamp(NumberOr0(text), -1.0e6, 1.0e6));
}

}  // namespace

std::string TwipsText(float twips) {
  if (twips == 0.0f) return "0";  // no "-0"
  char buffer[64];
  auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, twips, std::chars_format::fixed);
  if (error != std::errc()) return "0";
  return std::string(buffer, end);
}

LocationModel::LocationModel(CreatorModel& creator) : creator_(creator) {}

void LocationModel::Load() {
  markerFile = creator_.transparentFile;
  mapIndex = std::clamp(creator_.mapSelected, 0, kRegionChoices - 1);
  xAxis = creator_.locationX;
  yAxis = creator_.locationY;
  markerLeft = PositionOf(xAxis);
  markerTop = PositionOf(yAxis);
}

void LocationModel::MovePointer(float xTwips, float yTwips) {
  pointerX_ = std::clamp(xTwips, -1.0e6f, 1.0e6f);
  pointerY_ = std::clamp(yTwips, -1.0e6f, 1.0e6f);
}

// The marker's top-left corner goes to the point clicked, not its centre.
void LocationModel::ClickMap() {
  markerLeft = pointerX_;
  markerTop = pointerY_;
  xAxis = TwipsText(pointerX_);
  yAxis = TwipsText(pointerY_);
}

void LocationModel::ClickSetLocation() {
  creator_.locationX = xAxis;
  creator_.locationY = yAxis;
  closed = true;
}

void LocationModel::ClickBack() { closed = true; }

}  // namespace velmora
