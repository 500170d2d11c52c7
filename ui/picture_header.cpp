#include "ui/picture_header.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace velmora::pictures {

namespace {

constexpr std::uint64_t kMostBytes = std::uint64_t{kMostPictureMegabytes} << 20;

// Reads forward through a source a window at a time, so that stepping over the many small
// blocks of a GIF, or the bytes a JPEG may hold between its segments, costs no read each.
class Cursor {
 public:
  explicit Cursor(ByteSource& source) : source_(source) {}

  // The byte at the cursor, moving past it; false at the end.
  bool Next(unsigned char& byte) {
    if (at_ < start_ || at_ - start_ >= size_) {
      start_ = at_;
      size_ = std::min(source_.ReadAt(at_, window_.data(), window_.size()), window_.size());
      if (size_ == 0) return false;
    }
    byte = window_[static_cast<std::size_t>(at_ - start_)];
    ++at_;
    return true;
  }
  bool Take(unsigned char* into, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
      if (!Next(into[i])) return false;
    }
    return true;
  }
  void Skip(std::uint64_t count) { at_ += count; }

 private:
  ByteSource& source_;
  std::array<unsigned char, 4096> window_{};
  std::uint64_t start_ = 0;
  std::size_t size_ = 0;
  std::uint64_t at_ = 0;
};

unsigned Little16(const unsigned char* b) { return b[0] | (unsigned{b[1]} << 8); }
std::uint32_t Little32(const unsigned char* b) {
  return b[0] | (std::uint32_t{b[1]} << 8) | (std::uint32_t{b[2]} << 16) |
         (std::uint32_t{b[3]} << 24);
}
unsigned Big16(const unsigned char* b) { return (unsigned{b[0]} << 8) | b[1]; }

// Holds a header that says how big its picture is to the bounds. `largest` is the most it
// states on each side, which may be more than the picture the decoder makes.
PictureHeader Bounded(PictureKind kind, std::int64_t width, std::int64_t height,
                      std::int64_t largestWidth, std::int64_t largestHeight,
                      std::uint64_t bytesPerPixel) {
  PictureHeader header;
  header.kind = kind;
  header.width = width;
  header.height = height;
  if (width <= 0 || height <= 0) {
    header.fault = PictureFault::Damaged;
    return header;
  }
  if (largestWidth > kMostPictureSide || largestHeight > kMostPictureSide) {
    header.width = largestWidth;
    header.height = largestHeight;
    header.fault = PictureFault::SideTooLong;
    return header;
  }
  // Both sides are within the bound here, so this cannot overflow.
  header.decodeBytes =
      static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * bytesPerPixel;
  header.fault = header.decodeBytes > kMostBytes ? PictureFault::TooMuchMemory : PictureFault::None;
  return header;
}

PictureHeader Damaged(PictureKind kind) {
  PictureHeader header;
  header.kind = kind;
  header.fault = PictureFault::Damaged;
  return header;
}

// Steps over the data blocks of a GIF, up to the empty one that ends them.
bool SkipGifBlocks(Cursor& cursor) {
  unsigned char length = 0;
  for (;;) {
    if (!cursor.Next(length)) return false;
    if (length == 0) return true;
    cursor.Skip(length);
  }
}

// A GIF is decoded on a canvas the size of its logical screen, or, when that says 0, the
// size its first frame reaches to; only that first frame is decoded. Every side it states
// counts: a screen or a frame beyond the bound is refused even where the decoder would clip it.
PictureHeader ReadGif(Cursor& cursor) {
  unsigned char screen[7];
  if (!cursor.Take(screen, sizeof screen)) return Damaged(PictureKind::Gif);
  const std::int64_t screenWidth = Little16(screen);
  const std::int64_t screenHeight = Little16(screen + 2);
  if ((screen[4] & 0x80) != 0) cursor.Skip(3u << ((screen[4] & 0x07) + 1));  // global colours
  for (;;) {
    unsigned char block = 0;
    if (!cursor.Next(block)) return Damaged(PictureKind::Gif);
    if (block == 0x21) {  // an extension: its label, then its blocks
      unsigned char label = 0;
      if (!cursor.Next(label) || !SkipGifBlocks(cursor)) return Damaged(PictureKind::Gif);
      continue;
    }
    // The end, or anything else, before a frame: there are no pixels to decode.
    if (block != 0x2C) return Damaged(PictureKind::Gif);
    unsigned char frame[9];
    if (!cursor.Take(frame, sizeof frame)) return Damaged(PictureKind::Gif);
    const std::int64_t right = std::int64_t{Little16(frame)} + Little16(frame + 4);
    const std::int64_t bottom = std::int64_t{Little16(frame + 2)} + Little16(frame + 6);
    const std::int64_t width = screenWidth > 0 ? screenWidth : right;
    const std::int64_t height = screenHeight > 0 ? screenHeight : bottom;
    return Bounded(PictureKind::Gif, width, height, std::max(screenWidth, right),
                   std::max(screenHeight, bottom), 4);
  }
}

