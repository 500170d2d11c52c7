#include "play/political_systems.h"

namespace velmora {

std::array<PoliticalMark, kPoliticalSystemCount> PoliticalMarks(const GameplayState& state) {
  std::array<PoliticalMark, kPoliticalSystemCount> marks{};
  for (int i = 0; i < kPoliticalSystemCount; ++i) {
    PoliticalMark& mark = marks[static_cast<std::size_t>(i)];
    const std::string_view name = kPoliticalSystemNames[static_cast<std::size_t>(i)];
    mark.Caption.assign(name.data(), name.size());
    if (state.PoliticalSystem == i) {
      static constexpr std::string_view kCurrent = " (current)";
      mark.Caption.append(kCurrent.data(), kCurrent.size());
      mark.Colour = kCurrentCardColour;
      mark.BorderWidth = 3;
      mark.Enabled = false;
      mark.Tag = "1";
    }
  }
  return marks;
}

}  // namespace velmora
