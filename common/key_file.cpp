#include "common/key_file.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>

#include "common/key_lines.h"

namespace velmora {

namespace {

constexpr std::string_view kSection = "Velm";
constexpr std::size_t kMaxValue = 255;
// Of a value, enough is kept to cut it to 255 characters after taking off a quote at each end.
constexpr std::size_t kValueKept = kMaxValue + 2;
constexpr std::string_view kAddedLineEnd = "\r\n";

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

// A stored value as Leer_Ini gives it: blanks at its ends and one pair of quotation marks
// around it taken off, cut to 255 characters.
std::string CleanValue(const BoundedText& value) {
  const std::string_view kept = value.Kept();
  const std::uint64_t length = value.Length();
  if (length >= 2 && (kept.front() == '"' || kept.front() == '\'') &&
      value.Last() == kept.front()) {
    return std::string(
        kept.substr(1, static_cast<std::size_t>(std::min<std::uint64_t>(length - 2, kMaxValue))));
  }
  return std::string(
      kept.substr(0, static_cast<std::size_t>(std::min<std::uint64_t>(length, kMaxValue))));
}

std::string OneLine(std::string_view value) {
  std::string text(value);
  std::replace(text.begin(), text.end(), '\r', ' ');
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

// Hands the file's bytes to the scanner as they are read, until it has what it wants.
class ScanFeeder : public PieceVisitor {
 public:
  explicit ScanFeeder(KeyLineScanner& scanner) : scanner_(scanner) {}
  bool Data(std::string_view bytes) override {
    scanner_.Feed(bytes);
    return !scanner_.Stopped();
  }
  bool Zeros(std::uint64_t count) override {
    scanner_.FeedZeros(count);
    return !scanner_.Stopped();
  }

 private:
  KeyLineScanner& scanner_;
};

bool ScanFile(RegularFile& file, KeyLineScanner& scanner) {
  ScanFeeder feeder(scanner);
  if (!file.Visit(0, RegularFile::kToEnd, feeder)) return false;
  scanner.Finish();
  return true;
}

// Key names are plain ASCII, which the code page leaves as it is.
std::string DiskKey(std::string_view key) {
  const bool ascii = std::all_of(key.begin(), key.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  return ascii ? std::string(key) : Utf8ToCp1252(key);
}

// Answers the keys asked for from the lines of the file's first section Velm, each from the
// first line of its name, as the profile calls of the system key files come from read them: a
// second section of that name is never read, and writes go to the first one too, so that what
// is written is what is read. Wants no more of the file once every key has its answer or the
// section has ended.
class KeyAnswers : public LineSink {
 public:
  explicit KeyAnswers(std::span<const KeyQuery> queries) {
    keys_.reserve(queries.size());
    for (const KeyQuery& query : queries) {
      keys_.push_back(DiskKey(query.key));
      longest_ = std::max(longest_, keys_.back().size());
      starts_.Add(keys_.back());
    }
    answers_.resize(queries.size());
    open_ = queries.size();
  }
  std::size_t LongestKey() const { return longest_; }
  const NameStarts& Starts() const { return starts_; }
  bool WantsEveryLine() const override { return false; }

  bool Line(const ScannedLine& line) override {
    if (line.kind == LineKind::Header) {
      if (inSection_) return false;  // the section has ended
      inSection_ = line.velm;
    } else if (line.kind == LineKind::Key && inSection_ && line.name->Whole()) {
      for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (answers_[i] || !EqualNoCase(line.name->Kept(), keys_[i])) continue;
        answers_[i] = Cp1252ToUtf8(CleanValue(*line.value));
        --open_;
      }
    }
    return open_ > 0;
  }

  std::vector<std::string> Answers(std::span<const KeyQuery> queries) {
    std::vector<std::string> result;
    result.reserve(queries.size());
    for (std::size_t i = 0; i < queries.size(); ++i) {
      result.push_back(answers_[i] ? std::move(*answers_[i]) : std::string(queries[i].fallback));
    }
    return result;
  }

 private:
  std::vector<std::string> keys_;
  std::vector<std::optional<std::string>> answers_;
  NameStarts starts_;
  std::size_t longest_ = 0;
  std::size_t open_ = 0;
  bool inSection_ = false;
};

// Where a line of the first section Velm stands in the file.
struct LinePlace {
  std::uint64_t start = 0;
  std::uint64_t stop = 0;
  LineEnd end = LineEnd::None;
};

// What a write needs to know of the file as it is: the first section Velm, the first line of
// each key to be written in it, and its last line that is not blank. Reading stops at the end of
// that section; without one, the file is read to its end to learn how it ends.
class WritePlan : public LineSink {
 public:
  explicit WritePlan(const std::vector<std::string>& keys) : keys_(keys), found_(keys.size()) {
    for (const std::string& key : keys_) {
      longest_ = std::max(longest_, key.size());
      starts_.Add(key);
    }
  }
  std::size_t LongestKey() const { return longest_; }
  const NameStarts& Starts() const { return starts_; }

  bool Line(const ScannedLine& line) override {
    lastEnd_ = line.end;
    if (line.kind == LineKind::Header) {
      if (inSection_) return false;  // the section has ended
      if (!line.velm) return true;
      inSection_ = true;
      section_ = true;
      last_ = {line.start, line.stop, line.end};
      return true;
    }
    if (!inSection_ || line.kind == LineKind::Blank) return true;
    last_ = {line.start, line.stop, line.end};
    if (line.kind == LineKind::Key && line.name->Whole()) {
      for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (!found_[i] && EqualNoCase(line.name->Kept(), keys_[i])) found_[i] = last_;
      }
    }
    return true;
  }

  // The splices that leave what writing `lines` (the "key=value" line of each key, in order)
  // one after another would leave in a file of `size` bytes.
  std::vector<Splice> Splices(const std::vector<std::size_t>& slots,
                              const std::vector<std::string>& lines, std::uint64_t size) const {
    // A key already in the section has its line replaced; a key that is not gets a new line,
    // which a later write of the same key replaces in turn.
    std::vector<std::optional<std::string>> replaced(keys_.size());
    std::vector<std::optional<std::size_t>> addedAt(keys_.size());
    std::vector<std::string> added;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::size_t slot = slots[i];
      if (found_[slot]) {
        replaced[slot] = lines[i];
      } else if (addedAt[slot]) {
        added[*addedAt[slot]] = lines[i];
      } else {
        addedAt[slot] = added.size();
        added.push_back(lines[i]);
      }
    }

    std::vector<Splice> splices;
    bool lastLineEnded = false;  // a replaced last line of the file got its line end
    for (std::size_t slot = 0; slot < keys_.size(); ++slot) {
      if (!replaced[slot]) continue;
      const LinePlace& place = *found_[slot];
      Splice splice{place.start, place.stop, *replaced[slot]};
      if (place.end == LineEnd::None) {
        // Every line a write leaves has its line end, also one that ended the file.
        splice.text += kAddedLineEnd;
        lastLineEnded = true;
      }
      splices.push_back(std::move(splice));
    }
    if (!added.empty()) {
      std::string text;
      std::uint64_t at = size;
      // The line that the new lines follow is ended with CR LF when it had no end or a lone
      // CR, which some readers would not take for a line end.
      auto endFirst = [&](LineEnd end) {
        if (end == LineEnd::None && !lastLineEnded) text += kAddedLineEnd;
        if (end == LineEnd::Cr) text += '\n';
      };
      if (section_) {
        at = last_.stop + LineEndBytes(last_.end).size();
        endFirst(last_.end);
      } else {
        if (size > 0) endFirst(lastEnd_);
        text += '[';
        text += kSection;
        text += ']';
        text += kAddedLineEnd;
      }
      for (const std::string& line : added) {
        text += line;
        text += kAddedLineEnd;
      }
      splices.push_back({at, at, std::move(text)});
    }
    std::sort(splices.begin(), splices.end(),
              [](const Splice& a, const Splice& b) { return a.from < b.from; });
    return splices;
  }

