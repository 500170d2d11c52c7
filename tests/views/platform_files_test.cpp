// The real platform's picture probe and file copy, on the files players leave lying around.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QImage>
#include <algorithm>
#include <filesystem>

#include "setup/catalogue.h"
#include "support/realmling_files.h"
#include "support/temp_folder.h"
#include "ui/qt_platform.h"

namespace velmora {
namespace {

using testing::TempFolder;

TEST(QtPlatformFiles, OnlyRegularFilesAreProbedAsPictures) {
  TempFolder folder;
  QtPlatform platform(QString::fromStdString(folder.Path()));
  folder.Write("marker.gif", testing::TinyGif(33, 33));
  folder.Write("portrait.jpg", testing::TinyBmp(4, 3));  // told apart by content
  ASSERT_EQ(mkfifo(folder.File("pipe.gif").c_str(), 0600), 0);
  std::filesystem::create_directory(folder.File("folder.gif"));
  EXPECT_EQ(platform.PictureFileSize(folder.File("marker.gif")).width, 33);
  EXPECT_EQ(platform.PictureFileSize(folder.File("portrait.jpg")).height, 3);
  // A named pipe with no writer answers at once, as no picture.
  for (const std::string& path : {folder.File("pipe.gif"), folder.File("folder.gif"),
                                  folder.File("missing.gif"), std::string("/dev/zero")}) {
    EXPECT_FALSE(platform.PictureFileSize(path).Valid()) << path;
  }
}

// A JPEG of `width` x `height` with `padding` bytes of comment blocks ahead of its size, as
// cameras put their data there.
std::string JpegWithCommentsFirst(int width, int height, int padding) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::red);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPG");
  std::string jpeg(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  std::string comments;
  while (padding > 0) {
    const int block = std::min(padding, 60000);
    const int length = block + 2;
    comments += "\xFF\xFE";
    comments += static_cast<char>(length >> 8);
    comments += static_cast<char>(length & 0xFF);
    comments += std::string(static_cast<std::size_t>(block), 'c');
    padding -= block;
  }
  return jpeg.substr(0, 2) + comments + jpeg.substr(2);
}

TEST(QtPlatformFiles, APictureIsProbedWhereverItsSizeStands) {
  TempFolder folder;
  QtPlatform platform(QString::fromStdString(folder.Path()));
  struct Case {
    int padding;
    int width;
    int height;
  };
  // Around the first bytes read at once, and far beyond them.
  for (Case c : {Case{0, 17, 9}, Case{65000, 12, 30}, Case{65536, 40, 2}, Case{70000, 5, 6},
                 Case{250000, 64, 48}}) {
    folder.Write("camera.jpg", JpegWithCommentsFirst(c.width, c.height, c.padding));
    const PictureSize size = platform.PictureFileSize(folder.File("camera.jpg"));
    EXPECT_EQ(size.width, c.width) << c.padding;
    EXPECT_EQ(size.height, c.height) << c.padding;
  }
  // Cut short before its size: no picture, however long the part that is there.
  for (int padding : {100, 70000}) {
    const std::string whole = JpegWithCommentsFirst(8, 8, padding);
    folder.Write("cut.jpg", whole.substr(0, static_cast<std::size_t>(padding) + 4));
    EXPECT_FALSE(platform.PictureFileSize(folder.File("cut.jpg")).Valid()) << padding;
  }
}

// What the catalogue and the creator take as a picture: a GIF, JPEG or BMP whose pixels decode.
TEST(QtPlatformFiles, APictureCountsOnlyWhenItsPixelsDecode) {
  TempFolder folder;
  QtPlatform platform(QString::fromStdString(folder.Path()));
  const std::string jpeg = JpegWithCommentsFirst(12, 8, 0);
  const std::size_t scan = jpeg.find("\xFF\xDA");
  ASSERT_NE(scan, std::string::npos);
  QImage png(5, 5, QImage::Format_RGB32);
  png.fill(Qt::blue);
  QByteArray pngBytes;
  QBuffer buffer(&pngBytes);
  buffer.open(QIODevice::WriteOnly);
  png.save(&buffer, "PNG");
  struct Case {
    std::string bytes;
    int width;  // 0: no picture
  };
  const Case cases[] = {
      {testing::TinyBmp(4, 3), 4},
      {testing::TinyBmp(4, 3).substr(0, 54), 0},  // a header that says 4 by 3, and no pixel
      {testing::TinyGif(33, 33), 33},
      {testing::TinyGif(33, 33).substr(0, 19), 0},  // screen and colours, no image
      {jpeg, 12},
      {jpeg.substr(0, scan), 0},    // its size and tables, no scan
      {pngBytes.toStdString(), 0},  // a picture, of a kind the game takes not
      {"", 0},
  };
  for (const Case& c : cases) {
    folder.Write("picture", c.bytes);
    const PictureSize size = platform.PictureFileSize(folder.File("picture"));
    EXPECT_EQ(size.Valid(), c.width > 0) << c.bytes.size();
    if (c.width > 0) {
      EXPECT_EQ(size.width, c.width) << c.bytes.size();
    }
  }
}

// A realmling whose picture is a header without pixels, or far larger than memory, is left out
// of the catalogue as one whose picture is missing; the files after it are still read.
TEST(QtPlatformFiles, TheCatalogueSkipsARealmlingWhosePictureDoesNotDecode) {
  TempFolder folder;
  QtPlatform platform(QString::fromStdString(folder.Path()));
  for (const char* name : {"Anvil", "Blank", "Colossus", "Dune"}) {
    testing::WriteRealmlingFile(folder, name, testing::RealmlingKeys(name));
  }
  folder.Write("realmlings/Blank_white.jpg", testing::TinyBmp(84, 84).substr(0, 54));
  const std::string colossus = folder.File("realmlings/Colossus_transparent.gif");
  ASSERT_EQ(truncate(colossus.c_str(), off_t{100} << 30), 0);
  RealmlingCatalogue catalogue;
  DataFolder data(folder.Path());
  EXPECT_EQ(LoadRealmlingFiles(catalogue, data, platform), 2);
  EXPECT_EQ(catalogue.Value(196, kCatName), "Anvil");
  EXPECT_EQ(catalogue.Value(197, kCatName), "Dune");
}

TEST(QtPlatformFiles, ACopyReplacesThePictureOnlyWhenItIsWhole) {
  TempFolder folder;
  QtPlatform platform(QString::fromStdString(folder.Path()));
  folder.Write("old.gif", "old picture");
  folder.Write("new.gif", "new picture");
  ASSERT_EQ(mkfifo(folder.File("pipe.gif").c_str(), 0600), 0);
  EXPECT_FALSE(platform.CopyFileOver(folder.File("missing.gif"), folder.File("old.gif")));
  EXPECT_FALSE(platform.CopyFileOver(folder.File("pipe.gif"), folder.File("old.gif")));
  EXPECT_EQ(folder.Read("old.gif"), "old picture");
  EXPECT_TRUE(platform.CopyFileOver(folder.File("old.gif"), folder.File("old.gif")));
  EXPECT_EQ(folder.Read("old.gif"), "old picture");
  EXPECT_TRUE(platform.CopyFileOver(folder.File("new.gif"), folder.File("old.gif")));
  EXPECT_EQ(folder.Read("old.gif"), "new picture");
  EXPECT_EQ(folder.Read("new.gif"), "new picture");
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 3);  // no temporary file stays behind
}

}  // namespace
}  // namespace velmora
