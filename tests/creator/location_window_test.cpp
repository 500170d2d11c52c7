/*
 * Checks LocationWindow, the Qt window over LocationModel. The tests find the map, marker, boxes
 * and buttons by object name, click and type with QTest, and compare what the boxes and the
 * creator model hold. The fixture loads the creator, then the picker, and builds the window on
 * first use, so a test may change the creator and reload the picker before the window reads it.
 * Map clicks turn pixels into twips at 15 per pixel, and only Set location copies them into the
 * creator. Later tests build the same map in the game's MapTab and compare marker places and drawn
 * pixels between the two.
 */
#include "creator/location_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "common/numbers.h"
#include "creator/creator_model.h"
#include "play/gameplay_window_map.h"
#include "play/gameplay_window_markers.h"
#include "setup/builtin_realmlings.h"
#include "support/fake_platform.h"
#include "support/find_control.h"
#include "support/realmling_files.h"
#include "support/temp_folder.h"
#include "ui/pictures.h"
#include "ui/twips.h"
#include "ui/widgets.h"

namespace velmora {
namespace {

using testing::FakePlatform;
using testing::Find;
using testing::TempFolder;

class LocationWindowTest : public ::testing::Test {
 protected:
  // Creator first: the picker's Load reads the creator's region, picture and boxes.
  LocationWindowTest() {
    creator.Load();
    picker.Load();
  }
  QWidget* Map() { return Find<QWidget>(window(), "Map_extended_img"); }
  QWidget* Marker() { return Find<QWidget>(window(), "Realmling_img"); }
  QString Shown(const char* box) { return Find<QLineEdit>(window(), box)->text(); }
  // Built lazily, so any reload a test does before its first call is what the window shows.
  LocationWindow& window() {
    if (!window_) window_ = std::make_unique<LocationWindow>(picker);
    return *window_;
  }

