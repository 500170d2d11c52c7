#pragma once
// Layouts are drawn in twips, 15 to a pixel at the standard density.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <algorithm>
#include <cmath>

namespace velmora {

inline constexpr int kTwipsPerPixel = 15;

// Rounded to the nearest pixel. Worked in 64 bits: a twip count near the end of the int range
// (a position read from a player's file) must not overflow on the way.
constexpr int Px(int twips) {
  return static_cast<int>((static_cast<long long>(twips) + kTwipsPerPixel / 2) / kTwipsPerPixel);
}
inline QRect TwipRect(int left, int top, int width, int height) {
  return QRect(Px(left), Px(top), Px(width), Px(height));
}
inline QSize TwipSize(int width, int height) { return QSize(Px(width), Px(height)); }
inline QPoint TwipPoint(int left, int top) { return QPoint(Px(left), Px(top)); }

// A place in twips that may carry a fraction or come from a player's file: to the nearest twip,
// then to logical pixels as above. Far-off places stop well inside what a widget can stand at.
inline int PxOfTwips(double twips) {
  const double bounded = std::isfinite(twips) ? std::clamp(twips, -1.0e8, 1.0e8) : 0.0;
  return Px(static_cast<int>(std::lround(bounded)));
}
// A pointer position in logical pixels to twips: the whole pixel it falls in, so that a click
// gives the same twips on a screen of any density.
inline int TwipsOfPointer(double logicalPixels) {
  const double bounded =
      std::isfinite(logicalPixels) ? std::clamp(logicalPixels, -1.0e6, 1.0e6) : 0.0;
  return static_cast<int>(std::floor(bounded)) * kTwipsPerPixel;
}

// A colour written as &H00BBGGRR&.
inline constexpr unsigned BgrRed(unsigned bgr) { return bgr & 0xFF; }
inline constexpr unsigned BgrGreen(unsigned bgr) { return (bgr >> 8) & 0xFF; }
inline constexpr unsigned BgrBlue(unsigned bgr) { return (bgr >> 16) & 0xFF; }

}  // namespace velmora
