/*
 * Rounds and prints a count held in twentieths. Rounded divides the parts by twenty, a half going
 * to the even neighbour. Text scales the parts to hundredths, then writes the sign, the whole part
 * and at most two decimals.
 */
#include "play/building_count.h"

#include "common/numbers.h"

namespace velmora {

namespace {
constexpr int64_t kHundredthsPerPart = 100 / BuildingCount::kPartsPerBuilding;
static_assert(kHundredthsPerPart * BuildingCount::kPartsPerBuilding == 100);
}  // namespace

int64_t BuildingCount::Rounded() const { return RoundHalfEvenDiv(parts_, kPartsPerBuilding); }

std::string BuildingCount::Text() const {
  // Through hundredths: every twentieth is a decimal of at most two places.
  const int64_t hundredths = parts_ * kHundredthsPerPart;
  // Negating in unsigned arithmetic keeps the most negative value defined. For example -81 parts
  // become -405 hundredths, magnitude 405, whole part 4, fraction 5, printed "-4.05".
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

}  // namespace velmora
