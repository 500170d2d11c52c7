// libFuzzer: the picture header reader on any bytes at all. It must never read past them nor
// hang, it must read the same whether its bytes come in one piece or a few at a time, and what
// it lets a decoder have must lie within the game's bounds.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

#include "ui/picture_header.h"

namespace {

using velmora::PictureFault;
using velmora::pictures::ByteSource;
using velmora::pictures::PictureHeader;
using velmora::pictures::PictureKind;

// The same bytes, handed over a few at a time, as a slow file might.
class Trickle : public ByteSource {
 public:
  explicit Trickle(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::size_t ReadAt(std::uint64_t offset, unsigned char* into, std::size_t count) override {
    if (offset >= bytes_.size()) return 0;
    const std::size_t left = bytes_.size() - static_cast<std::size_t>(offset);
    const std::size_t taken = std::min({count, left, std::size_t{7}});
    std::memcpy(into, bytes_.data() + offset, taken);
    return taken;
  }

 private:
  std::span<const std::uint8_t> bytes_;
};

void Require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const PictureHeader whole = velmora::pictures::ReadPictureHeader(bytes);
  Trickle trickle(bytes);
  const PictureHeader pieces = velmora::pictures::ReadPictureHeader(trickle);
  Require(whole.kind == pieces.kind && whole.fault == pieces.fault && whole.width == pieces.width &&
          whole.height == pieces.height && whole.decodeBytes == pieces.decodeBytes);
  Require((whole.kind == PictureKind::None) == (whole.fault == PictureFault::NotAPicture));
  if (whole.fault == PictureFault::None) {
    Require(whole.width > 0 && whole.width <= velmora::kMostPictureSide);
    Require(whole.height > 0 && whole.height <= velmora::kMostPictureSide);
    Require(whole.decodeBytes >= static_cast<std::uint64_t>(whole.width * whole.height * 4));
    Require(whole.decodeBytes <= std::uint64_t{velmora::kMostPictureMegabytes} << 20);
  }
  return 0;
}
