/*
 * Maps numbers to two-digit code text and finds a code's index by exact text, so "7" matches
 * nothing.
 */
#include "common/codes.h"

namespace velmora {

std::string TwoDigitCode(int code) {
  if (code >= 0 && code < 10) return std::string{'0', static_cast<char>('0' + code)};
  return std::to_string(code);
}

std::optional<int> CodeIndex(std::string_view code, int count) {
  for (int i = 0; i < count; ++i) {
    if (code == TwoDigitCode(i)) return i;
  }
  return std::nullopt;
}

}  // namespace velmora
