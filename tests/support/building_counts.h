#pragma once
// Building counts written in tests as the decimals they are: Count("0.25").
#include <stdexcept>
#include <string>
#include <string_view>

#include "play/building_count.h"

namespace velmora::testing {

inline BuildingCount Count(std::string_view text) {
  auto count = BuildingCount::Parse(text);
  if (!count) throw std::invalid_argument("not a building count: " + std::string(text));
  return *count;
}

}  // namespace velmora::testing
