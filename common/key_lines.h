#pragma once
// Takes the bytes of a key file apart into lines as they arrive, in pieces of any size, and keeps
// of each line only what reading and writing keys need: whether it is a section header, a key
// line or neither, its key name and the start of its value, each cut to a small size. So a file
// of any size, and a line of any length, is read in the same small memory.
//
// A line ends at CR LF, at a lone LF and at a lone CR, as key files written on any system end
// them; the file's end ends its last line.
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

// What one line was, handed over at its end.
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
};

class KeyLineScanner {
 public:
  // A key name is kept to `nameLimit` bytes (a longer one matches no key asked for), a value to
  // `valueLimit` bytes.
  KeyLineScanner(LineSink& sink, std::size_t nameLimit, std::size_t valueLimit);

  void Feed(std::string_view bytes);
  // `count` zero bytes, as a hole of a sparse file reads, at the cost of a few.
  void FeedZeros(std::uint64_t count);
  // The end of the file: ends the last line.
  void Finish();
  // The sink has all it wants: the rest of the file need not be read.
  bool Stopped() const { return stopped_; }
  std::uint64_t Offset() const { return offset_; }

 private:
  void Take(char c);
  void EndLine(LineEnd end, std::uint64_t stop, std::uint64_t next);
  void StartLine(std::uint64_t start);

  LineSink& sink_;
  std::size_t nameLimit_;
  std::size_t valueLimit_;
  std::uint64_t offset_ = 0;
  std::uint64_t lineStart_ = 0;
  bool pendingCr_ = false;
  bool stopped_ = false;
  // The line being read.
  char first_ = 0;  // its first byte that is no blank; 0 while there is none
  bool nonBlank_ = false;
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
