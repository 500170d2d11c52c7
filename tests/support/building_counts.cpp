/*
 * Parses decimal text into whole hundredths, then into the parts a BuildingCount is made from.
 * Count throws on text that does not parse, and operator<< prints a count through Text.
 */
#include "support/building_counts.h"

#include <ostream>
#include <stdexcept>
#include <string>

namespace velmora {

std::ostream& operator<<(std::ostream& out, BuildingCount count) { return out << count.Text(); }

namespace testing {

namespace {
// The static_assert below makes every part a whole number of hundredths, so the division here
// loses nothing.
constexpr int64_t kHundredthsPerPart = 100 / BuildingCount::kPartsPerBuilding;
static_assert(kHundredthsPerPart * BuildingCount::kPartsPerBuilding == 100);
// Far above any count a test writes, far below where hundredths could overflow.
constexpr int kMaxDigits = 15;
}  // namespace

std::optional<BuildingCount> ParseBuildingCount(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  int64_t hundredths = 0;
  int digits = 0;
  // Lone signs and points ("-", ".") reach the `digits == 0` check and yield nothing; a second
  // point fails the digit test.
  int decimals = -1;  // none until the point
  for (char c : text) {
    if (c == '.' && decimals < 0) {
      decimals = 0;
      continue;
    }
    if (c < '0' || c > '9') return std::nullopt;
    // Digits on both sides of the point count toward the limit; a third decimal rejects the text.
    if (decimals >= 2 || ++digits > kMaxDigits) return std::nullopt;
    hundredths = hundredths * 10 + (c - '0');
    if (decimals >= 0) ++decimals;
  }
  if (digits == 0) return std::nullopt;
  // Pads to exactly two decimals: "3" becomes 300, "0.2" becomes 20 and "0.25" stays 25.
  for (int d = decimals < 0 ? 0 : decimals; d < 2; ++d) hundredths *= 10;
  // With 20 parts per building there are 5 hundredths per part: "0.25" is 25 hundredths, or 5
  // parts, while "0.26" is rejected.
  if (hundredths % kHundredthsPerPart != 0) return std::nullopt;
  const int64_t parts = hundredths / kHundredthsPerPart;
  return BuildingCount::FromParts(negative ? -parts : parts);
}

BuildingCount Count(std::string_view text) {
  auto count = ParseBuildingCount(text);
  if (!count) throw std::invalid_argument("not a building count: " + std::string(text));
  return *count;
}

}  // namespace testing
}  // namespace velmora
