#pragma once
// How the game window dresses a text: its colour and weight, chosen by the rules and painted by
// the views. Toolkit-free, so the rules can say "bold red" without knowing Qt.
#include <array>
#include <cstdint>

#include "common/codes.h"

namespace velmora {

struct DisplayColour {
  bool System = true;  // the system's button-text colour (or plain white for a background)
  uint8_t Red = 0;
  uint8_t Green = 0;
  uint8_t Blue = 0;

  static constexpr DisplayColour Rgb(uint8_t red, uint8_t green, uint8_t blue) {
    return DisplayColour{false, red, green, blue};
  }
  static constexpr DisplayColour SystemText() { return DisplayColour{}; }
  bool operator==(const DisplayColour&) const = default;
};

struct TextLook {
  DisplayColour Colour;
  bool Bold = false;
  bool operator==(const TextLook&) const = default;
};

inline constexpr DisplayColour kConditionRed = DisplayColour::Rgb(255, 0, 0);

// Each resource box has its own background; the improvements borrow them for their amounts.
inline constexpr std::array<DisplayColour, kResourceCount> kResourceBackColours = {
    DisplayColour::Rgb(224, 224, 224), DisplayColour::Rgb(224, 224, 224),
    DisplayColour::Rgb(224, 224, 224), DisplayColour::Rgb(224, 224, 224),
    DisplayColour::Rgb(255, 128, 0),   DisplayColour::Rgb(255, 224, 192),
    DisplayColour::Rgb(192, 255, 255), DisplayColour::Rgb(255, 192, 192),
    DisplayColour::Rgb(255, 192, 255), DisplayColour::Rgb(255, 255, 192)};

}  // namespace velmora
