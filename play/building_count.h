#pragma once
// How many buildings of one kind a realmling has. Not always a whole number: the game start
// derives the factories, laboratories and universities from the realmling's attributes
// (multiples of 0.05, sometimes below 0), and Build and Sell add or take exactly one. The count
// is kept as a whole number of twentieths, so every rounding, every derived attribute and every
// shown count is exact: 0.1 stays "0.1" after a Build and a Sell, and 0.5 rounds to 0.
#include <compare>
#include <concepts>
#include <cstdint>
#include <string>

namespace velmora {

class BuildingCount {
 public:
  // The count is Parts() / kPartsPerBuilding exactly.
  static constexpr int64_t kPartsPerBuilding = 20;

  constexpr BuildingCount() = default;
  // A whole number of buildings.
  template <std::integral T>
  constexpr BuildingCount(T whole) : parts_(static_cast<int64_t>(whole) * kPartsPerBuilding) {}
  // Binary fractions are what this type exists to keep out.
  template <std::floating_point T>
  BuildingCount(T) = delete;

  static constexpr BuildingCount FromParts(int64_t parts) {
    BuildingCount count;
    count.parts_ = parts;
    return count;
  }
  // n / 20 of a building: the finest step the game start gives.
  static constexpr BuildingCount Twentieths(int64_t n) {
    static_assert(kPartsPerBuilding % 20 == 0);
    return FromParts(n * (kPartsPerBuilding / 20));
  }
  constexpr int64_t Parts() const { return parts_; }
  // The nearest whole number, a half going to the even neighbour (2.5 -> 2, -0.5 -> 0).
  int64_t Rounded() const;
  // The decimal it is, shortest form: "0.1", "2.35", "-4.05", "3", "0".
  std::string Text() const;

  constexpr BuildingCount& operator+=(BuildingCount other) {
    parts_ += other.parts_;
    return *this;
  }
  constexpr BuildingCount& operator-=(BuildingCount other) {
    parts_ -= other.parts_;
    return *this;
  }
  friend constexpr bool operator==(BuildingCount, BuildingCount) = default;
  friend constexpr auto operator<=>(BuildingCount, BuildingCount) = default;

 private:
  int64_t parts_ = 0;
};

}  // namespace velmora
