#pragma once
// Building counts written in tests as the decimals they are: Count("0.25").
#include <iosfwd>
#include <optional>
#include <string_view>

#include "play/building_count.h"

namespace velmora {

// Shows a count in a failed expectation as its decimal.
std::ostream& operator<<(std::ostream& out, BuildingCount count);

namespace testing {

// Decimal text with at most two decimals that lands on a twentieth ("0.25", "-4.05", "3");
// nothing for anything else.
std::optional<BuildingCount> ParseBuildingCount(std::string_view text);

// The count that `text` is; throws for text that is no count, so a slip in a test's table shows.
BuildingCount Count(std::string_view text);

}  // namespace testing
}  // namespace velmora
