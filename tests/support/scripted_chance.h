#pragma once
// Chance for tests: answers RandomBetween from a queue of results, then from a fallback rule once
// the queue is empty. A queued result outside the bounds asked for fails the test: the game could
// never draw it, so the test would be proving something about a game that cannot happen.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

#include "common/chance.h"

namespace velmora::testing {

class ScriptedChance : public Chance {
 public:
  enum class Fallback { Low, High, Middle };
  explicit ScriptedChance(std::deque<int32_t> results = {}, Fallback fallback = Fallback::Low)
      : results_(std::move(results)), fallback_(fallback) {}

  int32_t RandomBetween(int32_t a, int32_t b) override {
    int32_t low = std::min(a, b);
    int32_t high = std::max(a, b);
    calls.emplace_back(a, b);
    if (!results_.empty()) {
      int32_t value = results_.front();
      results_.pop_front();
      if (value < low || value > high) {
        ADD_FAILURE() << "scripted draw " << value << " asked for between " << a << " and " << b;
        value = std::clamp(value, low, high);  // the test has failed; let it end soon
      }
      return value;
    }
    switch (fallback_) {
      case Fallback::High:
        return high;
      case Fallback::Middle:
        return low + (high - low) / 2;
      case Fallback::Low:
      default:
        return low;
    }
  }
  void Push(int32_t value) { results_.push_back(value); }

  std::vector<std::pair<int32_t, int32_t>> calls;

 private:
  std::deque<int32_t> results_;
  Fallback fallback_;
};

// A generator that yields a fixed sequence of draws, for testing the algorithm itself.
class ScriptedGenerator : public UnitGenerator {
 public:
  explicit ScriptedGenerator(std::vector<float> draws) : draws_(std::move(draws)) {}
  void Reseed(double seconds) override { reseeds.push_back(seconds); }
  float Next() override { return draws_.empty() ? 0.0f : draws_[next_++ % draws_.size()]; }
  std::vector<double> reseeds;

 private:
  std::vector<float> draws_;
  std::size_t next_ = 0;
};

}  // namespace velmora::testing
