#pragma once
// Takes the bytes of a key file apart into lines as they arrive, in pieces of any size, and keeps
// of each line only what reading and writing keys need: whether it is a section header, a key
// line or neither, its key name and the start of its value, each cut to a small size. So a file
// of any size, and a line of any length, is read in the same small memory.
//
// A line ends at CR LF, at a lone LF and at a lone CR, as key files written on any system end
// them; the file's end ends its last line.
//
// A file is mostly lines that hold none of the keys wanted: the scanner looks for line ends a
// block of bytes at a time, and a line that cannot hold a wanted key is passed over without being
// taken apart, so a dense file of many short lines reads at the speed of the search for its line
// ends.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

enum class LineEnd : std::uint8_t { None, Cr, Lf, CrLf };

// The bytes of a line end, none for a line that ends the file.
std::string_view LineEndBytes(LineEnd end);

// A text seen byte by byte, with its blanks (spaces and tabs) at both ends left out: its first
// `limit` bytes and its whole length. A longer text is known by length, first and last byte.
class BoundedText {
 public:
  explicit BoundedText(std::size_t limit = 0) : limit_(limit) {}
  void Reset(std::size_t limit);
  void Add(char c);
  // `count` copies of `c`, which is no blank, at the cost of one.
  void AddRun(char c, std::uint64_t count);
  // The bytes of `text` one after another, at the cost of the few that are kept.
  void AddText(std::string_view text);

  std::string_view Kept() const { return kept_; }
  std::uint64_t Length() const { return length_; }
  bool Whole() const { return length_ == kept_.size(); }
  char Last() const { return last_; }  // the last byte; only when Length() > 0

 private:
  void TakePendingBlanks();

  std::string kept_;
  std::string pending_;  // blanks seen since the last other byte, as far as they fit
  std::size_t limit_ = 0;
  std::uint64_t length_ = 0;
  std::uint64_t pendingCount_ = 0;
  char last_ = 0;
};

enum class LineKind : std::uint8_t { Blank, Header, Key, Other };

// What one line was, handed over at its end. A line that is not blank, no section header, and
// whose first byte that is no blank begins none of the names the scanner was told to look for,
// is handed over as Other without its name or value, whatever it holds.
struct ScannedLine {
  std::uint64_t start = 0;  // offset of its first byte
  std::uint64_t stop = 0;   // offset of its line end (of the file's end for the last line)
  LineEnd end = LineEnd::None;
  LineKind kind = LineKind::Other;
  bool velm = false;                   // a header of section Velm (any letter case)
  const BoundedText* name = nullptr;   // a key line's name
  const BoundedText* value = nullptr;  // a key line's value, blanks at its ends left out
};

class LineSink {
 public:
  virtual ~LineSink() = default;
  // Returns false when nothing more of the file is wanted.
  virtual bool Line(const ScannedLine& line) = 0;
  // Whether blank lines and those handed over as Other are wanted too, or only headers and the
  // key lines taken apart.
  virtual bool WantsEveryLine() const { return true; }
};

// The bytes that the names looked for begin with, as a key line would begin: the first byte of
// each name in both letter cases, "=" for the empty name.
class NameStarts {
 public:
  void Add(std::string_view name);
  bool Has(char c) const { return starts_[static_cast<unsigned char>(c)]; }

 private:
  std::array<bool, 256> starts_{};
};

class KeyLineScanner {
 public:
  // A key name is kept to `nameLimit` bytes (a longer one matches no key asked for), a value to
  // `valueLimit` bytes. With `names`, which must outlive the scanner, only the key lines that
  // can hold one of them are taken apart; without, every line.
  KeyLineScanner(LineSink& sink, std::size_t nameLimit, std::size_t valueLimit,
                 const NameStarts* names = nullptr);

  void Feed(std::string_view bytes);
  // `count` zero bytes, as a hole of a sparse file reads, at the cost of a few.
  void FeedZeros(std::uint64_t count);
  // The end of the file: ends the last line.
  void Finish();
  // The sink has all it wants: the rest of the file need not be read.
  bool Stopped() const { return stopped_; }
  std::uint64_t Offset() const { return offset_; }

 private:
  // How much of the line being read is known.
  enum class Reading : std::uint8_t {
    Blanks,   // nothing but blanks so far
    Skipped,  // a line that holds none of the names looked for
    Parts,    // taken apart
  };

  // Bytes of the line being read, none of them a line end.
  void Take(std::string_view text);
  // The line being read ends at `stop`; the next begins at `next`.
  void EndLine(LineEnd end, std::uint64_t stop, std::uint64_t next) {
    if (reading_ == Reading::Parts || everyLine_) {
      HandOver(end, stop);
    }
    lineStart_ = next;
    reading_ = Reading::Blanks;
  }
  void HandOver(LineEnd end, std::uint64_t stop);

  LineSink& sink_;
  std::size_t nameLimit_;
  std::size_t valueLimit_;
  const NameStarts* names_;
  bool everyLine_;  // the sink wants every line, not only those taken apart
  std::uint64_t offset_ = 0;
  std::uint64_t lineStart_ = 0;
  bool pendingCr_ = false;
  bool stopped_ = false;
  // The line being read.
  Reading reading_ = Reading::Blanks;
  char first_ = 0;             // its first byte that is no blank, once there is one
  bool equals_ = false;        // its first "=" was seen
  bool headerOpen_ = false;    // it began with "[" and no "]" came yet
  bool headerClosed_ = false;  // it began with "[" and a "]" came
  BoundedText name_;
  BoundedText value_;
  BoundedText header_;
};

// Whether two names are the same, letters A to Z compared without regard to case.
bool EqualNoCase(std::string_view a, std::string_view b);

}  // namespace velmora
