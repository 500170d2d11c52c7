/*
 * Reads and writes the decimal numbers of the key files and the catalogue, and does the game's
 * whole-number arithmetic. ReadNumber is the only parser: the whole-number readers round its
 * result half to even and reject it when it falls outside their type, and the "Or0" forms turn a
 * rejection into zero. The division helpers work on exact integers, with RoundHalfEvenDiv built on
 * FloorDiv.
 */
#include "common/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace velmora {

double RoundHalfEven(double value) {
  // Infinities and NaN come back unchanged, so ToInt32 and ReadWhole deal with them after
  // rounding.
  if (!std::isfinite(value)) return value;
  double floor = std::floor(value);
  double diff = value - floor;
  if (diff > 0.5) return floor + 1.0;
  if (diff < 0.5) return floor == 0.0 ? 0.0 : floor;  // avoid -0
  // Only an exact half reaches this line. 2.5 has floor 2, which is even, so it stays 2; 3.5 has
  // floor 3, so it becomes 4; -0.5 has floor -1, so it becomes 0.0, not -0.0.
  double result = std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
  return result == 0.0 ? 0.0 : result;
}

std::optional<double> ReadNumber(std::string_view text) {
  auto is_blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  if (text.empty()) return std::nullopt;
  bool negative = false;
  if (text.front() == '+' || text.front() == '-') {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // A second sign, as in "+-3", is refused here, and so is a lone sign.
  if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
  bool digits = false;
  bool point = false;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  // Text with no digit at all, such as ".", is refused.
  if (!digits) return std::nullopt;
  double value = 0.0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    // A result_out_of_range error becomes infinity, and the sign is applied after it.
    if (error == std::errc::result_out_of_range) {
      value = std::numeric_limits<double>::infinity();
    } else {
      return std::nullopt;
    }
  }
  // The sign is applied after parsing, so "-0" gives -0.0.
  return negative ? -value : value;
}

namespace {
template <typename T>
std::optional<T> ReadWhole(std::string_view text) {
  auto number = ReadNumber(text);
  if (!number) return std::nullopt;
  // The value is rounded before the range check. For int16_t, "2.5" gives 2, while "32767.5"
  // rounds to 32768 and is refused.
  double rounded = RoundHalfEven(*number);
  if (!std::isfinite(rounded) || rounded < static_cast<double>(std::numeric_limits<T>::min()) ||
      rounded > static_cast<double>(std::numeric_limits<T>::max())) {
    return std::nullopt;
  }
  return static_cast<T>(rounded);
}
}  // namespace

std::optional<int16_t> ReadInt16(std::string_view text) { return ReadWhole<int16_t>(text); }
std::optional<int32_t> ReadInt32(std::string_view text) { return ReadWhole<int32_t>(text); }
int16_t Int16Or0(std::string_view text) { return ReadInt16(text).value_or(0); }
int32_t Int32Or0(std::string_view text) { return ReadInt32(text).value_or(0); }

double NumberOr0(std::string_view text) {
  auto number = ReadNumber(text);
  // An infinite reading counts as no number here.
  return number && std::isfinite(*number) ? *number : 0.0;
}

int32_t ToInt32(double value) {
  double rounded = RoundHalfEven(value);
  // NaN gives 0, and infinities saturate through the two checks below.
  if (std::isnan(rounded)) return 0;
  if (rounded <= static_cast<double>(std::numeric_limits<int32_t>::min())) {
    return std::numeric_limits<int32_t>::min();
  }
  if (rounded >= static_cast<double>(std::numeric_limits<int32_t>::max())) {
    return std::numeric_limits<int32_t>::max();
  }
  return static_cast<int32_t>(rounded);
}

int64_t FloorDiv(int64_t numerator, int64_t denominator) {
  int64_t quotient = numerator / denominator;
  // C++ division truncates towards zero. For -7 / 2 the quotient is -3 with a remainder, and the
  // signs differ, so it becomes -4.
  if (numerator % denominator != 0 && (numerator < 0) != (denominator < 0)) --quotient;
  return quotient;
}

int64_t CeilDiv(int64_t numerator, int64_t denominator) {
  int64_t quotient = numerator / denominator;
  // For 7 / 2 the quotient 3 has a remainder and the signs agree, so it becomes 4.
  if (numerator % denominator != 0 && (numerator < 0) == (denominator < 0)) ++quotient;
  return quotient;
}

int64_t RoundHalfEvenDiv(int64_t numerator, int64_t denominator) {
  int64_t low = FloorDiv(numerator, denominator);
  int64_t rest = numerator - low * denominator;  // 0 <= rest < denominator
  // Comparing rest with denominator - rest picks the nearer neighbour without doubling rest. For 7
  // / 2, low is 3 and rest is 1, a tie, so the odd 3 goes up to 4. For -5 / 2, low is -3 and rest
  // is 1, so the result is -2.
  if (rest > denominator - rest) return low + 1;
  if (rest < denominator - rest) return low;
  return low % 2 == 0 ? low : low + 1;
}

std::string FormatNumber(double value) {
  // Both 0.0 and -0.0 print as "0".
  if (value == 0.0) return "0";
  // The buffer has room for the longest fixed-notation text of any double, which has over 300
  // digits.
  char buffer[400];
  auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  if (error != std::errc()) return "0";
  return std::string(buffer, end);
}

}  // namespace velmora
