#pragma once
// The player's points under the resources, and the marks on the six attribute captions.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "play/display.h"
#include "play/gameplay_state.h"

namespace velmora {

// The most points a realmling holds: six attributes of at most 100 each.
inline constexpr int32_t kMaxRealmlingPoints = 600;

// Technology + Industry + Culture + Health + Ecology + Happiness, as a whole number.
int32_t ComputePoints(const GameplayState& state);
// Points x 100 / 600, rounded halves to even.
int32_t ProgressPercent(int32_t points);
// "300 (50% of Realmling Progress)".
std::string PointsLabelText(int32_t points);
// Red up to 34 %, dark orange from 35 to 64 %, green from 65 %.
DisplayColour PointsLabelColour(int32_t percent);

struct PointsDisplay {
  int32_t Points = 0;
  int32_t Percent = 0;
  std::string Text;
  DisplayColour Colour = DisplayColour::SystemText();
};
PointsDisplay ShowPoints(int32_t points);

// The look of the caption of attribute `index` (kTechnology to kHappiness): green and bold at
// exactly 100, red and bold under a status condition, plain otherwise; nothing above 100,
// where the caption keeps its look.
std::optional<TextLook> AttributeMark(const GameplayState& state, int index);

// The marks of Label1(4) to Label1(9) applied over what they showed before.
using AttributeMarks = std::array<TextLook, 6>;
void ShowAttributeMarks(const GameplayState& state, AttributeMarks& marks);

// A status label: its condition, bold red while it is not "Normal".
TextLook StatusLook(const StatusState& status);

}  // namespace velmora
