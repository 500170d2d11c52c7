#pragma once
// Key reads and writes of numbers and truth values, turned into text by the key files' rule
// ("6", "False"). The game passes every value as its text; the tests pass these as well.
#include <string>
#include <string_view>

#include "common/key_file.h"

namespace velmora {

inline std::string Leer_Ini(const std::string& path, std::string_view key, int fallback) {
  return Leer_Ini(path, key, std::string_view(ValueText(fallback)));
}
inline std::string Leer_Ini(const std::string& path, std::string_view key, bool fallback) {
  return Leer_Ini(path, key, std::string_view(ValueText(fallback)));
}
// Beside a truth value, a text written out goes to the text form, not to the truth value.
inline std::string Leer_Ini(const std::string& path, std::string_view key, const char* fallback) {
  return Leer_Ini(path, key, std::string_view(fallback));
}

inline WriteOutcome Grabar_Ini(const std::string& path, std::string_view key, int value) {
  return Grabar_Ini(path, key, std::string_view(ValueText(value)));
}
inline WriteOutcome Grabar_Ini(const std::string& path, std::string_view key, bool value) {
  return Grabar_Ini(path, key, std::string_view(ValueText(value)));
}
inline WriteOutcome Grabar_Ini(const std::string& path, std::string_view key, const char* value) {
  return Grabar_Ini(path, key, std::string_view(value));
}

}  // namespace velmora
