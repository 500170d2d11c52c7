#include "creator/location_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include "creator/creator_model.h"
#include "support/fake_platform.h"
#include "support/realmling_files.h"
#include "support/temp_folder.h"
#include "ui/pictures.h"
#include "ui/twips.h"
#include "ui/widgets.h"

namespace velmora {
namespace {

using testing::FakePlatform;
using testing::TempFolder;

template <typename T>
T* Find(QWidget& window, const char* name) {
  T* widget = window.findChild<T*>(name);
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}

class LocationWindowTest : public ::testing::Test {
 protected:
  LocationWindowTest() {
    creator.Load();
    picker.Load();
  }
  QWidget* Map() { return Find<QWidget>(window(), "Map_extended_img"); }
  QWidget* Marker() { return Find<QWidget>(window(), "Realmling_img"); }
  QString Shown(const char* box) { return Find<QLineEdit>(window(), box)->text(); }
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
  EXPECT_EQ(window().size(), QSize(600, 489));
  EXPECT_EQ(Map()->geometry(), QRect(0, 0, 600, 440));
  EXPECT_EQ(Map()->toolTip(), "Click to select location");
  EXPECT_FALSE(Find<QLabel>(window(), "Map_extended_img")->pixmap().isNull());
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
  QTest::mouseClick(Map(), Qt::LeftButton, {}, QPoint(300, 220));
  EXPECT_EQ(Shown("X_Axis"), "4500");
  EXPECT_EQ(Shown("Y_Axis"), "3300");
  EXPECT_EQ(Marker()->pos(), QPoint(300, 220));
  EXPECT_EQ(creator.locationX, "0");
  QTest::mouseClick(Find<QPushButton>(window(), "SetLocation_btn"), Qt::LeftButton);
  EXPECT_EQ(creator.locationX, "4500");
  EXPECT_EQ(creator.locationY, "3300");
  EXPECT_FALSE(window().isVisible());
}

// Enter on the focused "Set location" hands the position over and closes; on "Back" it closes
// and hands nothing. Enter in a coordinate box presses neither.
TEST_F(LocationWindowTest, TheFocusedButtonAnswersEnter) {
  for (const char* button : {"Back_btn", "SetLocation_btn"}) {
    LocationModel opened{creator};  // each opening is a new window
    opened.Load();
    LocationWindow shown(opened);
    shown.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
    QTest::mouseClick(Find<QWidget>(shown, "Map_extended_img"), Qt::LeftButton, {},
                      QPoint(300, 220));
    auto* x = Find<QLineEdit>(shown, "X_Axis");
    x->setFocus();
    QTest::keyClick(x, Qt::Key_Return);
    EXPECT_TRUE(shown.isVisible()) << button;
    EXPECT_EQ(creator.locationX, "0") << button;
    auto* pressed = Find<QPushButton>(shown, button);
    pressed->setFocus();
    QTest::keyClick(pressed, Qt::Key_Return);
    EXPECT_FALSE(shown.isVisible()) << button;
  }
  EXPECT_EQ(creator.locationX, "4500");
  EXPECT_EQ(creator.locationY, "3300");
}

TEST_F(LocationWindowTest, PointerMovesAreRemembered) {
  QMouseEvent move(QEvent::MouseMove, QPointF(10, 20), QPointF(10, 20), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(Map(), &move);
  EXPECT_EQ(Shown("X_Axis"), "0");  // a move alone places nothing
  picker.ClickMap();
  window().Refresh();
  EXPECT_EQ(Shown("X_Axis"), "150");
  EXPECT_EQ(Shown("Y_Axis"), "300");
}

TEST_F(LocationWindowTest, ClickOnTheMarkerLeavesItAndBackKeepsTheCreatorsBoxes) {
  window().show();
  QTest::mouseClick(Map(), Qt::LeftButton, {}, QPoint(590, 430));  // the marker reaches past
  EXPECT_EQ(Shown("X_Axis"), "8850");
  EXPECT_EQ(Marker()->pos(), QPoint(590, 430));
  QTest::mouseClick(Marker(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(Shown("X_Axis"), "8850");
  EXPECT_EQ(Marker()->pos(), QPoint(590, 430));
  QTest::mouseClick(Find<QPushButton>(window(), "Back_btn"), Qt::LeftButton);
  EXPECT_FALSE(window().isVisible());
  EXPECT_EQ(creator.locationX, "0");
  EXPECT_EQ(creator.locationY, "0");
}

TEST_F(LocationWindowTest, OpensWhereTheCreatorsBoxesSayWithItsPicture) {
  TempFolder pictures;
  pictures.Write("marker.gif", testing::TinyGif(33, 33));
  platform.chosenFiles.push_back(pictures.File("marker.gif"));
  creator.ClickTransparentImage();
  creator.locationX = "1500";
  creator.locationY = "750";
  picker.Load();
  EXPECT_EQ(Marker()->pos(), QPoint(100, 50));
  EXPECT_EQ(Shown("X_Axis"), "1500");
  QPixmap marker = Find<QLabel>(window(), "Realmling_img")->pixmap();
  EXPECT_EQ(marker.deviceIndependentSize().toSize(), QSize(33, 33));
}

TEST_F(LocationWindowTest, Screenshot) {
  const QByteArray shots = qgetenv("VELMORA_SCREENSHOTS");
  if (shots.isEmpty()) GTEST_SKIP() << "VELMORA_SCREENSHOTS not set";
  creator.mapSelected = kEurope;
  picker.Load();
  window().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
  QTest::mouseClick(Map(), Qt::LeftButton, {}, QPoint(300, 220));
  EXPECT_TRUE(window().grab().save(QString::fromUtf8(shots) + "/location.png"));
}

}  // namespace
}  // namespace velmora
