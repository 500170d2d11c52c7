#include "common/key_file.h"

#include <algorithm>
#include <array>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

#include "common/file_io.h"

namespace velmora {

namespace {

constexpr std::string_view kSection = "Velm";
constexpr std::size_t kMaxValue = 255;
// The read buffer is kept between reads up to this size; a bigger file's is given back.
constexpr std::size_t kKeptBuffer = 64 * 1024;

// Code points of bytes 0x80..0x9F in Windows-1252; 0 where the byte is undefined.
constexpr std::array<char32_t, 32> kHighTable = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

char ToCp1252(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  for (std::size_t i = 0; i < kHighTable.size(); ++i) {
    if (kHighTable[i] != 0 && kHighTable[i] == cp) return static_cast<char>(0x80 + i);
  }
  return '?';
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]);
    unsigned char y = static_cast<unsigned char>(b[i]);
    if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Walks the lines of `content` in one pass, each without its line end, as views into the
// content: no line is copied. `visit(line, start, end)` gets the line and the offsets of its
// first byte and of its line end; it returns false to stop.
template <typename Visit>
void ForEachLine(std::string_view content, Visit visit) {
  std::size_t start = 0;
  while (start < content.size()) {
    std::size_t end = content.find('\n', start);
    if (end == std::string_view::npos) end = content.size();
    std::size_t stop = end;
    if (stop > start && content[stop - 1] == '\r') --stop;
    if (!visit(content.substr(start, stop - start), start, stop)) return;
    start = end + 1;
  }
}

// The section name when the line is a section header.
bool SectionHeader(std::string_view line, std::string_view& name) {
  std::string_view trimmed = Trim(line);
  if (trimmed.size() < 2 || trimmed.front() != '[') return false;
  std::size_t close = trimmed.find(']');
  if (close == std::string_view::npos) return false;
  name = Trim(trimmed.substr(1, close - 1));
  return true;
}

// The key name and the raw value when the line is a key line.
bool KeyLine(std::string_view line, std::string_view& name, std::string_view& value) {
  std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return false;
  std::string_view trimmed = Trim(line);
  if (trimmed.empty() || trimmed.front() == ';') return false;
  name = Trim(line.substr(0, equals));
  value = line.substr(equals + 1);
  return true;
}

std::string CleanValue(std::string_view raw) {
  std::string_view value = Trim(raw);
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  if (value.size() > kMaxValue) value = value.substr(0, kMaxValue);
  return std::string(value);
}

std::string OneLine(std::string_view value) {
  std::string text(value);
  std::replace(text.begin(), text.end(), '\r', ' ');
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

}  // namespace

std::string Utf8ToCp1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    char32_t cp = 0;
    std::size_t length = 0;
    if (c < 0x80) {
      cp = c;
      length = 1;
    } else if ((c & 0xE0) == 0xC0) {
      cp = c & 0x1F;
      length = 2;
    } else if ((c & 0xF0) == 0xE0) {
      cp = c & 0x0F;
      length = 3;
    } else if ((c & 0xF8) == 0xF0) {
      cp = c & 0x07;
      length = 4;
    } else {
      out += '?';
      ++i;
      continue;
    }
    if (i + length > utf8.size()) {
      out += '?';
      break;
    }
    bool valid = true;
    for (std::size_t k = 1; k < length; ++k) {
      unsigned char next = static_cast<unsigned char>(utf8[i + k]);
      if ((next & 0xC0) != 0x80) {
        valid = false;
        break;
      }
      cp = (cp << 6) | (next & 0x3F);
    }
    if (!valid) {
      out += '?';
      ++i;
      continue;
    }
    out += ToCp1252(cp);
    i += length;
  }
  return out;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char ch : bytes) {
    unsigned char c = static_cast<unsigned char>(ch);
    char32_t cp = c;
    if (c >= 0x80 && c <= 0x9F) {
      cp = kHighTable[c - 0x80];
      if (cp == 0) cp = '?';
    }
    AppendUtf8(out, cp);
  }
  return out;
}

std::string Leer_Ini(const std::string& path, std::string_view key, std::string_view fallback) {
  // The file's bytes go into one buffer kept for the thread, so the 24 reads of a realmling
  // file cost no allocation each; only the bytes are kept, never what they said.
  thread_local std::string content;
  struct Release {
    ~Release() {
      if (content.capacity() > kKeptBuffer) std::string().swap(content);
    }
  } release;
  if (!ReadRegularFile(path, content)) return std::string(fallback);
  // Key names are plain ASCII, which the code page leaves as it is.
  std::string converted;
  const bool ascii = std::all_of(key.begin(), key.end(), [](char c) {
    return static_cast<unsigned char>(c) < 0x80;
  });
  if (!ascii) converted = Utf8ToCp1252(key);
  const std::string_view wanted = ascii ? key : std::string_view(converted);
  // The first non-blank character a key line of `wanted` can begin with: lines that begin
  // otherwise are passed over without being taken apart.
  const char first = wanted.empty() ? '=' : LowerAscii(wanted.front());
  bool inSection = false;
  std::optional<std::string> found;
  ForEachLine(content, [&](std::string_view line, std::size_t, std::size_t) {
    std::size_t lead = 0;
    while (lead < line.size() && IsBlank(line[lead])) ++lead;
    if (lead == line.size()) return true;
    const char opening = line[lead];
    std::string_view name;
    std::string_view value;
    if (opening == '[' && SectionHeader(line, name)) {
      inSection = EqualNoCase(name, kSection);
    } else if (inSection && LowerAscii(opening) == first && KeyLine(line, name, value) &&
               EqualNoCase(name, wanted)) {
      found = Cp1252ToUtf8(CleanValue(value));
      return false;
    }
    return true;
  });
  return found ? *found : std::string(fallback);
}

