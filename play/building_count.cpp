#include "play/building_count.h"

#include <ostream>

#include "common/numbers.h"

namespace velmora {

namespace {
constexpr int64_t kHundredthsPerPart = 100 / BuildingCount::kPartsPerBuilding;
static_assert(kHundredthsPerPart * BuildingCount::kPartsPerBuilding == 100);
// Far above any count a game reaches, far below where hundredths could overflow.
constexpr int64_t kMaxDigits = 15;
}  // namespace

std::optional<BuildingCount> BuildingCount::Parse(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  int64_t hundredths = 0;
  int digits = 0;
  int decimals = -1;  // none until the point
  for (char c : text) {
    if (c == '.' && decimals < 0) {
      decimals = 0;
      continue;
    }
    if (c < '0' || c > '9') return std::nullopt;
    if (decimals >= 2 || ++digits > kMaxDigits) return std::nullopt;
    hundredths = hundredths * 10 + (c - '0');
    if (decimals >= 0) ++decimals;
  }
  if (digits == 0) return std::nullopt;
  for (int d = decimals < 0 ? 0 : decimals; d < 2; ++d) hundredths *= 10;
  if (hundredths % kHundredthsPerPart != 0) return std::nullopt;
  int64_t parts = hundredths / kHundredthsPerPart;
  return FromParts(negative ? -parts : parts);
}

int64_t BuildingCount::Rounded() const { return RoundHalfEvenDiv(parts_, kPartsPerBuilding); }

std::string BuildingCount::Text() const {
  // Through hundredths: every twentieth is a decimal of at most two places.
  const int64_t hundredths = parts_ * kHundredthsPerPart;
  const uint64_t magnitude = hundredths < 0 ? uint64_t{0} - static_cast<uint64_t>(hundredths)
                                            : static_cast<uint64_t>(hundredths);
  std::string text = hundredths < 0 ? "-" : "";
  text += std::to_string(magnitude / 100);
  const uint64_t fraction = magnitude % 100;
  if (fraction != 0) {
    text += '.';
    text += static_cast<char>('0' + fraction / 10);
    if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
  }
  return text;
}

std::ostream& operator<<(std::ostream& out, BuildingCount count) { return out << count.Text(); }

}  // namespace velmora
