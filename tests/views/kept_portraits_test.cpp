// A player's portrait is decoded once, when New Game reads the realmling folder, at the size the
// realmling list shows it; the list draws its icon from those pixels instead of the file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <memory>

#include "setup/setup_model.h"
#include "setup/setup_window.h"
#include "support/realmling_files.h"
#include "support/recording_navigator.h"
#include "support/temp_folder.h"
#include "ui/pictures.h"
#include "ui/qt_platform.h"

namespace velmora {
namespace {

// The small BMP of the tests in another colour: red instead of green.
std::string RedBmp(int width, int height) {
  std::string bmp = testing::TinyBmp(width, height);
  for (std::size_t at = bmp.find("\x40\x90\x20", 54); at != std::string::npos;
       at = bmp.find("\x40\x90\x20", at + 3)) {
    bmp.replace(at, 3, "\x20\x20\xC0");
  }
  return bmp;
}

bool Reddish(const QColor& colour) { return colour.red() > 150 && colour.green() < 100; }
bool Greenish(const QColor& colour) { return colour.green() > colour.red(); }

// The file is changed once the window is open: where the kept pixels serve, the icon still shows
// the picture as it was read; on a screen sharper than the one they were decoded for, the file
// is read again.
TEST(KeptPortraits, TheListIconIsDrawnFromThePixelsReadWithTheFolder) {
  testing::TempFolder folder;
  DataFolder data(folder.Path());
  QtPlatform platform(QString::fromStdString(data.Root()));
  testing::RecordingNavigator navigator;
  GameWide game;
  testing::WriteRealmlingFile(folder, "red", testing::RealmlingKeys("Redland"));
  folder.Write("realmlings/Redland_white.jpg", RedBmp(168, 84));
  SetupWindow window(std::make_unique<SelectrealmlingModel>(game, data, platform, navigator));
  ASSERT_EQ(window.Model().Catalogue().RowCount(), 196);
  const auto* kept = pictures::KeptPixels::Of(window.Model().Catalogue().WhitePicture(196).pixels);
  ASSERT_NE(kept, nullptr);
  const qreal screen = pictures::RatioOf(nullptr);
  // Decoded no larger than the icon on the sharpest screen: 168 by 84 fitted in 32 by 32.
  EXPECT_EQ(kept->Image().size(), QSize(qRound(32 * screen), qRound(16 * screen)));
  EXPECT_EQ(kept->Whole(), QSize(168, 84));
  // The markers are not shown in this window, and are not kept.
  EXPECT_EQ(window.Model().Catalogue().MarkerPicture(196).pixels, nullptr);

  folder.Write("realmlings/Redland_white.jpg", testing::TinyBmp(168, 84));  // now green
  for (qreal ratio : {1.0, 2.0}) {
    SCOPED_TRACE(ratio);
    const QImage icon = window.RealmlingIcon(196, ratio).toImage();
    const QColor middle = icon.pixelColor(icon.width() / 2, icon.height() / 2);
    EXPECT_EQ(icon.pixelColor(icon.width() / 2, 1), QColor(Qt::white));
    if (ratio <= screen) {
      EXPECT_TRUE(Reddish(middle)) << middle.name().toStdString();
    } else {
      EXPECT_TRUE(Greenish(middle)) << middle.name().toStdString();
    }
  }
}

// What players' pictures keep ahead is bounded: past the bound a picture is not kept, and the
// window reads its file when it shows it.
TEST(KeptPortraits, KeptPixelsStayWithinTheirBound) {
  const QImage small(32, 32, QImage::Format_RGB32);
  auto first = pictures::KeptPixels::Keep(small, QSize(84, 84));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Whole(), QSize(84, 84));
  // Never filled: taken for its size alone.
  const qint64 most = qint64{pictures::kMostKeptKilobytes} << 10;
  const QImage beyond(1024, static_cast<int>(most / 4096) + 1, QImage::Format_RGB32);
  ASSERT_GT(beyond.sizeInBytes(), most);
  EXPECT_FALSE(pictures::KeptPixels::Room(beyond.sizeInBytes()));
  EXPECT_EQ(pictures::KeptPixels::Keep(beyond, beyond.size()), nullptr);
  EXPECT_EQ(pictures::KeptPixels::Keep(QImage(), QSize(1, 1)), nullptr);
  // What is let go of makes room again.
  std::vector<std::shared_ptr<const pictures::KeptPixels>> many;
  const QImage quarter(1024, static_cast<int>(most / 4096 / 4), QImage::Format_RGB32);
  while (auto one = pictures::KeptPixels::Keep(quarter, quarter.size())) many.push_back(one);
  EXPECT_EQ(many.size(), 3u);  // the first picture takes a little room too
  EXPECT_FALSE(pictures::KeptPixels::Room(quarter.sizeInBytes()));
  many.pop_back();
  EXPECT_TRUE(pictures::KeptPixels::Room(quarter.sizeInBytes()));
  EXPECT_NE(pictures::KeptPixels::Keep(quarter, quarter.size()), nullptr);
}

}  // namespace
}  // namespace velmora
