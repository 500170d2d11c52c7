// The real platform's picture probe and file copy, on the files players leave lying around.
#include <gtest/gtest.h>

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
