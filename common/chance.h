#pragma once
// The only source of chance in the game. Every random choice is one RandomBetween call.
#include <cstdint>
#include <functional>
#include <memory>

namespace velmora {

// Where draws come from: a generator of uniform single-precision numbers in [0, 1).
class UnitGenerator {
 public:
  virtual ~UnitGenerator() = default;
  // Reseed from a time of day; the same value as the last reseed continues the sequence.
  virtual void Reseed(double secondsSinceMidnight) = 0;
  virtual float Next() = 0;
};

// The game's generator: xorshift-style, 24-bit fractions, reseeded from the clock.
class ClockSeededGenerator final : public UnitGenerator {
 public:
  void Reseed(double secondsSinceMidnight) override;
  float Next() override;

 private:
  bool seeded_ = false;
  double lastSeed_ = 0.0;
  uint64_t state_ = 0x9E3779B97F4A7C15ull;
};

class Chance {
 public:
  virtual ~Chance() = default;
  // A whole number between a and b, both included, bounds in either order; the two bounds
  // come out half as often as each number between them.
  virtual int32_t RandomBetween(int32_t a, int32_t b) = 0;
};

// The game's chance: reseeds `generator` from `clock` on every call, then draws once.
class ClockChance final : public Chance {
 public:
  using Clock = std::function<double()>;  // seconds since midnight with its fraction
  ClockChance(std::unique_ptr<UnitGenerator> generator, Clock clock);
  // The program's chance: the game's generator and the system clock.
  ClockChance();

  int32_t RandomBetween(int32_t a, int32_t b) override;

 private:
  std::unique_ptr<UnitGenerator> generator_;
  Clock clock_;
};

// The draw itself, for a given r in [0, 1): x = r * (a - b) + b, rounded half to even.
int32_t DrawBetween(float r, int32_t a, int32_t b);

// Seconds since midnight, local time, with its fraction.
double SecondsSinceMidnight();

}  // namespace velmora
