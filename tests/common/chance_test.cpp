/*
 * Tests the chance code: DrawBetween turns a fraction r into an integer between two bounds,
 * ClockChance reseeds its generator from a clock before each RandomBetween draw, and
 * ClockSeededGenerator yields the fractions. The scripted generator and injected clock make
 * reseeding observable, while the statistical tests use the real generator.
 */
#include "common/chance.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include "support/scripted_chance.h"

namespace velmora {
namespace {

// The cases fit x = b + r*(a - b), rounded half to even; for example r = 0.5, a = -3, b = 4 gives
// 4 - 3.5 = 0.5, which rounds to 0.
TEST(RandomBetween, DrawFollowsTheFormulaAndRoundsHalvesToEven) {
  struct Case {
    float r;
    int32_t a;
    int32_t b;
    int32_t expected;
  } cases[] = {
      {0.5f, 0, 3, 2},   // x = 1.5 -> 2
      {0.5f, 1, 0, 0},   // x = 0.5 -> 0
      {0.0f, 7, 2, 2},   // r = 0 gives b
      {0.3f, 5, 5, 5},   //
      {0.99f, 0, 0, 0},  //
      {0.25f, 2, 1, 1},  // x = 1.25
      {0.75f, 1, 2, 1},  // x = 1.25 -> 1
      {0.5f, -3, 4, 0},  // x = 0.5 -> 0
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DrawBetween(c.r, c.a, c.b), c.expected) << c.r << " " << c.a << " " << c.b;
  }
}

// The scripted generator records every reseed value, so the two calls must show both clock
// readings in order.
TEST(RandomBetween, ReseedsFromTheClockOnEveryCall) {
  auto generator = std::make_unique<testing::ScriptedGenerator>(std::vector<float>{0.1f});
  auto* raw = generator.get();
  double now = 100.25;
  ClockChance chance(std::move(generator), [&now] { return now; });
  chance.RandomBetween(1, 6);
  now = 100.5;
  chance.RandomBetween(1, 6);
  EXPECT_EQ(raw->reseeds, (std::vector<double>{100.25, 100.5}));
}

// Rounding gives each end value only half an interval, so for 0..35 each inner value comes out
// about 1/35 of the time and 0 or 35 about 1/70.
TEST(RandomBetween, BoundsComeOutHalfAsOftenEitherOrder) {
  ClockChance chance;
  for (auto [a, b] : {std::pair{1, 2}, std::pair{2, 1}}) {
    std::map<int, int> counts;
    for (int i = 0; i < 20000; ++i) counts[chance.RandomBetween(a, b)]++;
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_NEAR(counts[1] / 20000.0, 0.5, 0.03);
  }
  std::map<int, int> counts;
  const int draws = 140000;
  for (int i = 0; i < draws; ++i) counts[chance.RandomBetween(0, 35)]++;
  EXPECT_EQ(counts.begin()->first, 0);
  EXPECT_EQ(counts.rbegin()->first, 35);
  double middle = counts[17] / static_cast<double>(draws);
  EXPECT_NEAR(middle, 1.0 / 35, 0.004);
  EXPECT_NEAR(counts[0] / static_cast<double>(draws), middle / 2, 0.003);
  EXPECT_NEAR(counts[35] / static_cast<double>(draws), middle / 2, 0.003);
}

// With a frozen clock, a reseed that restarted the sequence would repeat one value; more than 500
// distinct values rules that out.
TEST(RandomBetween, SameTickReseedsContinueTheSequence) {
  ClockChance chance(std::make_unique<ClockSeededGenerator>(), [] { return 4242.5; });
  std::set<int> values;
  for (int i = 0; i < 1000; ++i) values.insert(chance.RandomBetween(1, 1000));
  EXPECT_GT(values.size(), 500u);
}

TEST(RandomBetween, GeneratorYieldsTwentyFourBitFractionsBelowOne) {
  ClockSeededGenerator generator;
  generator.Reseed(1.0);
  for (int i = 0; i < 100000; ++i) {
    float r = generator.Next();
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
    // Multiplying by 2^24 must give a whole number, so no fraction uses more than 24 bits.
    ASSERT_EQ(r * 16777216.0f, static_cast<float>(static_cast<uint32_t>(r * 16777216.0f)));
  }
}

TEST(RandomBetween, BoundsTooFarApartAreAnError) {
  // The span from INT32_MAX down to -2 does not fit in int32_t.
  EXPECT_THROW(DrawBetween(0.5f, INT32_MAX, -2), std::overflow_error);
}

}  // namespace
}  // namespace velmora
