// Every picture the game shows is in the program's resources at the size its window lays out,
// with its double-density twin, and every built-in realmling has a marker inside the map frame.
#include "ui/pictures.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <string>
#include <vector>

#include "support/realmling_files.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

struct Expected {
  QString path;
  QSize size;
};

std::vector<Expected> AllPictures() {
  std::vector<Expected> all;
  for (int map = 0; map <= 6; ++map) all.push_back({pictures::Map(map), {600, 440}});
  for (int id = 1; id <= 195; ++id) {
    all.push_back({pictures::Portrait(id), {84, 84}});
    all.push_back({pictures::Marker(id), {33, 33}});
  }
  for (int r = 0; r <= 9; ++r) {
    all.push_back({pictures::ResourceIcon(r), {16, 16}});
    // Carried beside the small ones at 32 by 32; no window shows them yet.
    all.push_back({QStringLiteral(":/icons/resource_%1_32.png").arg(r), {32, 32}});
  }
  for (int k = 0; k <= 5; ++k) all.push_back({pictures::Building(k), {64, 64}});
  for (int k = 0; k <= 3; ++k) all.push_back({pictures::Unit(k), {64, 64}});
  for (int t = 1; t <= 7; ++t) all.push_back({pictures::TabIcon(t), {16, 16}});
  for (int n = 1; n <= 12; ++n) all.push_back({pictures::RegionImprovement(n), {99, 114}});
  for (int n = 1; n <= 7; ++n) all.push_back({pictures::ReligionImprovement(n), {102, 117}});
  for (int n = 1; n <= 6; ++n) all.push_back({pictures::FixedImprovement(n), {99, 114}});
  const std::vector<Expected> single = {
      {pictures::Resource("icons/yes.png"), {16, 16}},
      {pictures::Resource("icons/no.png"), {16, 16}},
      {pictures::Resource("icons/points.png"), {16, 16}},
      {pictures::Resource("icons/esteem.png"), {16, 16}},
      {pictures::Resource("result/victory.png"), {297, 139}},
      {pictures::Resource("result/defeat.png"), {297, 139}},
      {pictures::Resource("menu/background.png"), {721, 399}},
      {pictures::Resource("menu/title.png"), {420, 80}},
      {pictures::Resource("menu/banner.png"), {715, 60}},
      {pictures::Resource("setup/background.png"), {689, 433}},
      {pictures::Resource("credits/logo.png"), {72, 72}},
      {pictures::Resource("credits/donate.png"), {140, 50}},
      {pictures::Resource("credits/banner.png"), {313, 60}},
      {pictures::Resource("creator/placeholder_white.png"), {137, 113}},
      {pictures::Resource("creator/placeholder_transparent.png"), {137, 113}},
      {pictures::Resource("creator/social_banner.png"), {120, 24}},
      {pictures::Resource("battle/background.png"), {593, 265}},
      {pictures::Resource("app/icon.png"), {256, 256}},
  };
  all.insert(all.end(), single.begin(), single.end());
  return all;
}

TEST(PicturesTest, EveryPictureLoadsAtItsSizeWithItsDoubleDensityTwin) {
  for (const Expected& e : AllPictures()) {
    const QPixmap picture = pictures::Load(e.path);
    ASSERT_FALSE(picture.isNull()) << e.path.toStdString();
    EXPECT_EQ(picture.deviceIndependentSize().toSize(), e.size) << e.path.toStdString();
    QString twinPath = e.path;
    twinPath.replace(QStringLiteral(".png"), QStringLiteral("@2x.png"));
    const QPixmap twin(twinPath);
    ASSERT_FALSE(twin.isNull()) << twinPath.toStdString();
    EXPECT_EQ(twin.size(), e.size * 2) << twinPath.toStdString();
  }
}

TEST(PicturesTest, ProgramIconAlsoComesAsSvg) {
  QFile svg(QStringLiteral(":/app/icon.svg"));
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  EXPECT_TRUE(svg.readAll().contains("<svg"));
}

