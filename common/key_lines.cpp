#include "common/key_lines.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace velmora {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The first CR or LF from `at` on, or `end`. Lines are mostly short: their end is looked for a
// block of bytes at a time where the processor offers it, and a long line's with memchr.
const char* FindLineEnd(const char* at, const char* end) {
  const char* const near = end - at > 64 ? at + 64 : end;
#if defined(__SSE2__)
  const __m128i crs = _mm_set1_epi8('\r');
  const __m128i lfs = _mm_set1_epi8('\n');
  while (near - at >= 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const int found =
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, crs), _mm_cmpeq_epi8(block, lfs)));
    if (found != 0) return at + __builtin_ctz(static_cast<unsigned>(found));
    at += 16;
  }
#endif
  for (; at < near; ++at) {
    if (*at == '\r' || *at == '\n') return at;
  }
  if (at == end) return end;
  const void* lf = std::memchr(at, '\n', static_cast<std::size_t>(end - at));
  const char* limit = lf != nullptr ? static_cast<const char*>(lf) : end;
  const void* cr = std::memchr(at, '\r', static_cast<std::size_t>(limit - at));
  return cr != nullptr ? static_cast<const char*>(cr) : limit;
}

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

void BoundedText::AddText(std::string_view text) {
  if (length_ == 0) {
    std::size_t lead = 0;
    while (lead < text.size() && IsBlank(text[lead])) ++lead;
    text.remove_prefix(lead);
  }
  std::size_t last = text.size();
  while (last > 0 && IsBlank(text[last - 1])) --last;
  if (last > 0) {
    // Up to its last byte that is no blank, the text counts whole.
    TakePendingBlanks();
    if (kept_.size() < limit_) kept_.append(text.data(), std::min(limit_ - kept_.size(), last));
    length_ += last;
    last_ = text[last - 1];
  }
  if (last == text.size()) return;
  // The blanks after it wait for something to follow them.
  const std::size_t blanks = text.size() - last;
  const std::size_t held = kept_.size() + pending_.size();
  if (held < limit_) pending_.append(text.data() + last, std::min(limit_ - held, blanks));
  pendingCount_ += blanks;
}

KeyLineScanner::KeyLineScanner(LineSink& sink, std::size_t nameLimit, std::size_t valueLimit,
                               const NameStarts* names)
    : sink_(sink),
      nameLimit_(nameLimit),
      valueLimit_(valueLimit),
      names_(names),
      everyLine_(sink.WantsEveryLine()) {}

void NameStarts::Add(std::string_view name) {
  if (name.empty()) {
    starts_['='] = true;
    return;
  }
  const char c = name.front();
  starts_[static_cast<unsigned char>(c)] = true;
  starts_[static_cast<unsigned char>(LowerAscii(c))] = true;
  if (c >= 'a' && c <= 'z') starts_[static_cast<unsigned char>(c - 'a' + 'A')] = true;
}

void KeyLineScanner::HandOver(LineEnd end, std::uint64_t stop) {
  ScannedLine line;
  line.start = lineStart_;
  line.stop = stop;
  line.end = end;
  if (reading_ == Reading::Blanks) {
    line.kind = LineKind::Blank;
  } else if (reading_ == Reading::Parts) {
    if (first_ == '[' && headerClosed_) {
      line.kind = LineKind::Header;
      line.velm = header_.Whole() && EqualNoCase(header_.Kept(), "Velm");
    } else if (first_ != ';' && equals_) {
      // A line that opens a bracket it never closes is a key line like any other.
      line.kind = LineKind::Key;
      line.name = &name_;
      line.value = &value_;
    }
  }
  if (!sink_.Line(line)) stopped_ = true;
}

void KeyLineScanner::Take(std::string_view text) {
  if (reading_ == Reading::Blanks) {
    std::size_t lead = 0;
    while (lead < text.size() && IsBlank(text[lead])) ++lead;
    if (lead == text.size()) return;
    text.remove_prefix(lead);
    first_ = text.front();
    // A bracket may begin a header, which every reader wants to see.
    if (first_ != '[' && names_ != nullptr && !names_->Has(first_)) {
      reading_ = Reading::Skipped;
      return;
    }
    reading_ = Reading::Parts;
    equals_ = false;
    headerOpen_ = false;
    headerClosed_ = false;
    name_.Reset(nameLimit_);
    value_.Reset(valueLimit_);
    if (first_ == '[') {
      header_.Reset(kSectionNameLimit);
      headerOpen_ = true;
      // The bracket begins the key name too, should no "]" close it.
      name_.Add('[');
      text.remove_prefix(1);
    }
  }
  if (reading_ == Reading::Skipped) return;
  if (headerOpen_) {
    const std::size_t close = text.find(']');
    header_.AddText(text.substr(0, close));
    if (close != std::string_view::npos) {
      headerOpen_ = false;
      headerClosed_ = true;
    }
  }
  if (equals_) {
    value_.AddText(text);
    return;
  }
  const std::size_t equals = text.find('=');
  name_.AddText(text.substr(0, equals));
  if (equals != std::string_view::npos) {
    equals_ = true;
    value_.AddText(text.substr(equals + 1));
  }
}

void KeyLineScanner::Feed(std::string_view bytes) {
  const char* at = bytes.data();
  const char* const end = at + bytes.size();
  while (at < end && !stopped_) {
    if (pendingCr_) {
      pendingCr_ = false;
      if (*at == '\n') {
        EndLine(LineEnd::CrLf, offset_ - 1, offset_ + 1);
        ++at;
        ++offset_;
        continue;
      }
      EndLine(LineEnd::Cr, offset_ - 1, offset_);
      continue;
    }
    const char* stop = FindLineEnd(at, end);
    if (stop != at) {
      if (reading_ != Reading::Skipped)
        Take(std::string_view(at, static_cast<std::size_t>(stop - at)));
      offset_ += static_cast<std::uint64_t>(stop - at);
      at = stop;
      if (at == end) return;
    }
    if (*at == '\r') {
      if (at + 1 < end && at[1] == '\n') {
        EndLine(LineEnd::CrLf, offset_, offset_ + 2);
        at += 2;
        offset_ += 2;
        continue;
      }
      pendingCr_ = true;  // a LF in the next piece may still belong to it
    } else {
      EndLine(LineEnd::Lf, offset_, offset_ + 1);
    }
    ++at;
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
  if (reading_ == Reading::Parts) {
    if (headerOpen_) header_.AddRun('\0', rest);
    if (equals_) {
      value_.AddRun('\0', rest);
    } else {
      name_.AddRun('\0', rest);
    }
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
