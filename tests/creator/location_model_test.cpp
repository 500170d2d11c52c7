/*
 * Drives LocationModel, the creator's location picker, without a window. Opened() loads the picker
 * from the creator model it was built on. Pointer moves and map clicks then place a marker in
 * twips, and only ClickSetLocation copies the position back to the creator's boxes. TwipsText,
 * which turns a twips value into the text shown in the boxes, is checked on its own.
 */
#include "creator/location_model.h"

#include <gtest/gtest.h>

#include "creator_fixture.h"

namespace velmora {
namespace {

class LocationModelTest : public ::testing::Test, public testing::CreatorFixture {
 protected:
  LocationModel& Opened() {
    picker.Load();
    return picker;
  }
  // Built on the fixture's creator model; Load must run before use, which Opened does.
  LocationModel picker{model};
};

TEST_F(LocationModelTest, OpensAtTheCreatorsPositionWithItsPlaceholder) {
  Opened();
  EXPECT_EQ(picker.xAxis, "0");
  EXPECT_EQ(picker.yAxis, "0");
  EXPECT_EQ(picker.markerLeft, 0.0f);
  EXPECT_EQ(picker.markerTop, 0.0f);
  EXPECT_EQ(picker.markerFile, "");  // the placeholder picture
  // With nothing chosen in the creator, the picker opens on kAfrica.
  EXPECT_EQ(picker.mapIndex, kAfrica);
  EXPECT_FALSE(picker.closed);
}

TEST_F(LocationModelTest, OpensOnTheChosenRegionWithTheChosenPicture) {
  model.mapSelected = kEurope;
  model.locationX = "1500";
  model.locationY = "600";
  platform.chosenFiles.push_back(Picture("marker.gif"));
  // The fake platform answers the creator's file dialog with the queued path.
  model.ClickTransparentImage();
  Opened();
  EXPECT_EQ(picker.mapIndex, kEurope);
  EXPECT_EQ(picker.markerFile, Picture("marker.gif"));
  EXPECT_EQ(picker.markerLeft, 1500.0f);
  EXPECT_EQ(picker.markerTop, 600.0f);
  EXPECT_EQ(picker.xAxis, "1500");
}

TEST_F(LocationModelTest, ClickPutsTheMarkersCornerAtThePointer) {
  Opened();
  // 300 by 220 pixels at 15 twips each gives 4500 by 3300 twips.
  picker.MovePointer(300 * 15.0f, 220 * 15.0f);
  picker.ClickMap();
  EXPECT_EQ(picker.markerLeft, 4500.0f);
  EXPECT_EQ(picker.markerTop, 3300.0f);
  EXPECT_EQ(picker.xAxis, "4500");
  EXPECT_EQ(picker.yAxis, "3300");
  picker.ClickSetLocation();
  EXPECT_TRUE(picker.closed);
  EXPECT_EQ(model.locationX, "4500");
  EXPECT_EQ(model.locationY, "3300");
}

TEST_F(LocationModelTest, OnlyTheLastClickReachesTheCreator) {
  Opened();
  picker.MovePointer(150.0f, 150.0f);
  picker.ClickMap();
  picker.MovePointer(8985.0f, 6585.0f);  // the marker reaches past the map; kept all the same
  EXPECT_EQ(picker.xAxis, "150");        // moving alone places nothing
  picker.ClickMap();
  EXPECT_EQ(model.locationX, "0");  // nothing reaches the creator before Set location
  picker.ClickSetLocation();
  EXPECT_EQ(model.locationX, "8985");
  EXPECT_EQ(model.locationY, "6585");
}

TEST_F(LocationModelTest, BackLeavesTheCreatorsBoxes) {
  model.locationX = "30";
  model.locationY = "45";
  Opened();
  picker.MovePointer(900.0f, 900.0f);
  picker.ClickMap();
  // Back closes without handing the marker's position over.
  picker.ClickBack();
  EXPECT_TRUE(picker.closed);
  EXPECT_EQ(model.locationX, "30");
  EXPECT_EQ(model.locationY, "45");
}

TEST(TwipsText, WholeAndFractionalPositions) {
  struct Case {
    float twips;
    const char* text;
  };
  // -0 prints as 0, whole values carry no decimal point, and 4507.5 keeps its fraction.
  for (const Case& c : {Case{0.0f, "0"}, Case{-0.0f, "0"}, Case{4500.0f, "4500"},
                        Case{4507.5f, "4507.5"}, Case{-15.0f, "-15"}, Case{9000.0f, "9000"}}) {
    EXPECT_EQ(TwipsText(c.twips), c.text) << c.twips;
  }
}

}  // namespace
}  // namespace velmora