std::string Leer_Ini(const std::string& path, std::string_view key, int fallback) {
  return Leer_Ini(path, key, std::string_view(ValueText(fallback)));
}
std::string Leer_Ini(const std::string& path, std::string_view key, bool fallback) {
  return Leer_Ini(path, key, std::string_view(ValueText(fallback)));
}
std::string Leer_Ini(const std::string& path, std::string_view key, const char* fallback) {
  return Leer_Ini(path, key, std::string_view(fallback));
}

void Grabar_Ini(const std::string& path, std::string_view key, std::string_view value) {
  // A key file that is a symbolic link is written through: the link stays as the player made it.
  const std::string target = WriteTarget(path);
  const std::size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
  struct stat folderInfo {};
  if (stat(folder.c_str(), &folderInfo) != 0 || !S_ISDIR(folderInfo.st_mode)) return;

  std::string content;
  struct stat info {};
  bool existed = lstat(target.c_str(), &info) == 0;
  if (existed) {
    if (!S_ISREG(info.st_mode) || !ReadRegularFile(target, content)) return;
    // A file that exists but may not be written keeps its content.
    if (access(target.c_str(), W_OK) != 0) return;
  }

  const std::string diskKey = Utf8ToCp1252(key);
  const std::string newLine = diskKey + "=" + Utf8ToCp1252(OneLine(value));
  const std::string_view end = content.find("\r\n") != std::string::npos ? "\r\n" : "\n";

  // One pass finds the key's line, or where a new line goes: after the last non-blank line of
  // the section. Everything else of the file is kept byte for byte.
  bool inSection = false;
  bool sectionFound = false;
  bool replaced = false;
  std::size_t replaceFrom = 0;
  std::size_t replaceTo = 0;
  std::size_t insertAt = 0;  // the end of the last non-blank line of the section
  ForEachLine(content, [&](std::string_view line, std::size_t start, std::size_t stop) {
    std::string_view name;
    std::string_view raw;
    if (SectionHeader(line, name)) {
      if (inSection) return false;
      inSection = EqualNoCase(name, kSection);
      if (inSection) {
        sectionFound = true;
        insertAt = stop;
      }
    } else if (inSection) {
      if (KeyLine(line, name, raw) && EqualNoCase(name, diskKey)) {
        replaced = true;
        replaceFrom = start;
        replaceTo = stop;
        return false;
      }
      if (!Trim(line).empty()) insertAt = stop;
    }
    return true;
  });

  std::string updated;
  updated.reserve(content.size() + newLine.size() + 16);
  if (replaced) {
    updated.append(content, 0, replaceFrom);
    updated += newLine;
    updated.append(content, replaceTo, std::string::npos);
  } else if (sectionFound) {
    // insertAt is the end of a line: the new line follows that line's own line end.
    std::size_t lineEnd = insertAt;
    if (lineEnd < content.size() && content[lineEnd] == '\r') ++lineEnd;
    if (lineEnd < content.size() && content[lineEnd] == '\n') ++lineEnd;
    updated.append(content, 0, lineEnd);
    if (lineEnd == insertAt) updated += end;  // the section's last line ended the file
    updated += newLine;
    updated += end;
    updated.append(content, lineEnd, std::string::npos);
  } else {
    updated = content;
    if (!updated.empty() && updated.back() != '\n') updated += end;
    // Piece by piece: GCC 12 at -O3 warns of a false overlap on "[" + name + "]".
    updated += '[';
    updated += kSection;
    updated += ']';
    updated += end;
    updated += newLine;
    updated += end;
  }
  if (replaced && replaceTo == content.size() && !content.empty()) {
    // The replaced line ended the file without a line end: it gets one, like every written line.
    updated += end;
  }
  ReplaceFileContent(target, updated);
}

void Grabar_Ini(const std::string& path, std::string_view key, int value) {
  Grabar_Ini(path, key, std::string_view(ValueText(value)));
}
void Grabar_Ini(const std::string& path, std::string_view key, bool value) {
  Grabar_Ini(path, key, std::string_view(ValueText(value)));
}
void Grabar_Ini(const std::string& path, std::string_view key, const char* value) {
  Grabar_Ini(path, key, std::string_view(value));
}

}  // namespace velmora
