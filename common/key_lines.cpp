#include "common/key_lines.h"

#include <algorithm>

namespace velmora {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// A section name longer than this is no "Velm".
constexpr std::size_t kSectionNameLimit = 4;

}  // namespace

std::string_view LineEndBytes(LineEnd end) {
  switch (end) {
    case LineEnd::Cr:
      return "\r";
    case LineEnd::Lf:
      return "\n";
    case LineEnd::CrLf:
      return "\r\n";
    case LineEnd::None:
      break;
  }
  return {};
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

void BoundedText::Reset(std::size_t limit) {
  kept_.clear();
  pending_.clear();
  limit_ = limit;
  length_ = 0;
  pendingCount_ = 0;
  last_ = 0;
}

void BoundedText::TakePendingBlanks() {
  if (pendingCount_ == 0) return;
  kept_ += pending_;
  length_ += pendingCount_;
  pending_.clear();
  pendingCount_ = 0;
}

void BoundedText::Add(char c) {
  if (IsBlank(c)) {
    if (length_ == 0) return;  // blanks before the text are no part of it
    // Blanks count only once something follows them; the few that would still be kept wait.
    if (kept_.size() + pending_.size() < limit_) pending_ += c;
    ++pendingCount_;
    return;
  }
  AddRun(c, 1);
}

void BoundedText::AddRun(char c, std::uint64_t count) {
  if (count == 0) return;
  TakePendingBlanks();
  const std::uint64_t room = limit_ - std::min(limit_, kept_.size());
  kept_.append(static_cast<std::size_t>(std::min(room, count)), c);
  length_ += count;
  last_ = c;
}

KeyLineScanner::KeyLineScanner(LineSink& sink, std::size_t nameLimit, std::size_t valueLimit)
    : sink_(sink), nameLimit_(nameLimit), valueLimit_(valueLimit) {
  StartLine(0);
}

void KeyLineScanner::StartLine(std::uint64_t start) {
  lineStart_ = start;
  first_ = 0;
  nonBlank_ = false;
  equals_ = false;
  headerOpen_ = false;
  headerClosed_ = false;
  name_.Reset(nameLimit_);
  value_.Reset(valueLimit_);
  header_.Reset(kSectionNameLimit);
}

void KeyLineScanner::EndLine(LineEnd end, std::uint64_t stop, std::uint64_t next) {
  ScannedLine line;
  line.start = lineStart_;
  line.stop = stop;
  line.end = end;
  if (!nonBlank_) {
    line.kind = LineKind::Blank;
  } else if (first_ == '[' && headerClosed_) {
    line.kind = LineKind::Header;
    line.velm = header_.Whole() && EqualNoCase(header_.Kept(), "Velm");
  } else if (first_ != ';' && equals_) {
    // A line that opens a bracket it never closes is a key line like any other.
    line.kind = LineKind::Key;
    line.name = &name_;
    line.value = &value_;
  }
  if (!sink_.Line(line)) stopped_ = true;
  StartLine(next);
}

void KeyLineScanner::Take(char c) {
  if (!nonBlank_) {
    if (IsBlank(c)) return;
    nonBlank_ = true;
    first_ = c;
    if (c == '[') {
      headerOpen_ = true;
      // The bracket begins the key name too, should no "]" close it.
      name_.Add(c);
      return;
    }
  }
  if (headerOpen_) {
    if (c == ']') {
      headerOpen_ = false;
      headerClosed_ = true;
    } else {
      header_.Add(c);
    }
  }
  if (equals_) {
    value_.Add(c);
  } else if (c == '=') {
    equals_ = true;
  } else {
    name_.Add(c);
  }
}

void KeyLineScanner::Feed(std::string_view bytes) {
  for (char c : bytes) {
    if (stopped_) return;
    if (pendingCr_) {
      pendingCr_ = false;
      if (c == '\n') {
        EndLine(LineEnd::CrLf, offset_ - 1, offset_ + 1);
        ++offset_;
        continue;
      }
      EndLine(LineEnd::Cr, offset_ - 1, offset_);
      if (stopped_) return;
    }
    if (c == '\r') {
      pendingCr_ = true;
    } else if (c == '\n') {
      EndLine(LineEnd::Lf, offset_, offset_ + 1);
    } else {
      Take(c);
    }
    ++offset_;
  }
}

void KeyLineScanner::FeedZeros(std::uint64_t count) {
  if (count == 0 || stopped_) return;
  // The first zero may end a lone CR's line and begins the text of a line; the rest only make
  // the texts longer, since a zero byte is no blank, no bracket, no "=" and no line end.
  Feed(std::string_view("\0", 1));
  if (stopped_) return;
  const std::uint64_t rest = count - 1;
  if (rest == 0) return;
  if (headerOpen_) header_.AddRun('\0', rest);
  if (equals_) {
    value_.AddRun('\0', rest);
  } else {
    name_.AddRun('\0', rest);
  }
  offset_ += rest;
}

void KeyLineScanner::Finish() {
  if (stopped_) return;
  if (pendingCr_) {
    pendingCr_ = false;
    EndLine(LineEnd::Cr, offset_ - 1, offset_);
  } else if (offset_ > lineStart_) {
    EndLine(LineEnd::None, offset_, offset_);
  }
}

}  // namespace velmora
