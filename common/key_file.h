#pragma once
// Key files: INI-style text with the single section [Velm], read and written one key at a
// time. Texts are UTF-8 in the game and Windows-1252 on disk.
#include <string>
#include <string_view>

namespace velmora {

// The value of `key` in section Velm of the file at `path`, at most 255 characters, or
// `fallback` when the file, the section or the key is missing. Never fails.
std::string Leer_Ini(const std::string& path, std::string_view key, std::string_view fallback);
std::string Leer_Ini(const std::string& path, std::string_view key, int fallback);
std::string Leer_Ini(const std::string& path, std::string_view key, bool fallback);
std::string Leer_Ini(const std::string& path, std::string_view key, const char* fallback);

// Stores `value` under `key` in section Velm, creating the key, the section or the file.
// Reports nothing: when the file cannot be written it stays as it was. The old file is only
// ever replaced whole, by a rename, so a failed write never leaves half a file.
void Grabar_Ini(const std::string& path, std::string_view key, std::string_view value);
void Grabar_Ini(const std::string& path, std::string_view key, int value);
void Grabar_Ini(const std::string& path, std::string_view key, bool value);
void Grabar_Ini(const std::string& path, std::string_view key, const char* value);

// The text form of a value: decimal digits for numbers, "True"/"False" for truth values.
inline std::string ValueText(bool value) { return value ? "True" : "False"; }
inline std::string ValueText(int value) { return std::to_string(value); }

// Windows-1252 <-> UTF-8. A character that the code page lacks becomes "?".
std::string Utf8ToCp1252(std::string_view utf8);
std::string Cp1252ToUtf8(std::string_view bytes);

}  // namespace velmora