TEST(PicturesTest, MarkerTableHoldsEveryRealmlingInsideTheFrame) {
  constexpr int kFrameWidth = 9000;
  constexpr int kFrameHeight = 6600;
  constexpr int kMarker = 495;
  QFile file(QStringLiteral(":/data/markers.csv"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
  QTextStream in(&file);
  ASSERT_EQ(in.readLine(), QStringLiteral("id,region_left,region_top,world_left,world_top"));
  int rows = 0;
  while (!in.atEnd()) {
    const QString line = in.readLine();
    if (line.isEmpty()) continue;
    ++rows;
    const QStringList cells = line.split(',');
    ASSERT_EQ(cells.size(), 5) << line.toStdString();
    std::vector<int> values;
    for (const QString& cell : cells) {
      bool ok = false;
      values.push_back(cell.toInt(&ok));
      ASSERT_TRUE(ok) << line.toStdString();
    }
    EXPECT_EQ(values[0], rows) << "rows come in ID order";
    for (int corner : {1, 3}) {
      const int left = values[corner];
      const int top = values[corner + 1];
      EXPECT_GE(left, 0) << line.toStdString();
      EXPECT_GE(top, 0) << line.toStdString();
      EXPECT_LE(left + kMarker, kFrameWidth) << line.toStdString();
      EXPECT_LE(top + kMarker, kFrameHeight) << line.toStdString();
    }
  }
  EXPECT_EQ(rows, 195);
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// A player's folder may hold anything under a picture's name: only a regular file is read, so a
// named pipe (which would never answer) or a folder gives a missing picture at once.
TEST(PicturesTest, OnlyRegularFilesAreReadAsPlayersPictures) {
  testing::TempFolder folder;
  folder.Write("realmlings/Flag.gif", testing::TinyBmp(8, 4));
  const std::string pipe = folder.File("realmlings/Pipe.gif");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_EQ(pictures::Load(QString::fromStdString(folder.File("realmlings/Flag.gif"))).size(),
            QSize(8, 4));
  for (const std::string& odd : {pipe, folder.File("realmlings")}) {
    const QString path = QString::fromStdString(odd);
    EXPECT_TRUE(pictures::Load(path).isNull()) << odd;
    EXPECT_TRUE(pictures::NaturalSize(path).isEmpty()) << odd;
  }
}

// Pictures far larger than memory: valid pictures followed by 100 GB of nothing (a sparse file
// costs no disk), and headers that claim more pixels than any screen wants. None is read whole
// or decoded beyond its bounds: each counts as missing and its stand-in is drawn.
TEST(PicturesTest, APictureBeyondItsBoundsCountsAsMissing) {
  testing::TempFolder folder;
  QImage png(8, 8, QImage::Format_RGB32);
  png.fill(Qt::blue);
  ASSERT_TRUE(png.save(QString::fromStdString(folder.File("seed.png")), "PNG"));
  auto header = [](std::string bmp, int width, int height) {
    for (int i = 0; i < 4; ++i) {
      bmp[18 + i] = static_cast<char>((width >> (8 * i)) & 0xFF);
      bmp[22 + i] = static_cast<char>((height >> (8 * i)) & 0xFF);
    }
    return bmp;
  };
  struct Case {
    std::string name;
    std::string bytes;
    off_t size;  // the file is stretched to this many bytes
  };
  const off_t huge = off_t{100} << 30;
  const Case cases[] = {
      {"sparse.gif", testing::TinyGif(33, 33), huge},
      {"sparse.jpg", testing::TinyJpeg(), huge},
      {"sparse.bmp", testing::TinyBmp(8, 4), huge},
      {"sparse.png", folder.Read("seed.png"), huge},
      // Within the file's bound, beyond the memory a picture may take.
      {"memory.bmp", header(testing::TinyBmp(1, 1), 10000, 10000), off_t{100} << 20},
      {"memory.gif", testing::TinyGif(16000, 16000), 0},
      // Beyond any side a screen could want.
      {"side.bmp", header(testing::TinyBmp(1, 1), 60000, 1), 200000},
  };
  for (const Case& c : cases) {
    folder.Write(c.name, c.bytes);
    const std::string path = folder.File(c.name);
    if (c.size > 0) {
      ASSERT_EQ(truncate(path.c_str(), c.size), 0) << c.name;
    }
    const QString file = QString::fromStdString(path);
    EXPECT_TRUE(pictures::Load(file).isNull()) << c.name;
    EXPECT_TRUE(pictures::ProbeFile(file).isEmpty()) << c.name;
    pictures::Picture picture{
        file, pictures::Fit::Contain, Qt::transparent,
        [](QPainter& painter, const QRect& place) { painter.fillRect(place, Qt::red); }};
    const QImage shown = pictures::Render(picture, QSize(33, 33), 1.0).toImage();
    EXPECT_EQ(shown.pixelColor(16, 16), QColor(Qt::red)) << c.name;
  }
  // The same pictures within their bounds are shown.
  folder.Write("whole.gif", testing::TinyGif(33, 33));
  EXPECT_EQ(pictures::Load(QString::fromStdString(folder.File("whole.gif"))).size(), QSize(33, 33));
  EXPECT_EQ(pictures::Load(QString::fromStdString(folder.File("seed.png"))).size(), QSize(8, 8));
}

// A header is no picture: a BMP of 54 bytes that says 4 by 3 and holds no pixel shows as missing,
// not as a blank picture, and is no picture to the game's probe either.
TEST(PicturesTest, AHeaderWithoutPixelsIsNoPicture) {
  testing::TempFolder folder;
  folder.Write("empty.bmp", testing::TinyBmp(4, 3).substr(0, 54));
  folder.Write("whole.bmp", testing::TinyBmp(4, 3));
  const QString empty = QString::fromStdString(folder.File("empty.bmp"));
  EXPECT_TRUE(pictures::Load(empty).isNull());
  EXPECT_TRUE(pictures::ProbeFile(empty).isEmpty());
  EXPECT_EQ(pictures::ProbeFile(QString::fromStdString(folder.File("whole.bmp"))), QSize(4, 3));
}

// A big photo is decoded no larger than the place it is shown in needs, and still fills it with
// its proportions kept.
TEST(PicturesTest, ABigPhotoIsDecodedForItsPlace) {
  testing::TempFolder folder;
  QImage photo(3000, 1500, QImage::Format_RGB32);
  photo.fill(Qt::green);
  const QString path = QString::fromStdString(folder.File("photo.jpg"));
  ASSERT_TRUE(photo.save(path, "JPG"));
  EXPECT_EQ(pictures::ProbeFile(path), QSize(3000, 1500));
  const QImage shown =
      pictures::Render(pictures::Picture{path, pictures::Fit::Contain, Qt::white, {}},
                       QSize(84, 84), 1.0)
          .toImage();
  ASSERT_EQ(shown.size(), QSize(84, 84));
  EXPECT_EQ(shown.pixelColor(42, 42).green(), 255);
  EXPECT_EQ(shown.pixelColor(42, 5), QColor(Qt::white));  // above the 84 by 42 band
}

}  // namespace
}  // namespace velmora
