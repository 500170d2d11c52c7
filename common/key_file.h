#pragma once
// Key files: INI-style text with the single section [Velm], read and written one key at a
// time. Texts are UTF-8 in the game and Windows-1252 on disk.
#include <string>
#include <string_view>

namespace velmora {

// The value of `key` in section Velm of the file at `path`, at most 255 characters, or
// `fallback` when the file, the section or the key is missing, or when the path names no regular
// file (a named pipe or a device is never opened for reading). Never fails. Each call reads the
// file afresh in one pass over its bytes, so reading many keys costs in step with the file's size.
std::string Leer_Ini(const std::string& path, std::string_view key, std::string_view fallback);
std::string Leer_Ini(const std::string& path, std::string_view key, int fallback);
std::string Leer_Ini(const std::string& path, std::string_view key, bool fallback);
std::string Leer_Ini(const std::string& path, std::string_view key, const char* fallback);

// Stores `value` under `key` in section Velm, creating the key, the section or the file.
// Reports nothing: when the file cannot be written it stays as it was. The old file is only
// ever replaced whole, by one rename of a flushed copy, so a failed or killed write never leaves
// half a file; the file keeps its permission bits, and a file that is a symbolic link is written
// through to its target.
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
