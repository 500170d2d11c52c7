#pragma once
// Key files: INI-style text with the single section [Velm]. Texts are UTF-8 in the game and
// Windows-1252 on disk. A line ends at CR LF, LF or a lone CR, and the last line may have no end.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/file_io.h"

namespace velmora {

// The value of `key` in the first section Velm of the file at `path` (a second section of that
// name is not read, as writes never go there), at most 255 characters, or `fallback` when the
// file, the section or the key is missing, or when the path names no regular file (a named pipe
// or a device is never opened for reading). Never fails; reads a file of any size in the same
// small memory. A number or a truth value is passed as its text (ValueText).
std::string Leer_Ini(const std::string& path, std::string_view key, std::string_view fallback);

struct KeyQuery {
  std::string_view key;
  std::string_view fallback;
};

// The answers to several Leer_Ini calls on one file, in the order asked, from one reading of
// it: the same answers as one call for each key would give while the file does not change.
std::vector<std::string> ReadKeys(const std::string& path, std::span<const KeyQuery> keys);

// Stores `value` under `key` in the first section Velm, creating the key, the section or the
// file. A key that is there has its line replaced where it stands; a new one is added after the
// section's last line, ended with CR LF; the rest of the file is kept byte for byte. The file is
// written through a symbolic link and keeps its permission bits; it is replaced whole, so a
// failed or killed write never leaves half a file (see ReplaceFile). A file without any write
// permission is read-only to everyone who runs the game, the administrator too. Says what went
// wrong when the file could not be written, and then leaves it as it was.
WriteOutcome Grabar_Ini(const std::string& path, std::string_view key, std::string_view value);

struct KeyValue {
  std::string key;
  std::string value;
};

// Several Grabar_Ini calls on one file, in order, in one write: the file gets the bytes that
// the calls one after another would leave, and it is replaced once. A key that would not read
// back as itself (one with "=", a line break, blanks at its ends) is refused, and nothing is
// written.
WriteOutcome WriteKeys(const std::string& path, std::span<const KeyValue> keys);

// The text form of a value: decimal digits for numbers, "True"/"False" for truth values.
inline std::string ValueText(bool value) { return value ? "True" : "False"; }
inline std::string ValueText(int value) { return std::to_string(value); }

// Windows-1252 <-> UTF-8. A character that the code page lacks becomes "?".
std::string Utf8ToCp1252(std::string_view utf8);
std::string Cp1252ToUtf8(std::string_view bytes);

}  // namespace velmora
