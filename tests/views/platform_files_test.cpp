// The real platform's picture probe and file copy, on the files players leave lying around.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <algorithm>
#include <filesystem>

#include <sys/stat.h>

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
  for (const std::string& path :
       {folder.File("pipe.gif"), folder.File("folder.gif"), folder.File("missing.gif"),
        std::string("/dev/zero")}) {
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
