#include "play/political_systems.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(PoliticalMarks, NoneMarkedBeforeAGameStarts) {
  GameplayState state;
  auto marks = PoliticalMarks(state);
  for (std::size_t i = 0; i < marks.size(); ++i) {
    EXPECT_EQ(marks[i].Caption, kPoliticalSystemNames[i]);
    EXPECT_EQ(marks[i].Colour, kPlainCardColour);
    EXPECT_EQ(marks[i].BorderWidth, 1);
    EXPECT_TRUE(marks[i].Enabled);
    EXPECT_EQ(marks[i].Tag, "0");
  }
}

TEST(PoliticalMarks, OnlyTheCurrentSystemIsMarked) {
  for (int current = 0; current < kPoliticalSystemCount; ++current) {
    GameplayState state;
    state.PoliticalSystem = current;
    auto marks = PoliticalMarks(state);
    for (int i = 0; i < kPoliticalSystemCount; ++i) {
      const PoliticalMark& mark = marks[static_cast<std::size_t>(i)];
      std::string name(kPoliticalSystemNames[static_cast<std::size_t>(i)]);
      if (i == current) {
        EXPECT_EQ(mark, (PoliticalMark{name + " (current)", kCurrentCardColour, 3, false, "1"}));
      } else {
        EXPECT_EQ(mark, (PoliticalMark{name, kPlainCardColour, 1, true, "0"})) << i;
      }
    }
  }
}

TEST(PoliticalMarks, ASystemOutsideTheSixMarksNone) {
  GameplayState state;
  state.PoliticalSystem = 6;
  for (const PoliticalMark& mark : PoliticalMarks(state)) EXPECT_EQ(mark.Tag, "0");
}

TEST(PoliticalSystemCards, RepublicCostsAndBonuses) {
  EXPECT_EQ(kPoliticalCosts[3].Money, 100);
  EXPECT_EQ(kPoliticalCosts[3].Technology, 15);
  const auto& boxes = kPoliticalBonusBoxes[3];
  EXPECT_EQ(boxes[0].Resource, kMoney);
  EXPECT_EQ(boxes[0].Text, "-50");
  EXPECT_EQ(boxes[3].Resource, kFood);
  EXPECT_EQ(boxes[3].Text, "100");
}

}  // namespace
}  // namespace velmora
