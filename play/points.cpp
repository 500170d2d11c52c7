/*
 * Turns the player's six attributes into a whole score and a progress percent out of 600, then
 * picks the colours and bold marks for the points label and the attribute captions. ShowPoints
 * builds the whole label from one points value. The caption marks are written into an array kept
 * between calls, so a caption without a mark keeps its earlier look.
 */
#include "play/points.h"

#include "common/numbers.h"

namespace velmora {

// Sums the six attribute indexes kTechnology to kHappiness in the order they are numbered, then
// rounds once. Halves go to the even number, so a sum of 300.5 gives 300.
int32_t ComputePoints(const GameplayState& state) {
  double sum = 0;
  for (int index = kTechnology; index <= kHappiness; ++index) sum += state.Resource(index);
  return ToInt32(RoundHalfEven(sum));
}

int32_t ProgressPercent(int32_t points) {
  // points x 100 / 600 = points / 6, rounded halves to even without leaving whole numbers.
  int64_t num = points;
  // Floor division, so negatives round down too: -3 gives low -1 and a rest of 3.
  int64_t low = num >= 0 ? num / 6 : -((-num + 5) / 6);
  int64_t twiceRest = 2 * (num - low * 6);
  // Twice the rest against 6 finds a half: 9 gives low 1 and twiceRest 6, and odd 1 goes up to 2;
  // 3 stays at 0.
  if (twiceRest > 6 || (twiceRest == 6 && low % 2 != 0)) ++low;
  return static_cast<int32_t>(low);
}

std::string PointsLabelText(int32_t points) {
  return std::to_string(points) + " (" + std::to_string(ProgressPercent(points)) +
         "% of Realmling Progress)";
}

DisplayColour PointsLabelColour(int32_t percent) {
  if (percent <= 34) return DisplayColour::Rgb(255, 0, 0);
  if (percent <= 64) return DisplayColour::Rgb(192, 64, 0);
  return DisplayColour::Rgb(0, 128, 0);
}

PointsDisplay ShowPoints(int32_t points) {
  PointsDisplay display;
  display.Points = points;
  display.Percent = ProgressPercent(points);
  display.Text = PointsLabelText(points);
  display.Colour = PointsLabelColour(display.Percent);
  return display;
}

std::optional<TextLook> AttributeMark(const GameplayState& state, int index) {
  const double value = state.Resource(index);
  if (value == 100.0) return TextLook{DisplayColour::Rgb(0, 192, 0), true};
  // Above 100 nothing is returned, so ShowAttributeMarks leaves that caption's previous look in
  // place.
  if (value > 100.0) return std::nullopt;
  const StatusState* status = state.StatusOf(index);
  if (status != nullptr && !status->IsNormal()) return TextLook{kConditionRed, true};
  return TextLook{DisplayColour::SystemText(), false};
}

void ShowAttributeMarks(const GameplayState& state, AttributeMarks& marks) {
  for (int index = kTechnology; index <= kHappiness; ++index) {
    if (auto mark = AttributeMark(state, index)) {
      marks[static_cast<std::size_t>(index - kTechnology)] = *mark;
    }
  }
}

TextLook StatusLook(const StatusState& status) {
  if (status.IsNormal()) return TextLook{DisplayColour::SystemText(), false};
  return TextLook{kConditionRed, true};
}

}  // namespace velmora
