#include "ui/twips.h"

#include <gtest/gtest.h>

#include <climits>

namespace velmora {
namespace {

// Positions come from players' files: any int converts without overflow.
TEST(Twips, EveryIntConvertsToPixels) {
  struct Case {
    int twips;
    int pixels;
  } cases[] = {
      {0, 0},
      {7, 0},
      {8, 1},
      {15, 1},
      {495, 33},
      {9000, 600},
      {INT_MAX, 143165576},
      {INT_MAX - 6, 143165576},
      {INT_MIN, -143165576},
  };
  for (const Case& c : cases) EXPECT_EQ(Px(c.twips), c.pixels) << c.twips;
  static_assert(Px(2147483641) == 143165576);
}

}  // namespace
}  // namespace velmora
