/*
 * Stands in for the platform's picture and file work. Each picture request is recorded, and its
 * size is read from the file's own header bytes (GIF, BMP or the JPEG frame header). Pixels are
 * attached only when that size is valid and the picture is shown somewhere. CopyFileOver
 * overwrites the target and reports failure as false.
 */
#include "support/fake_platform.h"

#include <filesystem>
#include <fstream>

namespace velmora::testing {

namespace {

// Reads the size from the picture's own header, as the real platform tells pictures by content.
PictureSize SizeFromHeader(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // An unreadable file gives a default-constructed size.
  if (!in) return {};
  unsigned char header[32] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  auto count = in.gcount();
  if (count >= 10 && header[0] == 'G' && header[1] == 'I' && header[2] == 'F') {
    // GIF width and height are 16-bit little-endian values at bytes 6–9.
    return {header[6] | (header[7] << 8), header[8] | (header[9] << 8)};
  }
  if (count >= 26 && header[0] == 'B' && header[1] == 'M') {
    int w = header[18] | (header[19] << 8) | (header[20] << 16) | (header[21] << 24);
    int h = header[22] | (header[23] << 8) | (header[24] << 16) | (header[25] << 24);
    // BMP width and height are 32-bit little-endian values at offsets 18 and 22. A negative height
    // marks rows stored top-down, so its magnitude is taken.
    return {w, h < 0 ? -h : h};
  }
  if (count >= 3 && header[0] == 0xFF && header[1] == 0xD8 && header[2] == 0xFF) {
    // Walk the JPEG segments to the frame header.
    in.clear();
    // A file shorter than 32 bytes leaves the stream failed after the read, so its state is
    // cleared before seeking past the start marker.
    in.seekg(2);
    while (in) {
      int marker = 0;
      do {
        marker = in.get();
      } while (in && marker == 0xFF);
      if (!in) break;
      int hi = in.get();
      int lo = in.get();
      int length = (hi << 8) | lo;
      // Start-of-frame markers are C0–CF, less C4, C8 and CC. After the length come one precision
      // byte, then the big-endian height and width.
      if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
        in.get();
        int h = (in.get() << 8);
        h |= in.get();
        int w = (in.get() << 8);
        w |= in.get();
        if (in) return {w, h};
        break;
      }
      // A segment's length counts its own two bytes. A smaller value would stop the seek from
      // moving forward.
      if (length < 2) break;
      in.seekg(length - 2, std::ios::cur);
    }
  }
  return {};
}

}  // namespace

std::vector<PictureLook> FakePlatform::LookAtPictures(const std::vector<PictureRequest>& requests) {
  std::vector<PictureLook> looks;
  for (const PictureRequest& request : requests) {
    // Every request is recorded, even one whose file cannot be read.
    lookedAt.push_back(request);
    PictureLook look{SizeFromHeader(request.path), nullptr};
    if (look.size.Valid() && request.shown != PictureShown::Nowhere) {
      look.pixels = std::make_shared<FakePixels>(request.path);
    }
    looks.push_back(std::move(look));
  }
  return looks;
}

bool FakePlatform::CopyFileOver(const std::string& from, const std::string& to) {
  std::error_code error;
  std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, error);
  // Errors come back through `error` rather than as exceptions.
  return !error;
}

}  // namespace velmora::testing
