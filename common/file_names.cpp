#include "common/file_names.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <tuple>

namespace velmora {

namespace {

// The next character of a UTF-8 text; a byte that starts no valid character stands for itself.
char32_t NextCharacter(std::string_view text, std::size_t& i) {
  unsigned char c = static_cast<unsigned char>(text[i]);
  std::size_t length = c < 0x80             ? 1
                       : (c & 0xE0) == 0xC0 ? 2
                       : (c & 0xF0) == 0xE0 ? 3
                       : (c & 0xF8) == 0xF0 ? 4
                                            : 0;
  if (length == 0 || i + length > text.size()) {
    ++i;
    return c;
  }
  char32_t cp = length == 1 ? c : length == 2 ? (c & 0x1F) : length == 3 ? (c & 0x0F) : (c & 0x07);
  for (std::size_t k = 1; k < length; ++k) {
    unsigned char next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0) != 0x80) {
      ++i;
      return c;
    }
    cp = (cp << 6) | (next & 0x3F);
  }
  i += length;
  return cp;
}

// Small letters for the capitals of the scripts players name their files in.
char32_t Folded(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 0x20;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;  // Latin-1
  // The capital of "ÿ" stands alone in Latin Extended-A, outside its run of pairs.
  if (c == 0x178) return 0xFF;
  if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149) {
    bool oddPairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    return oddPairs ? (c % 2 == 1 ? c + 1 : c) : (c % 2 == 0 ? c + 1 : c);  // Latin Extended-A
  }
  if (c >= 0x391 && c <= 0x3A9) return c + 0x20;  // Greek
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;  // Cyrillic
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  return c;
}

// The letter without its accent, for the letters of the key files' code page, Windows-1252:
// those of Latin-1 and "š", "ž", "œ" and "ƒ", capitals already folded to them. "É" sorts with
// "e", "Š" with "s", "Œ" with "o".
char32_t BaseLetter(char32_t c) {
  static constexpr char kBase[] =
      "aaaaaaaceeeeiiiidnooooo\0ouuuuyts"
      "aaaaaaaceeeeiiiidnooooo\0ouuuuyty";
  if (c >= 0xC0 && c <= 0xFF && kBase[c - 0xC0] != '\0')
    return static_cast<char32_t>(kBase[c - 0xC0]);
  switch (c) {
    case 0x161:  // š
      return 's';
    case 0x17E:  // ž
      return 'z';
    case 0x153:  // œ
      return 'o';
    case 0x192:  // ƒ
      return 'f';
    default:
      return c;
  }
}

// A character as one strength of comparison sees it: 0 letters only, 1 with accents, 2 with
// letter case.
char32_t AtStrength(char32_t c, int strength) {
  if (strength < 2) c = Folded(c);
  if (strength < 1) c = BaseLetter(c);
  return c;
}

// Compares two names at one strength.
int CompareAt(std::string_view a, std::string_view b, int strength) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    char32_t x = AtStrength(NextCharacter(a, i), strength);
    char32_t y = AtStrength(NextCharacter(b, j), strength);
    if (x != y) return x < y ? -1 : 1;
  }
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return 0;
}

}  // namespace

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  if (name.size() > kLongestFileName) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    unsigned char u = static_cast<unsigned char>(name[i]);
    if (u < 0x20 || u == 0x7F || u == '/' || u == '\\') return false;
    // The C1 control characters, U+0080 to U+009F, written in UTF-8.
    if (u == 0xC2 && i + 1 < name.size()) {
      unsigned char next = static_cast<unsigned char>(name[i + 1]);
      if (next >= 0x80 && next <= 0x9F) return false;
    }
  }
  return true;
}

bool NameOrderLess(std::string_view a, std::string_view b) {
  for (int strength = 0; strength <= 2; ++strength) {
    int order = CompareAt(a, b, strength);
    if (order != 0) return order < 0;
  }
  return a < b;
}

void SortByName(std::vector<std::string>& names) {
  // Each name is taken apart once into what each strength sees of it, so that the sort's many
  // comparisons compare ready characters: the same order as NameOrderLess.
  struct Keyed {
    std::array<std::u32string, 3> seen;
    std::string name;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(names.size());
  for (std::string& name : names) {
    Keyed entry;
    for (std::size_t i = 0; i < name.size();) {
      const char32_t c = NextCharacter(name, i);
      for (int strength = 0; strength <= 2; ++strength) {
        entry.seen[static_cast<std::size_t>(strength)] += AtStrength(c, strength);
      }
    }
    entry.name = std::move(name);
    keyed.push_back(std::move(entry));
  }
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    return std::tie(a.seen, a.name) < std::tie(b.seen, b.name);
  });
  for (std::size_t i = 0; i < keyed.size(); ++i) names[i] = std::move(keyed[i].name);
}

std::string RegularFileInFolder(const std::string& folder, std::string_view name) {
  namespace fs = std::filesystem;
  if (!IsPlainFileName(name)) return {};
  std::string path = folder + "/" + std::string(name);
  // The name itself is looked at first: a plain file, the usual case, needs no second look.
  struct stat direct {};
  if (lstat(path.c_str(), &direct) != 0) return {};
  if (S_ISREG(direct.st_mode)) return path;
  if (!S_ISLNK(direct.st_mode)) return {};
  struct stat info {};
  if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return {};
  // A link counts only when it ends inside the same folder.
  std::error_code error;
  fs::path target = fs::canonical(path, error);
  if (error) return {};
  fs::path home = fs::canonical(folder, error);
  if (error || target.parent_path() != home) return {};
  return path;
}

std::string PictureFileInFolder(const std::string& folder, std::string_view name) {
  if (!IsPlainFileName(name)) return {};
  std::string path = folder + "/" + std::string(name);
  struct stat direct {};
  if (lstat(path.c_str(), &direct) != 0) return path;  // missing: the stand-in is drawn
  return RegularFileInFolder(folder, name);
}

}  // namespace velmora
