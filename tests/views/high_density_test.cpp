// Every picture keeps the size and place it has at scale 1 on a screen of any density, and is
// drawn with the device pixels of that screen. The same expectations run at scale 1 with the
// other view tests and again under QT_SCALE_FACTOR (2 and 1.5, see CMakeLists.txt).
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTabBar>
#include <cmath>

#include "creator/creator_model.h"
#include "creator/creator_window.h"
#include "creator/location_model.h"
#include "creator/location_window.h"
#include "frontend/menu_model.h"
#include "frontend/menu_window.h"
#include "play/battle_window.h"
#include "play/gameplay_window.h"
#include "play/gameplay_window_map.h"
#include "support/fake_platform.h"
#include "support/game_parts.h"
#include "support/realmling_files.h"
#include "support/recording_navigator.h"
#include "support/scripted_chance.h"
#include "support/temp_folder.h"
#include "ui/pictures.h"
#include "ui/twips.h"
#include "ui/widgets.h"

namespace velmora {
namespace {

using testing::FakePlatform;
using testing::RecordingNavigator;
using testing::ScriptedChance;
using testing::TempFolder;

// Every expectation takes the screen's ratio from pictures::RatioOf with no widget; the first test
// below ties that value to QT_SCALE_FACTOR, so a run started at 1.5 expects 1.5 throughout.
qreal ScreenRatio() { return pictures::RatioOf(nullptr); }

// QImage's equality also weighs the format, so both sides of a pixel comparison are brought to one
// format first.
QImage Argb(const QImage& image) {
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The carried picture whose pixels a screen of `ratio` shows unscaled.
QImage PixelsFor(const QString& path, qreal ratio) {
  QString file = path;
  if (ratio > 1.0) file.replace(QStringLiteral(".png"), QStringLiteral("@2x.png"));
  return Argb(QImage(file));
}

// A picture label: where it stands in its parent, at scale 1, and the size of its picture.
void ExpectPicture(const QWidget& window, const QString& name, QRect place, QSize logical) {
  // Several calls in one test check different labels, so each failure is tagged with the label's
  // name.
  SCOPED_TRACE(name.toStdString());
  const auto* label = window.findChild<QLabel*>(name);
  ASSERT_NE(label, nullptr);
  // Geometry is in logical pixels, so the same rectangle is expected at every scale.
  EXPECT_EQ(label->geometry(), place);
  const QPixmap shown = label->pixmap();
  ASSERT_FALSE(shown.isNull());
  // A pixmap carrying a ratio other than the screen's would be stretched or shrunk when drawn, so
  // both the label's ratio and the screen's must match it.
  EXPECT_DOUBLE_EQ(shown.devicePixelRatio(), label->devicePixelRatioF());
  EXPECT_DOUBLE_EQ(shown.devicePixelRatio(), ScreenRatio());
  // Whole device pixels: within a pixel of the logical size at a fractional ratio, exact else.
  const QSizeF size = shown.deviceIndependentSize();
  // At 1.5 a 33-pixel picture needs 49.5 device pixels; whole pixels give 49 or 50, a logical
  // 32.67 or 33.33, both within 0.5. At whole ratios the size must be exact.
  const double slack = std::floor(ScreenRatio()) == ScreenRatio() ? 0.0 : 0.5;
  EXPECT_NEAR(size.width(), logical.width(), slack);
  EXPECT_NEAR(size.height(), logical.height(), slack);
}

// At a whole ratio the label shows the pixels of the picture made for it: the double-size
// twin at 2, the picture itself at 1, neither scaled.
void ExpectCrisp(const QWidget& window, const QString& name, const QString& path) {
  SCOPED_TRACE(name.toStdString());
  // Only ratios 1 and 2 have a file drawn for them; at 1.25 or 1.5 the shown pixels are scaled, so
  // nothing is compared.
  if (ScreenRatio() != 1.0 && ScreenRatio() != 2.0) return;
  const auto* label = window.findChild<QLabel*>(name);
  ASSERT_NE(label, nullptr);
  const QImage expected = PixelsFor(path, ScreenRatio());
  ASSERT_FALSE(expected.isNull());
  QImage shown = Argb(label->pixmap().toImage());
  // The ratio the label's pixmap carries is set aside, leaving its pixels to be compared with the
  // file's.
  shown.setDevicePixelRatio(1.0);
  EXPECT_TRUE(shown == expected);
}

TEST(HighDensity, TheRunIsAtTheScaleItWasStartedWith) {
  const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
  // Without the variable the run is at 1; a value of "1.5" becomes 1.5.
  const double wanted = factor.isEmpty() ? 1.0 : factor.toDouble();
  EXPECT_DOUBLE_EQ(ScreenRatio(), wanted);
}

TEST(HighDensity, MenuTitleStandsCentredAboveTheButtons) {
  TempFolder temp;
  DataFolder folder{temp.Path()};
  GameWide game;
  FakePlatform platform;
  RecordingNavigator navigator;
  MenuModel model(game, folder, platform, navigator);
  MenuWindow window(model);
  ExpectPicture(window, "Image2", QRect(150, 18, 420, 80), QSize(420, 80));
  ExpectCrisp(window, "Image2", pictures::Resource("menu/title.png"));
  const QWidget* newGame = window.findChild<QWidget*>("NewGame_btn");
  ASSERT_NE(newGame, nullptr);
  // bottom() is the last row, 18 + 80 - 1 = 97, so the title ends before the New Game button
  // begins.
  EXPECT_LE(window.findChild<QLabel*>("Image2")->geometry().bottom(), newGame->y());
  ExpectPicture(window, "Ad_img", QRect(3, 396, 715, 60), QSize(715, 60));
}

class HighDensityGame : public ::testing::Test, protected testing::GameParts {
 protected:
  // The model from GameParts is filled before the window is made from it; the tests read the
  // labels without a refresh, so the window must draw this state as it is built.
  HighDensityGame() {
    GameplayState& state = model.State();
    state.PlayerRealmlingName = "France";
    state.PlayerPortrait = PortraitRef(12);
    state.GameMap = kEurope;
    // Markers for realmlings 150 and 160, whose built-in positions the map test looks up.
    state.Markers.push_back({0, 150, -1, "", 0, 0});
    state.Markers.push_back({1, 160, -1, "", 0, 0});
    state.Scoreboard.push_back({"France", "Ann", "270", "-", "Playing"});
    window = std::make_unique<GameplayWindow>(model);
  }

  std::unique_ptr<GameplayWindow> window;
};

TEST_F(HighDensityGame, PortraitFillsItsFrameAndResourceIconsKeepTheirSize) {
  ExpectPicture(*window, "Realmling_img", QRect(8, 8, 84, 84), QSize(84, 84));
  ExpectCrisp(*window, "Realmling_img", pictures::Portrait(12));
  for (int resource = 0; resource < kResourceCount; ++resource) {
    const QString name = QStringLiteral("Image7(%1)").arg(resource);
    // The icons stand in one column 27 pixels apart: resource 0 at y 129, resource 2 at y 183.
    ExpectPicture(*window, name, QRect(8, 129 + resource * 27, 16, 16), QSize(16, 16));
    ExpectCrisp(*window, name, pictures::ResourceIcon(resource));
  }
}

TEST_F(HighDensityGame, BuildingUnitAndImprovementPicturesFillTheirCards) {
  for (int kind = 0; kind < kBuildingCount; ++kind) {
    ExpectPicture(*window, QStringLiteral("Building_img(%1)").arg(kind), QRect(10, 36, 120, 90),
                  QSize(120, 90));
  }
  for (int kind = 0; kind < 4; ++kind) {
    ExpectPicture(*window, QStringLiteral("Unit_img(%1)").arg(kind), QRect(8, 28, 72, 72),
                  QSize(72, 72));
  }
  for (int number = 1; number <= 6; ++number) {
    ExpectPicture(*window, QStringLiteral("Improvement%1_img").arg(number), QRect(6, 32, 66, 76),
                  QSize(66, 76));
  }
}

TEST_F(HighDensityGame, MapAndMarkersStandOnTheirTwips) {
  ExpectPicture(*window, "Map_img(4)", QRect(0, 0, 600, 440), QSize(600, 440));
  ExpectCrisp(*window, "Map_img(4)", pictures::Map(kEurope));
  const MarkerPositions& positions = MapTab::BuiltInPositions();
  for (int id : {150, 160}) {
    ASSERT_TRUE(positions.Has(id));
    const MarkerPosition& at = positions.At(id);
    const QString name = QStringLiteral("Country_img(%1)").arg(id);
    // A marker's place comes from its built-in twip position through PxOfTwips, not from the
    // screen's ratio, so it holds at every scale.
    ExpectPicture(*window, name, QRect(PxOfTwips(at.RegionLeft), PxOfTwips(at.RegionTop), 33, 33),
                  QSize(33, 33));
    ExpectCrisp(*window, name, pictures::Marker(id));
  }
}

TEST_F(HighDensityGame, TabIconsHaveDevicePixelsForTheScreen) {
  const auto* strip = window->findChild<QTabBar*>("TabStrip1");
  ASSERT_NE(strip, nullptr);
  // The strip keeps a logical 16 by 16 icon; asked at the screen's ratio, a tab icon at 2 is 32 by
  // 32 device pixels.
  EXPECT_EQ(strip->iconSize(), QSize(16, 16));
  for (int tab = 0; tab < strip->count(); ++tab) {
    const QPixmap icon = strip->tabIcon(tab).pixmap(QSize(16, 16), ScreenRatio());
    EXPECT_DOUBLE_EQ(icon.devicePixelRatio(), ScreenRatio());
    EXPECT_EQ(icon.deviceIndependentSize().toSize(), QSize(16, 16));
    // Only at 2 is there a twin to match pixel for pixel; at other ratios only ratio and size are
    // checked.
    if (ScreenRatio() == 2.0) {
      EXPECT_TRUE(Argb(icon.toImage()) == PixelsFor(pictures::TabIcon(tab + 1), 2.0)) << tab;
    }
  }
}

TEST(HighDensity, ListIconsAreDrawnAtTheirLogicalSizeForEveryRatio) {
  const QIcon icon = pictures::Icon(pictures::Portrait(1), QSize(32, 32));
  for (qreal ratio : {1.0, 1.5, 2.0}) {
    const QPixmap drawn = icon.pixmap(QSize(32, 32), ratio);
    EXPECT_DOUBLE_EQ(drawn.devicePixelRatio(), ratio);
    // At 1.5 a 32-pixel icon is 48 by 48 device pixels.
    EXPECT_EQ(drawn.size(), QSize(32, 32) * ratio);
  }
  // A portrait made for 84 by 84 comes down smoothly from its own twin, not up from a
  // smaller copy: the icon at 2 is the twin brought to 64 by 64.
  const QImage twin = PixelsFor(pictures::Portrait(1), 2.0)
                          .scaled(64, 64, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  EXPECT_TRUE(Argb(icon.pixmap(QSize(32, 32), 2.0).toImage()) == twin);
}

TEST(HighDensity, BattleFlagsUnitsAndBackground) {
  GameWide game;
  GameplayState state;
  ScriptedChance chance;
  // Two draws of 1 are queued on the chance source the battle model takes.
  for (int32_t draw : {1, 1}) chance.Push(draw);
  game.PlayerInfo.RealmlingID = 12;
  game.InvadingIA = 1;
  game.IA[1].RealmlingID = 40;
  game.IA[1].RealmlingName = "Eastmark";
  game.IA[1].MilitaryUnits = 1;
  state.PlayerRealmlingName = "Valdoria";
  state.Scoreboard = {{"Valdoria", "Ann", "120", "-", "Playing"}};
  DataFolder folder{"/games/velmora"};
  BattleModel model{game, state, chance, folder};
  BattleWindow window(model);
  // The background fills 8895 by 3975 twips; at the 15 twips a pixel the location test below shows
  // (300 to 4500), that is 593 pixels across, the width the enemy column at 593 - 182 = 411 counts
  // from.
  ExpectPicture(window, "Background_img", QRect(QPoint(0, 0), TwipSize(8895, 3975)),
                TwipSize(8895, 3975));
  ExpectCrisp(window, "Background_img", pictures::Resource("battle/background.png"));
  ExpectPicture(window, "Player_Flag_img", QRect(6, 6, 33, 33), QSize(33, 33));
  ExpectCrisp(window, "Player_Flag_img", pictures::Marker(12));
  ExpectPicture(window, "Enemy_Flag_img", QRect(593 - 182, 6, 33, 33), QSize(33, 33));
  ExpectPicture(window, "Player_Military_img", QRect(6, 46, 40, 40), QSize(40, 40));
  // The aircraft sits in the fourth row of the enemy column: 46 + 3 * 53 = 205.
  ExpectPicture(window, "Enemy_Aircraft_img", QRect(593 - 182, 46 + 3 * 53, 40, 40), QSize(40, 40));
}

TEST(HighDensity, CreatorAndLocationPicturesAndClicks) {
  TempFolder folder;
  TempFolder files;
  DataFolder data{folder.Path()};
  data.CreateDataFolders();
  FakePlatform platform;
  // A player's picture of any size, named as a double-size twin would be: its own pixels count.
  files.Write("flag@2x.gif", testing::TinyGif(50, 20));
  CreatorWindow creator(data, platform);
  ExpectPicture(creator, "Realmling_transparent_img", TwipRect(120, 120, 2055, 1695),
                TwipSize(2055, 1695));
  ExpectCrisp(creator, "Realmling_transparent_img",
              pictures::Resource("creator/placeholder_transparent.png"));
  ExpectPicture(creator, "Realmling_white_img", TwipRect(2280, 120, 2055, 1695),
                TwipSize(2055, 1695));

  CreatorModel& model = creator.Model();
  // The fake platform hands this path back when the click asks for a file; Refresh then redraws
  // the window from the model.
  platform.chosenFiles.push_back(files.File("flag@2x.gif"));
  model.ClickTransparentImage();
  creator.Refresh();
  ExpectPicture(creator, "Realmling_transparent_img", TwipRect(120, 120, 2055, 1695),
                TwipSize(2055, 1695));

  // The creator's map is set before the picker is made and loaded from that model.
  model.mapSelected = kEurope;
  LocationModel picker{model};
  picker.Load();
  LocationWindow location(picker);
  ExpectPicture(location, "Map_extended_img", QRect(0, 0, 600, 440), QSize(600, 440));
  ExpectCrisp(location, "Map_extended_img", pictures::Map(kEurope));
  ExpectPicture(location, "Realmling_img", QRect(0, 0, 33, 33), QSize(33, 33));

  // A pointer between device pixels still names the whole logical pixel it is in.
  auto* map = location.findChild<QLabel*>("Map_extended_img");
  ASSERT_NE(map, nullptr);
  // The second point falls inside the same logical pixel at 300, 220 as the first, so both must
  // give the same twips and marker place.
  for (const QPointF at : {QPointF(300, 220), QPointF(300.5, 220.75)}) {
    QMouseEvent press(QEvent::MouseButtonPress, at, map->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, map->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(map, &press);
    QApplication::sendEvent(map, &release);
    // 300 pixels are 4500 twips and 220 are 3300, at 15 twips a pixel.
    EXPECT_EQ(location.findChild<QLineEdit*>("X_Axis")->text(), "4500");
    EXPECT_EQ(location.findChild<QLineEdit*>("Y_Axis")->text(), "3300");
    // The marker's top-left corner moves to the clicked pixel.
    ExpectPicture(location, "Realmling_img", QRect(300, 220, 33, 33), QSize(33, 33));
  }
}

// Pictures prepared by hand for a ratio: the twin above 1, a file's own pixels always.
TEST(HighDensity, RenderTakesTheTwinAboveOneAndAFilesOwnPixels) {
  const QString marker = pictures::Marker(1);
  for (qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
    SCOPED_TRACE(ratio);
    const QPixmap drawn = pictures::Render({marker, pictures::Fit::Contain, Qt::transparent, {}},
                                           QSize(33, 33), ratio);
    EXPECT_DOUBLE_EQ(drawn.devicePixelRatio(), ratio);
    // Device pixels are rounded to the nearest whole: 33 at 1.25 is 41.25, giving 41; at 1.5 it is
    // 49.5, giving 50.
    EXPECT_EQ(drawn.size(), QSize(std::lround(33 * ratio), std::lround(33 * ratio)));
  }
  TempFolder files;
  // A 40 by 10 BMP named as a twin: both its natural size and its size loaded at 2 stay 40 by 10,
  // so the name does not halve it.
  files.Write("wide@2x.bmp", testing::TinyBmp(40, 10));
  const QString wide = QString::fromStdString(files.File("wide@2x.bmp"));
  EXPECT_EQ(pictures::NaturalSize(wide), QSize(40, 10));
  EXPECT_EQ(pictures::Load(wide, 2.0).deviceIndependentSize().toSize(), QSize(40, 10));
  // Contained: whole, centred, proportions kept; the rest stays clear.
  const QImage contained =
      pictures::Render({wide, pictures::Fit::Contain, Qt::transparent, {}}, QSize(20, 20), 2.0)
          .toImage();
  // 20 by 20 at ratio 2 is 40 by 40 device pixels; the 40 by 10 picture fits whole at 40 by 10,
  // centred in rows 15 to 24, so row 5 stays clear and row 20 is opaque.
  EXPECT_EQ(contained.size(), QSize(40, 40));
  EXPECT_EQ(contained.pixelColor(20, 5).alpha(), 0);
  EXPECT_EQ(contained.pixelColor(20, 20).alpha(), 255);
  // A picture that is missing draws its stand-in at the screen's pixels, or nothing.
  EXPECT_TRUE(pictures::Render({"/nowhere/x.gif", pictures::Fit::Contain, Qt::transparent, {}},
                               QSize(16, 16), 2.0)
                  .isNull());
  // With no painter a missing file gives a null pixmap; with one, the painter fills the whole 16
  // by 16 place at ratio 2, so 32 by 32 device pixels are red down to the corner at 31, 31.
  const QPixmap standIn = pictures::Render(
      {"/nowhere/x.gif", pictures::Fit::Contain, Qt::transparent,
       [](QPainter& painter, const QRect& place) { painter.fillRect(place, Qt::red); }},
      QSize(16, 16), 2.0);
  EXPECT_EQ(standIn.size(), QSize(32, 32));
  EXPECT_EQ(standIn.toImage().pixelColor(31, 31), QColor(Qt::red));
}

}  // namespace
}  // namespace velmora