// A BMP states its size in its information header: 16-bit sides in the oldest, signed 32-bit in
// the others, where a negative height stands for rows stored top down.
PictureHeader ReadBmp(Cursor& cursor) {
  unsigned char head[16];  // the rest of the file header, the information header's size, sides
  if (!cursor.Take(head, 16)) return Damaged(PictureKind::Bmp);
  const std::uint32_t infoSize = Little32(head + 12);
  std::int64_t width = 0;
  std::int64_t height = 0;
  if (infoSize == 12) {
    unsigned char sides[4];
    if (!cursor.Take(sides, 4)) return Damaged(PictureKind::Bmp);
    width = Little16(sides);
    height = Little16(sides + 2);
  } else if (infoSize >= 16) {
    unsigned char sides[8];
    if (!cursor.Take(sides, 8)) return Damaged(PictureKind::Bmp);
    width = static_cast<std::int32_t>(Little32(sides));
    height = static_cast<std::int32_t>(Little32(sides + 4));
    height = height < 0 ? -height : height;  // in 64 bits, so the least height turns too
  } else {
    return Damaged(PictureKind::Bmp);
  }
  return Bounded(PictureKind::Bmp, width, height, width, height, 4);
}

bool IsFrameHeader(unsigned char marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// A JPEG states its size in its frame header, which any number of segments may come before.
// Bytes between segments are stepped over as the decoder steps over them. A progressive JPEG
// keeps every coefficient of every component while it decodes, two bytes each.
PictureHeader ReadJpeg(Cursor& cursor) {
  for (;;) {
    unsigned char byte = 0;
    do {
      if (!cursor.Next(byte)) return Damaged(PictureKind::Jpeg);
    } while (byte != 0xFF);
    do {
      if (!cursor.Next(byte)) return Damaged(PictureKind::Jpeg);
    } while (byte == 0xFF);
    const unsigned char marker = byte;
    if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;
    // A second start, the end, or the pixels before any frame header.
    if (marker == 0xD8 || marker == 0xD9 || marker == 0xDA) return Damaged(PictureKind::Jpeg);
    unsigned char length[2];
    if (!cursor.Take(length, 2) || Big16(length) < 2) return Damaged(PictureKind::Jpeg);
    if (!IsFrameHeader(marker)) {
      cursor.Skip(Big16(length) - 2);
      continue;
    }
    unsigned char frame[6];  // precision, height, width, components
    if (Big16(length) < 8 || !cursor.Take(frame, sizeof frame)) return Damaged(PictureKind::Jpeg);
    const std::int64_t height = Big16(frame + 1);
    const std::int64_t width = Big16(frame + 3);
    const unsigned components = frame[5];
    if (components == 0) return Damaged(PictureKind::Jpeg);
    const bool progressive = (marker & 0x03) == 0x02;  // C2, C6, CA, CE
    return Bounded(PictureKind::Jpeg, width, height, width, height,
                   4 + (progressive ? 2u * components : 0u));
  }
}

}  // namespace

std::size_t MemoryBytes::ReadAt(std::uint64_t offset, unsigned char* into, std::size_t count) {
  if (offset >= bytes_.size()) return 0;
  const std::size_t from = static_cast<std::size_t>(offset);
  const std::size_t taken = std::min(count, bytes_.size() - from);
  std::memcpy(into, bytes_.data() + from, taken);
  return taken;
}

PictureHeader ReadPictureHeader(ByteSource& bytes) {
  // Told apart by content, as the decoders tell them.
  unsigned char start[6] = {};
  const std::size_t got = std::min(bytes.ReadAt(0, start, sizeof start), sizeof start);
  Cursor cursor(bytes);
  if (got >= 2 && start[0] == 'B' && start[1] == 'M') {
    cursor.Skip(2);
    return ReadBmp(cursor);
  }
  if (got >= 2 && start[0] == 0xFF && start[1] == 0xD8) {
    cursor.Skip(2);
    return ReadJpeg(cursor);
  }
  if (got == 6 && (std::memcmp(start, "GIF87a", 6) == 0 || std::memcmp(start, "GIF89a", 6) == 0)) {
    cursor.Skip(6);
    return ReadGif(cursor);
  }
  return {};
}

PictureHeader ReadPictureHeader(std::span<const unsigned char> bytes) {
  MemoryBytes source(bytes);
  return ReadPictureHeader(source);
}

}  // namespace velmora::pictures
