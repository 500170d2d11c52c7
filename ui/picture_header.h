#pragma once
// What a picture file's first bytes say, read before anything is decoded: which of the kinds the
// game takes it is (by its content, whatever its name), how big the decoder will make it, and
// whether that stays within the game's bounds. A picture beyond them is never handed to a decoder,
// whose own checks would let a few bytes declare a picture that takes seconds and hundreds of
// megabytes to decode. Plain C++, so that it can be fed any bytes at all on its own.
#include <cstddef>
#include <cstdint>
#include <span>

#include "common/platform.h"

namespace velmora::pictures {

enum class PictureKind { None, Gif, Jpeg, Bmp };

// The bytes of a file, read at any place.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Copies up to `count` bytes from `offset` on into `into`; how many there were, fewer at the
  // end of the file.
  virtual std::size_t ReadAt(std::uint64_t offset, unsigned char* into, std::size_t count) = 0;
};

// Bytes already in memory.
class MemoryBytes : public ByteSource {
 public:
  explicit MemoryBytes(std::span<const unsigned char> bytes) : bytes_(bytes) {}
  std::size_t ReadAt(std::uint64_t offset, unsigned char* into, std::size_t count) override;

 private:
  std::span<const unsigned char> bytes_;
};

struct PictureHeader {
  PictureKind kind = PictureKind::None;
  // The picture the decoder makes, in pixels: for a GIF its canvas, which its first frame may
  // widen. A picture refused for its size keeps the largest size it states.
  std::int64_t width = 0;
  std::int64_t height = 0;
  // The memory its decoding takes at least, in bytes.
  std::uint64_t decodeBytes = 0;
  // None when it may be decoded; otherwise why not (NotAPicture for another kind, Damaged for a
  // header cut short or wrong, SideTooLong or TooMuchMemory for one beyond the bounds).
  PictureFault fault = PictureFault::NotAPicture;
};

// Reads the header of a GIF, JPEG or BMP picture and holds it to kMostPictureSide on each side
// and kMostPictureMegabytes of memory. Reads no further than the header needs (for a JPEG, the
// segments up to its frame header, which may stand far in); never fails.
PictureHeader ReadPictureHeader(ByteSource& bytes);
PictureHeader ReadPictureHeader(std::span<const unsigned char> bytes);

}  // namespace velmora::pictures
