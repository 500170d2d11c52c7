// A player's picture is held to the side and memory bounds by its header, before a decoder sees
// it: a few bytes that declare a huge picture are refused at once, with the reason, and so are
// headers cut short or wrong. The cases include what the fuzzing of the header reader found.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QString>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "support/realmling_files.h"
#include "support/temp_folder.h"
#include "ui/picture_header.h"
#include "ui/pictures.h"

namespace velmora {
namespace {

using pictures::PictureKind;

std::string Le16(unsigned value) {
  return {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
}
std::string Le32(std::uint32_t value) { return Le16(value & 0xFFFF) + Le16(value >> 16); }
std::string Be16(unsigned value) {
  return {static_cast<char>((value >> 8) & 0xFF), static_cast<char>(value & 0xFF)};
}

// A GIF with a two-colour table and one frame of one pixel's data.
std::string Gif(unsigned screenWidth, unsigned screenHeight, unsigned left, unsigned top,
                unsigned width, unsigned height) {
  return "GIF89a" + Le16(screenWidth) + Le16(screenHeight) +
         std::string("\xF0\x00\x00\xC0\x30\x30\x00\x00\x00", 9) + "\x2C" + Le16(left) + Le16(top) +
         Le16(width) + Le16(height) + std::string("\x00\x02\x02\x44\x01\x00\x3B", 7);
}

// A BMP header with the information header of `infoSize` bytes and the sides given, followed by
// a few bytes of pixels.
std::string Bmp(std::uint32_t infoSize, std::int64_t width, std::int64_t height) {
  std::string bmp = "BM" + Le32(70) + Le32(0) + Le32(14 + infoSize) + Le32(infoSize);
  if (infoSize == 12) {
    bmp += Le16(static_cast<unsigned>(width)) + Le16(static_cast<unsigned>(height)) + Le16(1) +
           Le16(24);
  } else {
    bmp += Le32(static_cast<std::uint32_t>(width)) + Le32(static_cast<std::uint32_t>(height)) +
           Le16(1) + Le16(24) + std::string(infoSize > 16 ? infoSize - 16 : 0, '\0');
  }
  return bmp + std::string(16, '\x40');
}

// The small JPEG of the tests with its frame header changed: its marker (C0 baseline, C2
// progressive), sides and number of components.
std::string Jpeg(unsigned width, unsigned height, unsigned char marker = 0xC0,
                 unsigned components = 3) {
  std::string jpeg = testing::TinyJpeg();
  const std::size_t frame = jpeg.find("\xFF\xC0");
  jpeg[frame + 1] = static_cast<char>(marker);
  jpeg.replace(frame + 5, 4, Be16(height) + Be16(width));
  jpeg[frame + 9] = static_cast<char>(components);
  return jpeg;
}

// The small JPEG with `padding` bytes of comments before its frame header.
std::string JpegWithComments(std::size_t padding) {
  const std::string jpeg = testing::TinyJpeg();
  std::string comments;
  while (padding > 0) {
    const std::size_t block = std::min<std::size_t>(padding, 60000);
    comments += "\xFF\xFE" + Be16(static_cast<unsigned>(block + 2)) + std::string(block, 'c');
    padding -= block;
  }
  return jpeg.substr(0, 2) + comments + jpeg.substr(2);
}

constexpr int kUnchecked = -1;
// Within the bounds, and yet its decoder takes seconds to fill the canvas it declares: not
// looked at in the tests.
constexpr int kNotLookedAt = -2;

struct Case {
  const char* name;
  std::string bytes;
  PictureKind kind;
  PictureFault fault;
  std::int64_t width;
  std::int64_t height;
  // For a header within the bounds: whether the pixels decode (1) or not (0); kUnchecked when
  // the decoder's answer on such bytes is its own affair, kNotLookedAt when it takes long.
  int decodes = kUnchecked;
};

std::vector<Case> Cases() {
  const std::string gif = testing::TinyGif(33, 33);
  const std::string jpeg = testing::TinyJpeg();
  const std::string bmp = testing::TinyBmp(4, 3);
  std::string topDown = bmp;
  topDown.replace(22, 4, Le32(static_cast<std::uint32_t>(-3)));
  const std::size_t jpegFrame = jpeg.find("\xFF\xC0");
  const PictureFault none = PictureFault::None;
  const PictureFault side = PictureFault::SideTooLong;
  const PictureFault memory = PictureFault::TooMuchMemory;
  const PictureFault damaged = PictureFault::Damaged;
  const PictureFault other = PictureFault::NotAPicture;
  return {
      // Within the bounds.
      {"gif", gif, PictureKind::Gif, none, 33, 33, 1},
      {"jpeg", jpeg, PictureKind::Jpeg, none, 2, 2, 1},
      {"bmp", bmp, PictureKind::Bmp, none, 4, 3, 1},
      {"bmp stored top down", topDown, PictureKind::Bmp, none, 4, 3, 1},
      {"gif whose screen says 0 takes its frame's reach", Gif(0, 0, 10, 5, 20, 30),
       PictureKind::Gif, none, 30, 35},
      {"gif at the side bound", Gif(16384, 1, 0, 0, 1, 1), PictureKind::Gif, none, 16384, 1},
      {"jpeg after 70,000 bytes of comments", JpegWithComments(70000), PictureKind::Jpeg, none, 2,
       2, 1},
      {"jpeg with stray bytes and fill before its frame",
       jpeg.substr(0, jpegFrame) + "junk\xFF\xFF" + jpeg.substr(jpegFrame), PictureKind::Jpeg, none,
       2, 2},
      {"baseline jpeg of 6000 by 6000", Jpeg(6000, 6000), PictureKind::Jpeg, none, 6000, 6000},
      // Found by fuzzing: a few bytes declaring a canvas within both bounds, which the decoder
      // fills whole (about 200 MB).
      {"gif of 4096 by 12336 in 23 bytes",
       std::string("GIF89a\x00\x10\x30\x30\x21\x00\x00\x2C", 14) + std::string(6, '\0') +
           std::string("\x02\x01\x00", 3),
       PictureKind::Gif, none, 4096, 12336, kNotLookedAt},
      {"gif whose screen says 0 wide and frame reaches 4094",
       std::string("GIF89a\x00\x00\x30\x30\x21\x00\x00\x2C\xFF\x01\x00\x00\xFF", 19) +
           std::string(116, '\x0D') + std::string("\x00\x02\x01\x12", 4),
       PictureKind::Gif, none, 4094, 12336, kNotLookedAt},
      // Beyond the side bound.
      {"gif of 18220 by 20 in 35 bytes", testing::TinyGif(18220, 20), PictureKind::Gif, side, 18220,
       20},
      {"gif of 64294 by 555", testing::TinyGif(64294, 555), PictureKind::Gif, side, 64294, 555},
      {"gif whose frame reaches past the side", Gif(10, 10, 16380, 0, 10, 1), PictureKind::Gif,
       side, 16390, 10},
      {"gif whose screen says 0 and frame lies far out", Gif(0, 0, 20000, 0, 1, 1),
       PictureKind::Gif, side, 20001, 1},
      {"bmp stored top down, 5 by 8519491", Bmp(40, 5, -8519491), PictureKind::Bmp, side, 5,
       8519491},
      {"bmp of the least height", Bmp(40, 5, INT_MIN), PictureKind::Bmp, side, 5,
       std::int64_t{1} << 31},
      {"bmp with the oldest header, 40000 wide", Bmp(12, 40000, 1), PictureKind::Bmp, side, 40000,
       1},
      {"bmp with the newest header, 16385 high", Bmp(124, 1, 16385), PictureKind::Bmp, side, 1,
       16385},
      {"jpeg 20000 wide", Jpeg(20000, 100), PictureKind::Jpeg, side, 20000, 100},
      {"jpeg 16385 high", Jpeg(100, 16385), PictureKind::Jpeg, side, 100, 16385},
      // Beyond the memory bound.
      {"gif of 16000 by 16000", testing::TinyGif(16000, 16000), PictureKind::Gif, memory, 16000,
       16000},
      {"bmp of 10000 by 10000", Bmp(40, 10000, 10000), PictureKind::Bmp, memory, 10000, 10000},
      {"bmp stored top down, 16384 by 8192", Bmp(40, 16384, -8192), PictureKind::Bmp, memory, 16384,
       8192},
      {"jpeg of 16000 by 16000", Jpeg(16000, 16000), PictureKind::Jpeg, memory, 16000, 16000},
      {"progressive jpeg of 6000 by 6000", Jpeg(6000, 6000, 0xC2), PictureKind::Jpeg, memory, 6000,
       6000},
      // Cut short or wrong.
      {"gif cut in its screen", gif.substr(0, 9), PictureKind::Gif, damaged, 0, 0},
      {"gif without a frame", gif.substr(0, 19), PictureKind::Gif, damaged, 0, 0},
      {"gif cut in its frame", gif.substr(0, 25), PictureKind::Gif, damaged, 0, 0},
      {"gif that ends before a frame", gif.substr(0, 19) + ";", PictureKind::Gif, damaged, 0, 0},
      {"gif with an unknown block", gif.substr(0, 19) + "\x07", PictureKind::Gif, damaged, 0, 0},
      {"gif with an extension cut short", gif.substr(0, 19) + "\x21\xF9\x04\x01", PictureKind::Gif,
       damaged, 0, 0},
      {"gif of no pixels", Gif(0, 0, 0, 0, 0, 0), PictureKind::Gif, damaged, 0, 0},
      {"bmp cut in its header", bmp.substr(0, 20), PictureKind::Bmp, damaged, 0, 0},
      {"bmp cut in its sides", bmp.substr(0, 24), PictureKind::Bmp, damaged, 0, 0},
      {"bmp with an information header of 8 bytes", Bmp(8, 4, 3), PictureKind::Bmp, damaged, 0, 0},
      {"bmp of a negative width", Bmp(40, -4, 3), PictureKind::Bmp, damaged, -4, 3},
      {"bmp of no height", Bmp(40, 4, 0), PictureKind::Bmp, damaged, 4, 0},
      {"bmp header without pixels", bmp.substr(0, 54), PictureKind::Bmp, none, 4, 3, 0},
      {"jpeg cut before its frame", jpeg.substr(0, jpegFrame), PictureKind::Jpeg, damaged, 0, 0},
      {"jpeg cut in its frame", jpeg.substr(0, jpegFrame + 7), PictureKind::Jpeg, damaged, 0, 0},
      {"jpeg whose pixels come before its frame", "\xFF\xD8\xFF\xDA" + jpeg.substr(2),
       PictureKind::Jpeg, damaged, 0, 0},
      {"jpeg that ends before its frame", std::string("\xFF\xD8\xFF\xD9", 4), PictureKind::Jpeg,
       damaged, 0, 0},
      {"jpeg that starts twice", "\xFF\xD8" + jpeg, PictureKind::Jpeg, damaged, 0, 0},
      {"jpeg segment shorter than its length", std::string("\xFF\xD8\xFF\xE0\x00\x01", 6),
       PictureKind::Jpeg, damaged, 0, 0},
      {"jpeg without a height", Jpeg(8, 0), PictureKind::Jpeg, damaged, 8, 0},
      {"jpeg without components", Jpeg(8, 8, 0xC0, 0), PictureKind::Jpeg, damaged, 0, 0},
      {"jpeg without its pixels", jpeg.substr(0, jpeg.find("\xFF\xDA")), PictureKind::Jpeg, none, 2,
       2, 0},
      // No picture of the game's kinds.
      {"nothing", "", PictureKind::None, other, 0, 0},
      {"png", "\x89PNG\r\n\x1A\n" + std::string(24, '\0'), PictureKind::None, other, 0, 0},
      {"gif signature cut short", "GIF89", PictureKind::None, other, 0, 0},
      {"a note that starts as a bmp does", "BMP? no, a note", PictureKind::Bmp, damaged, 0, 0},
  };
}

TEST(PictureLimits, TheHeaderAloneTellsKindSizeAndBounds) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    const pictures::PictureHeader header = pictures::ReadPictureHeader(
        std::span(reinterpret_cast<const unsigned char*>(c.bytes.data()), c.bytes.size()));
    EXPECT_EQ(header.kind, c.kind);
    EXPECT_EQ(header.fault, c.fault);
    if (c.fault == PictureFault::None || c.fault == PictureFault::SideTooLong ||
        c.fault == PictureFault::TooMuchMemory || c.width != 0) {
      EXPECT_EQ(header.width, c.width);
      EXPECT_EQ(header.height, c.height);
    }
  }
}

// The same bytes as files, as the game looks at them: a picture refused by its header is never
// decoded and says why; one within the bounds counts when its pixels decode.
TEST(PictureLimits, AFileIsRefusedByItsHeaderBeforeItIsDecoded) {
  testing::TempFolder folder;
  for (const Case& c : Cases()) {
    if (c.decodes == kNotLookedAt) continue;
    SCOPED_TRACE(c.name);
    folder.Write("picture", c.bytes);
    const pictures::FileLook look =
        pictures::LookAtFile(QString::fromStdString(folder.File("picture")));
    if (c.fault != PictureFault::None) {
      EXPECT_EQ(look.fault, c.fault);
      EXPECT_TRUE(look.pixels.isNull());
      if (c.fault == PictureFault::SideTooLong || c.fault == PictureFault::TooMuchMemory) {
        EXPECT_EQ(look.size.width(), std::min<std::int64_t>(c.width, INT_MAX));
        EXPECT_EQ(look.size.height(), std::min<std::int64_t>(c.height, INT_MAX));
      }
    } else if (c.decodes != kUnchecked) {
      EXPECT_EQ(look.fault, c.decodes == 1 ? PictureFault::None : PictureFault::Damaged);
      if (c.decodes == 1) {
        EXPECT_EQ(look.size, QSize(static_cast<int>(c.width), static_cast<int>(c.height)));
      }
    }
  }
}

// A file beyond the file bound, or none at all, is told apart from a picture beyond its bounds.
TEST(PictureLimits, MissingAndOversizedFilesSayWhy) {
  testing::TempFolder folder;
  folder.Write("huge.gif", testing::TinyGif(33, 33));
  ASSERT_EQ(truncate(folder.File("huge.gif").c_str(), kMostPictureFileBytes + 1), 0);
  EXPECT_EQ(pictures::LookAtFile(QString::fromStdString(folder.File("huge.gif"))).fault,
            PictureFault::FileTooLarge);
  EXPECT_EQ(pictures::LookAtFile(QString::fromStdString(folder.File("missing.gif"))).fault,
            PictureFault::NoFile);
  EXPECT_EQ(pictures::LookAtFile(QString::fromStdString(folder.Path())).fault,
            PictureFault::NoFile);
}

}  // namespace
}  // namespace velmora
