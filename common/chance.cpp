/*
 * Supplies the game's random whole numbers. Each RandomBetween call reseeds the generator from the
 * time of day, then draws one fraction and scales it between the bounds. The generator keeps its
 * state between calls, so draws made within one clock value continue one sequence rather than
 * repeating it.
 */
#include "common/chance.h"

#include <chrono>
#include <cstring>
#include <ctime>
#include <stdexcept>

#include "common/numbers.h"

namespace velmora {

void ClockSeededGenerator::Reseed(double secondsSinceMidnight) {
  // Without this, two draws in the same clock value would restart from the same seed and return
  // the same number.
  if (seeded_ && secondsSinceMidnight == lastSeed_) return;  // same tick: keep the sequence
  seeded_ = true;
  lastSeed_ = secondsSinceMidnight;
  uint64_t bits = 0;
  static_assert(sizeof bits == sizeof secondsSinceMidnight);
  std::memcpy(&bits, &secondsSinceMidnight, sizeof bits);
  // splitmix64 of the time value gives a well-mixed, never-zero state
  uint64_t z = bits + 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  state_ = z == 0 ? 0x9E3779B97F4A7C15ull : z;
}

float ClockSeededGenerator::Next() {
  // xorshift64*
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  uint64_t value = state_ * 0x2545F4914F6CDD1Dull;
  // The top 24 bits over 2^24 give at most 16777215/16777216, which a float holds exactly, so the
  // result stays below 1.
  uint32_t fraction = static_cast<uint32_t>(value >> 40);  // 24 bits
  return static_cast<float>(fraction) / 16777216.0f;
}

ClockChance::ClockChance(std::unique_ptr<UnitGenerator> generator, Clock clock)
    : generator_(std::move(generator)), clock_(std::move(clock)) {}

ClockChance::ClockChance()
    : ClockChance(std::make_unique<ClockSeededGenerator>(), &SecondsSinceMidnight) {}

int32_t DrawBetween(float r, int32_t a, int32_t b) {
  int64_t difference = static_cast<int64_t>(a) - static_cast<int64_t>(b);
  if (difference > INT32_MAX || difference < INT32_MIN) {
    throw std::overflow_error("RandomBetween: bounds too far apart");
  }
  // For a=3, b=1 and r=0.25, x = 0.25*2+1 = 1.5, which half-to-even rounding makes 2.
  double x = static_cast<double>(r) * static_cast<double>(difference) + static_cast<double>(b);
  return static_cast<int32_t>(RoundHalfEven(x));
}

int32_t ClockChance::RandomBetween(int32_t a, int32_t b) {
  generator_->Reseed(clock_());
  return DrawBetween(generator_->Next(), a, b);
}

double SecondsSinceMidnight() {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  auto fraction = duration_cast<microseconds>(now.time_since_epoch()).count() % 1000000;
  // At 13:02:05.25 this gives 46800+120+5+0.25 = 46925.25.
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction / 1e6;
}

}  // namespace velmora