 private:
  const std::vector<std::string>& keys_;
  std::vector<std::optional<LinePlace>> found_;
  NameStarts starts_;
  std::size_t longest_ = 0;
  bool inSection_ = false;
  bool section_ = false;
  LinePlace last_;  // the section's last line that is not blank (its header at first)
  LineEnd lastEnd_ = LineEnd::None;  // how the file's last line ends
};

// Whether `line` reads back as a key line of `key`: else a later write or read of the key would
// not find it.
bool ReadsBackAs(std::string_view line, std::string_view key) {
  class Check : public LineSink {
   public:
    explicit Check(std::string_view key) : key_(key) {}
    bool Line(const ScannedLine& line) override {
      ++lines;
      ok = line.kind == LineKind::Key && line.name->Whole() && EqualNoCase(line.name->Kept(), key_);
      return true;
    }
    int lines = 0;
    bool ok = false;

   private:
    std::string_view key_;
  } check(key);
  KeyLineScanner scanner(check, key.size(), 0);
  scanner.Feed(line);
  scanner.Finish();
  return check.lines == 1 && check.ok;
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

std::vector<std::string> ReadKeys(const std::string& path, std::span<const KeyQuery> keys) {
  KeyAnswers answers(keys);
  RegularFile file(path);
  if (file.Opened()) {
    KeyLineScanner scanner(answers, answers.LongestKey(), kValueKept, &answers.Starts());
    ScanFile(file, scanner);
  }
  return answers.Answers(keys);
}

std::string Leer_Ini(const std::string& path, std::string_view key, std::string_view fallback) {
  const KeyQuery query{key, fallback};
  return std::move(ReadKeys(path, std::span<const KeyQuery>(&query, 1)).front());
}

WriteOutcome WriteKeys(const std::string& path, std::span<const KeyValue> keys) {
  if (keys.empty()) return {};
  // The lines to be written, and for each the place of its key among the different keys
  // (names that differ only in letter case are one key).
  std::vector<std::string> distinct;
  std::vector<std::size_t> slots;
  std::vector<std::string> lines;
  for (const KeyValue& pair : keys) {
    const std::string diskKey = DiskKey(pair.key);
    std::string line = diskKey + "=" + Utf8ToCp1252(OneLine(pair.value));
    if (!ReadsBackAs(line, diskKey)) {
      return {"Could not write " + path + ": \"" + pair.key + "\" cannot be the name of a key."};
    }
    auto same = std::find_if(distinct.begin(), distinct.end(),
                             [&](const std::string& known) { return EqualNoCase(known, diskKey); });
    slots.push_back(static_cast<std::size_t>(same - distinct.begin()));
    if (same == distinct.end()) distinct.push_back(diskKey);
    lines.push_back(std::move(line));
  }

  // A key file that is a symbolic link is written through: the link stays as the player made it.
  const std::string target = WriteTarget(path);
  const std::size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "."
                             : slash == 0               ? "/"
                                                        : target.substr(0, slash);
  struct stat folderInfo {};
  if (stat(folder.c_str(), &folderInfo) != 0) return WriteFailure(path, errno);
  if (!S_ISDIR(folderInfo.st_mode)) return WriteFailure(path, ENOTDIR);

  WritePlan plan(distinct);
  std::optional<RegularFile> old;
  std::uint64_t size = 0;
  struct stat info {};
  if (lstat(target.c_str(), &info) == 0) {
    // A named pipe, a folder or a link that leads nowhere (a loop) is not the player's key file.
    if (S_ISDIR(info.st_mode)) return WriteFailure(path, EISDIR);
    if (S_ISLNK(info.st_mode)) return WriteFailure(path, ELOOP);
    if (!S_ISREG(info.st_mode)) return WriteFailure(path, kNotARegularFile);
    // A file that may not be written keeps its content. One without any write permission was
    // made read-only by the player, who meant it for everyone, the administrator too, whom the
    // system would let write it all the same.
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return WriteFailure(path, EACCES);
    if (access(target.c_str(), W_OK) != 0) return WriteFailure(path, errno);
    old.emplace(target);
    if (!old->Opened()) return WriteFailure(path, old->Error());
    KeyLineScanner scanner(plan, plan.LongestKey(), 0, &plan.Starts());
    if (!ScanFile(*old, scanner)) return WriteFailure(path, old->Error());
    size = scanner.Offset();  // all of it, when no section stopped the reading
  } else if (errno != ENOENT) {
    return WriteFailure(path, errno);
  }
  const std::vector<Splice> splices = plan.Splices(slots, lines, size);
  WriteOutcome outcome = ReplaceFile(target, old ? &*old : nullptr, splices, splices.front().from);
  const std::size_t named = outcome.failure.find(target);
  if (named != std::string::npos && target != path) {
    outcome.failure.replace(named, target.size(), path);  // the player knows it by the link
  }
  return outcome;
}

WriteOutcome Grabar_Ini(const std::string& path, std::string_view key, std::string_view value) {
  const KeyValue pair{std::string(key), std::string(value)};
  return WriteKeys(path, std::span<const KeyValue>(&pair, 1));
}

}  // namespace velmora
