/*
 * Checks the number helpers: rounding halves to the even neighbour, reading plain decimal text
 * only, whole-number reads that round and refuse what their type cannot hold, and shortest decimal
 * formatting.
 */
#include "common/numbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmora {
namespace {

TEST(Numbers, RoundsHalvesToEven) {
  struct Case {
    double in;
    double out;
  } cases[] = {{2.5, 2},  {3.5, 4}, {-0.5, 0},    {-1.5, -2},   {-2.5, -2}, {0.4, 0},
               {-0.4, 0}, {1.6, 2}, {162.5, 162}, {337.5, 338}, {7, 7}};
  for (auto c : cases) EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
  // -0.5 rounds to zero, and that zero must carry no minus sign.
  EXPECT_FALSE(std::signbit(RoundHalfEven(-0.5)));
}

TEST(Numbers, ReadsDecimalTextOnly) {
  EXPECT_EQ(ReadNumber(" 12 "), 12.0);
  EXPECT_EQ(ReadNumber("-3.25"), -3.25);
  EXPECT_EQ(ReadNumber("+.5"), 0.5);
  for (const char* bad : {"", " ", "abc", "1e5", "12x", "--1", ".", "1.2.3", "0x10"}) {
    EXPECT_FALSE(ReadNumber(bad).has_value()) << bad;
  }
}

TEST(Numbers, WholeReadsRoundAndRefuseWhatDoesNotFit) {
  EXPECT_EQ(ReadInt16("2.5"), 2);
  EXPECT_EQ(ReadInt16("32767"), 32767);
  // 32767 is the largest 16-bit value, so 32768 is refused rather than wrapped.
  EXPECT_FALSE(ReadInt16("32768").has_value());
  EXPECT_EQ(ReadInt32("99999999999"), std::nullopt);
  EXPECT_EQ(Int32Or0("99999999999"), 0);
  EXPECT_EQ(Int16Or0("abc"), 0);
  // ToInt32 clamps 1e20 to INT32_MAX, while Int32Or0 gives 0 for a value that does not fit.
  EXPECT_EQ(ToInt32(1e20), INT32_MAX);
}

TEST(Numbers, FormatsTheShortestDecimal) {
  EXPECT_EQ(FormatNumber(2.5), "2.5");
  EXPECT_EQ(FormatNumber(162.5), "162.5");
  EXPECT_EQ(FormatNumber(-0.75), "-0.75");
  EXPECT_EQ(FormatNumber(1000000), "1000000");
  // Negative zero is written without its sign.
  EXPECT_EQ(FormatNumber(-0.0), "0");
}

}  // namespace
}  // namespace velmora