  TempFolder folder;
  DataFolder data{folder.Path()};
  FakePlatform platform;
  CreatorModel creator{data, platform};
  LocationModel picker{creator};
  std::unique_ptr<LocationWindow> window_;
};

TEST_F(LocationWindowTest, MapAndControlsStandAtTheirPlaces) {
  EXPECT_EQ(window().windowTitle(), "Set custom realmling location");
  EXPECT_EQ(window().objectName(), "Set_Location");
  // The map fills the top 440 pixels and the controls sit in the strip below; TwipRect turns twips
  // into pixels, e.g. a top of 6720 twips is 448 pixels.
  EXPECT_EQ(window().size(), QSize(600, 489));
  EXPECT_EQ(Map()->geometry(), QRect(0, 0, 600, 440));
  EXPECT_EQ(Map()->toolTip(), "Click to select location");
  EXPECT_FALSE(Find<QLabel>(window(), "Map_extended_img")->pixmap().isNull());
  // The marker starts at the top-left corner, matching the creator's 0, 0.
  EXPECT_EQ(Marker()->geometry(), QRect(0, 0, 33, 33));
  EXPECT_EQ(Find<QLabel>(window(), "Coordinates_lbl")->geometry(), TwipRect(2040, 6720, 2055, 495));
  EXPECT_EQ(Find<QWidget>(window(), "X_Axis")->geometry(), TwipRect(4200, 6720, 1335, 495));
  EXPECT_EQ(Find<QWidget>(window(), "Y_Axis")->geometry(), TwipRect(5640, 6720, 1335, 495));
  EXPECT_EQ(Find<QWidget>(window(), "Back_btn")->geometry(), TwipRect(120, 6720, 1815, 495));
  EXPECT_EQ(Find<QWidget>(window(), "SetLocation_btn")->geometry(),
            TwipRect(7080, 6720, 1815, 495));
  EXPECT_EQ(Shown("X_Axis"), "0");
  EXPECT_EQ(Shown("Y_Axis"), "0");
  EXPECT_TRUE(Find<QLineEdit>(window(), "X_Axis")->isReadOnly());
}

TEST_F(LocationWindowTest, ClickOnTheMapMovesTheMarkerAndSetLocationHandsItOver) {
  window().show();
  // Pixel (300, 220) becomes 4500, 3300 twips, and the marker's corner moves to the click point.
  QTest::mouseClick(Map(), Qt::LeftButton, {}, QPoint(300, 220));
  EXPECT_EQ(Shown("X_Axis"), "4500");
  EXPECT_EQ(Shown("Y_Axis"), "3300");
  EXPECT_EQ(Marker()->pos(), QPoint(300, 220));
  // Nothing reaches the creator until Set location, which also hides the window.
  EXPECT_EQ(creator.locationX, "0");
  QTest::mouseClick(Find<QPushButton>(window(), "SetLocation_btn"), Qt::LeftButton);
  EXPECT_EQ(creator.locationX, "4500");
  EXPECT_EQ(creator.locationY, "3300");
  EXPECT_FALSE(window().isVisible());
}

// Enter on the focused "Set location" hands the position over and closes; on "Back" it closes
// and hands nothing. Enter in a coordinate box presses neither.
TEST_F(LocationWindowTest, TheFocusedButtonAnswersEnter) {
  // Back runs first, so the creator's position at the end can only come from the Set location
  // press.
  for (const char* button : {"Back_btn", "SetLocation_btn"}) {
    LocationModel opened{creator};  // each opening is a new window
    opened.Load();
    LocationWindow shown(opened);
    shown.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
    QTest::mouseClick(Find<QWidget>(shown, "Map_extended_img"), Qt::LeftButton, {},
                      QPoint(300, 220));
    auto* x = Find<QLineEdit>(shown, "X_Axis");
    // Enter in the read-only X box presses no button and leaves the window open.
    x->setFocus();
    QTest::keyClick(x, Qt::Key_Return);
    EXPECT_TRUE(shown.isVisible()) << button;
    EXPECT_EQ(creator.locationX, "0") << button;
    auto* pressed = Find<QPushButton>(shown, button);
    pressed->setFocus();
    QTest::keyClick(pressed, Qt::Key_Return);
    EXPECT_FALSE(shown.isVisible()) << button;
  }
  // Only the second round, on SetLocation_btn, handed 4500, 3300 over.
  EXPECT_EQ(creator.locationX, "4500");
  EXPECT_EQ(creator.locationY, "3300");
}

TEST_F(LocationWindowTest, PointerMovesAreRemembered) {
  // A move with no button held, at pixel (10, 20).
  QMouseEvent move(QEvent::MouseMove, QPointF(10, 20), QPointF(10, 20), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(Map(), &move);
  EXPECT_EQ(Shown("X_Axis"), "0");  // a move alone places nothing
  // ClickMap uses the remembered pointer, so pixel 10, 20 gives 150, 300 twips; a direct model
  // call needs Refresh before the boxes show it.
  picker.ClickMap();
  window().Refresh();
  EXPECT_EQ(Shown("X_Axis"), "150");
  EXPECT_EQ(Shown("Y_Axis"), "300");
}

TEST_F(LocationWindowTest, ClickOnTheMarkerLeavesItAndBackKeepsTheCreatorsBoxes) {
  window().show();
  // Pixel 590 gives 8850 twips.
  QTest::mouseClick(Map(), Qt::LeftButton, {}, QPoint(590, 430));  // the marker reaches past
  EXPECT_EQ(Shown("X_Axis"), "8850");
  EXPECT_EQ(Marker()->pos(), QPoint(590, 430));
  // A click on the marker itself does not reach the map, so the position and boxes stay as they
  // were.
  QTest::mouseClick(Marker(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(Shown("X_Axis"), "8850");
  EXPECT_EQ(Marker()->pos(), QPoint(590, 430));
  QTest::mouseClick(Find<QPushButton>(window(), "Back_btn"), Qt::LeftButton);
  EXPECT_FALSE(window().isVisible());
  // Back after placing a marker leaves the creator at 0, 0.
  EXPECT_EQ(creator.locationX, "0");
  EXPECT_EQ(creator.locationY, "0");
}

TEST_F(LocationWindowTest, OpensWhereTheCreatorsBoxesSayWithItsPicture) {
  TempFolder pictures;
  // A 33 by 33 GIF, which the fake file dialog hands to the creator as its marker picture.
  pictures.Write("marker.gif", testing::TinyGif(33, 33));
  platform.chosenFiles.push_back(pictures.File("marker.gif"));
  creator.ClickTransparentImage();
  creator.locationX = "1500";
  creator.locationY = "750";
  // Reloaded after the creator's boxes change: 1500, 750 twips put the marker at pixel 100, 50.
  picker.Load();
  EXPECT_EQ(Marker()->pos(), QPoint(100, 50));
  EXPECT_EQ(Shown("X_Axis"), "1500");
  QPixmap marker = Find<QLabel>(window(), "Realmling_img")->pixmap();
  // The device-independent size is used, so the check holds at any screen scale.
  EXPECT_EQ(marker.deviceIndependentSize().toSize(), QSize(33, 33));
}

// Returns the 1-based id of a built-in realmling found by its first column (row index 0 gives 1),
// or 0 when no row matches.
int IdOf(std::string_view name) {
  const auto& rows = BuiltinRealmlings();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i][0] == name) return static_cast<int>(i) + 1;
  }
  return 0;
}

// The picker's Europe map is the game window's Europe map with every European realmling in
// play: Germany's marker covers the same pixels in both, and the pointer passes through it.
TEST_F(LocationWindowTest, TheBuiltInMarkersStandAsOnTheGameMap) {
  creator.mapSelected = kEurope;
  picker.Load();
  window().show();
  const int germany = IdOf("Germany");
  ASSERT_GT(germany, 0);
  const QString name = QStringLiteral("Country_img(%1)").arg(germany);
  auto* shown = Find<QLabel>(window(), name.toUtf8().constData());
  // 43 built-in markers on the Europe map, matching the ids 139 through 181 used below.
  EXPECT_EQ(window().findChildren<QLabel*>(QRegularExpression("^Country_img")).size(), 43);

  GameplayState state;
  state.GameMap = kEurope;
  // All 43 European ids are put on the game map, so both windows draw the same set.
  for (int id = 139; id <= 181; ++id)
    state.Markers.push_back({id == germany ? 0 : 1, id, -1, "", 0, 0});
  GameWide game;
  MapTab map(state, game, platform);
  map.show();
  auto* onGameMap = Find<QLabel>(map, name.toUtf8().constData());
  const QRect place = onGameMap->geometry();
  EXPECT_EQ(shown->geometry(), place);
  const MarkerPosition& at = BuiltInMarkerPositions().At(germany);
  // Both places come from BuiltInMarkerPositions, converted from twips to pixels, at the marker's
  // 33 by 33 size.
  EXPECT_EQ(place, QRect(PxOfTwips(at.RegionLeft), PxOfTwips(at.RegionTop), 33, 33));

  const QImage picker = window().grab().toImage();
  const QImage onMap = map.grab().toImage();
  const qreal ratio = picker.devicePixelRatio();
  ASSERT_EQ(onMap.devicePixelRatio(), ratio);
  // Grabs are in device pixels, so the logical rectangle is scaled by the shared ratio before
  // cropping.
  const QRect pixels =
      QRectF(QPointF(place.topLeft()) * ratio, QSizeF(place.size()) * ratio).toRect();
  EXPECT_EQ(picker.copy(pixels), onMap.copy(pixels));
  // And it is the marker there, not the bare map.
  const QImage bare =
      pictures::Render(pictures::Picture{pictures::Map(kEurope), pictures::Fit::Stretch, {}, {}},
                       QSize(600, 440), ratio)
          .toImage()
          .convertToFormat(picker.format());
  // The bare map, rendered at the same size and ratio, differs there, so a marker is drawn in that
  // spot.
  EXPECT_NE(picker.copy(pixels), bare.copy(pixels));

  // A click on Germany, found by where it lands as the desktop finds it, places the new marker.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
  // Sent to the window handle, the click lands where the desktop would send it, on top of
  // Germany's marker, and still reaches the map.
  QTest::mouseClick(window().windowHandle(), Qt::LeftButton, {}, place.center());
  EXPECT_EQ(Marker()->pos(), place.center());
  // The X box shows the click point's x times 15 twips.
  EXPECT_EQ(Shown("X_Axis"), QString::number(place.center().x() * 15));
}

// Where the picker puts a marker near the corner, the game map draws it, part beyond the map.
TEST_F(LocationWindowTest, AMarkerPlacedNearTheCornerStandsThereOnTheGameMap) {
  creator.mapSelected = kAsia;
  picker.Load();
  window().show();
  QTest::mouseClick(Map(), Qt::LeftButton, {}, QPoint(590, 430));
  picker.ClickSetLocation();
  GameplayState state;
  state.GameMap = kAsia;
  // NumberOr0 turns the creator's box text into the custom marker's twips.
  state.Markers.push_back(
      {0, 196, kAsia, "", NumberOr0(creator.locationX), NumberOr0(creator.locationY)});
  GameWide game;
  MapTab map(state, game, platform);
  // The click at 590, 430 stored 8850, 6450 twips, which come back as the picker marker's pixel
  // rectangle.
  EXPECT_EQ(Find<QWidget>(map, "CustomAsiaCountry_img(0)")->geometry(),
            QRect(Marker()->pos(), QSize(33, 33)));
}

TEST_F(LocationWindowTest, Screenshot) {
  const QByteArray shots = qgetenv("VELMORA_SCREENSHOTS");
  // Without VELMORA_SCREENSHOTS set, the test fails instead of skipping.
  if (shots.isEmpty()) GTEST_FAIL() << "scripts/screenshots names the folder";
  creator.mapSelected = kEurope;
  picker.Load();
  window().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
  QTest::mouseClick(Map(), Qt::LeftButton, {}, QPoint(300, 220));
  EXPECT_TRUE(window().grab().save(QString::fromUtf8(shots) + "/location.png"));
  // A marker placed near the corner, in the picker and then on the game map.
  QTest::mouseClick(Map(), Qt::LeftButton, {}, QPoint(590, 430));
  EXPECT_TRUE(window().grab().save(QString::fromUtf8(shots) + "/location_corner.png"));
  GameplayState state;
  state.GameMap = kEurope;
  // The game map takes the picker's own boxes, without pressing Set location.
  state.Markers.push_back({0, 196, kEurope, "", NumberOr0(picker.xAxis), NumberOr0(picker.yAxis)});
  GameWide game;
  MapTab map(state, game, platform);
  EXPECT_TRUE(map.grab().save(QString::fromUtf8(shots) + "/game_map_corner.png"));
}

}  // namespace
}  // namespace velmora
