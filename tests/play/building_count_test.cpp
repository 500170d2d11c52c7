/*
 * Checks BuildingCount, which holds a number of buildings as whole twentieths. It covers reading a
 * count from text, rounding it to a whole number, showing it as a decimal, and stepping it by one
 * without drift.
 */
#include "play/building_count.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/building_counts.h"

namespace velmora {
namespace {

// Each case gives text, its exact twentieths (2.35 × 20 = 47), the rounded value and the text
// shown back. Halves round to the even neighbour, so 1.5 and 2.5 both give 2 and -2.5 gives -2,
// while 0.55 (11 twentieths) gives 1. Shown text drops spaces, a plus sign, trailing zeros and the
// sign of zero.
TEST(BuildingCount, ReadsRoundsAndShowsTheDecimalItIs) {
  struct Case {
    const char* text;
    int64_t twentieths;
    int64_t rounded;
    const char* shown;
  };
  const Case cases[] = {
      {"0", 0, 0, "0"},         {"3", 60, 3, "3"},           {"0.1", 2, 0, "0.1"},
      {"2.35", 47, 2, "2.35"},  {"-4.05", -81, -4, "-4.05"}, {"0.5", 10, 0, "0.5"},
      {"1.5", 30, 2, "1.5"},    {"2.5", 50, 2, "2.5"},       {"3.5", 70, 4, "3.5"},
      {"-0.5", -10, 0, "-0.5"}, {"-1.5", -30, -2, "-1.5"},   {"-2.5", -50, -2, "-2.5"},
      {"0.55", 11, 1, "0.55"},  {"-0.45", -9, 0, "-0.45"},   {"10.50", 210, 10, "10.5"},
      {" +7 ", 140, 7, "7"},    {"-0", 0, 0, "0"},           {".25", 5, 0, "0.25"},
      {"12.", 240, 12, "12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::optional<BuildingCount> count = testing::ParseBuildingCount(c.text);
    ASSERT_TRUE(count.has_value());
    EXPECT_EQ(*count, BuildingCount::Twentieths(c.twentieths));
    EXPECT_EQ(count->Rounded(), c.rounded);
    EXPECT_EQ(count->Text(), c.shown);
  }
}

// Empty or sign-only text, amounts finer than a twentieth such as 0.01 or 0.07, exponents, grouped
// digits and a sixteen-digit number all parse to no value.
TEST(BuildingCount, TextThatIsNoTwentiethIsNoCount) {
  for (const char* text : {"", " ", "-", ".", "0.01", "0.125", "0.07", "1e2", "abc", "1.2.3", "--1",
                           "1 000", "1234567890123456"}) {
    EXPECT_FALSE(testing::ParseBuildingCount(text).has_value()) << text;
  }
}

// Each whole step adds or takes exactly 20 twentieths, so the count goes 2 → 22 → 2 → -18 → 2 and
// the last value compares equal to the first.
TEST(BuildingCount, BuildAndSellStepByExactlyOne) {
  // 0.1 in binary drifts to 0.09999999999999998 and 0.10000000000000009 on the way.
  BuildingCount count = BuildingCount::Twentieths(2);
  count += 1;
  EXPECT_EQ(count.Text(), "1.1");
  count -= 1;
  EXPECT_EQ(count.Text(), "0.1");
  count -= 1;
  EXPECT_EQ(count.Text(), "-0.9");
  EXPECT_LT(count, BuildingCount(0));
  count += 1;
  EXPECT_EQ(count, BuildingCount::Twentieths(2));
  EXPECT_GT(count, BuildingCount(0));
}

}  // namespace
}  // namespace velmora
