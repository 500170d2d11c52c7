/*
 * Checks the points and attribute displays and the production tab's captions, explanations and
 * bonus boxes. A few tests set numbers straight into a GameplayState. Others pass it through
 * ComputeBalanceSheet and then ShowProduction, which fills a ProductionDisplay. Several tests
 * reuse one display across calls on purpose, to show which fields a later call leaves untouched.
 */
#include "play/points.h"

#include <gtest/gtest.h>

#include "play/production.h"

namespace velmora {
namespace {

// Each case sits on or beside an edge. The expected percents fit points/6 rounded half to even: 3
// gives 0.5 -> 0, 9 gives 1.5 -> 2, 207 gives 34.5 -> 34, 387 gives 64.5 -> 64.
TEST(Points, PercentAndColour) {
  struct Case {
    int32_t points;
    int32_t percent;
    DisplayColour colour;
  };
  // The colour follows the percent alone: red below 35, orange from 35 to 64, green from 65 up.
  const DisplayColour red = DisplayColour::Rgb(255, 0, 0);
  const DisplayColour orange = DisplayColour::Rgb(192, 64, 0);
  const DisplayColour green = DisplayColour::Rgb(0, 128, 0);
  const Case cases[] = {{0, 0, red},       {3, 0, red},       {9, 2, red},      {207, 34, red},
                        {209, 35, orange}, {387, 64, orange}, {390, 65, green}, {600, 100, green}};
  // The points are streamed into each failure message so a failing row can be told apart.
  for (const Case& c : cases) {
    EXPECT_EQ(ProgressPercent(c.points), c.percent) << c.points;
    EXPECT_EQ(PointsLabelColour(c.percent), c.colour) << c.points;
  }
  // 300 points read as 50%, so the label joins the points and the percent.
  EXPECT_EQ(PointsLabelText(300), "300 (50% of Realmling Progress)");
}

TEST(Points, SumOfTheSixAttributes) {
  GameplayState state;
  // The ten resources get values that cannot be mistaken for one another. Only the last six, 10
  // through 60, add up to the expected 210, so the first four must be left out of the sum.
  state.Resources = {5000, 400, 300, 200, 10, 20, 30, 40, 50, 60};
  EXPECT_EQ(ComputePoints(state), 210);
  // 210 is exactly 35%, the lowest percent that is no longer red.
  PointsDisplay display = ShowPoints(ComputePoints(state));
  EXPECT_EQ(display.Text, "210 (35% of Realmling Progress)");
}

// Attributes from Technology to Happiness fill marks[0] to marks[5] in that order.
TEST(AttributeMarks, GreenAtHundredRedUnderConditionKeptAbove) {
  GameplayState state;
  state.Resource(kTechnology) = 100;
  state.Resource(kIndustry) = 40;
  state.Resource(kCulture) = 101;
  state.Resource(kHealth) = 100;
  // Health sits at exactly 100 but has a condition, to show that 100 wins over a bad condition.
  state.HealthStatus.Condition = "Diseased";
  state.Resource(kEcology) = 60;
  // Ecology is below 100 and has a condition, which is the only way to get red here.
  state.EcologyStatus.Condition = "Tainted";
  state.Resource(kHappiness) = 60;

  // Every other mark starts value-initialised, so those results come from ShowAttributeMarks
  // alone.
  AttributeMarks marks{};
  marks[2] = TextLook{DisplayColour::Rgb(1, 2, 3), true};  // whatever Culture showed before
  // ShowAttributeMarks writes into the array it is given. A value above 100 leaves its slot as it
  // was, which is why marks[2] is seeded first.
  ShowAttributeMarks(state, marks);
  const TextLook green{DisplayColour::Rgb(0, 192, 0), true};
  const TextLook red{DisplayColour::Rgb(255, 0, 0), true};
  const TextLook plain{DisplayColour::SystemText(), false};
  EXPECT_EQ(marks[0], green);                                          // Technology 100
  EXPECT_EQ(marks[1], plain);                                          // Industry 40
  EXPECT_EQ(marks[2], (TextLook{DisplayColour::Rgb(1, 2, 3), true}));  // Culture above 100
  EXPECT_EQ(marks[3], green);                                          // Health 100, diseased
  EXPECT_EQ(marks[4], red);                                            // Ecology tainted
  EXPECT_EQ(marks[5], plain);                                          // Happiness normal
}

// A count of 1 gives the singular caption, while 0 and 2 give the plural. A negative count gives
// no caption at all.
TEST(Production, RowCaptionsSingularPluralAndNegative) {
  EXPECT_EQ(RowCaption(kFarmsRow, 0), "Farms");
  EXPECT_EQ(RowCaption(kFarmsRow, 1), "Farm");
  EXPECT_EQ(RowCaption(kUniversitiesRow, 2), "Universities");
  EXPECT_EQ(RowCaption(kFactoriesRow, 1), "Factory");
  EXPECT_FALSE(RowCaption(kLaboratoriesRow, -1).has_value());

  // The same display is used for both calls, so the second call can be seen to leave the caption
  // alone.
  GameplayState state;
  state.Building(kLaboratory) = 1;
  ProductionDisplay display;
  ShowProduction(state, ComputeBalanceSheet(state), display);
  EXPECT_EQ(display.RowCaptions[kLaboratoriesRow], "Laboratory");
  state.Building(kLaboratory) = -2;
  ShowProduction(state, ComputeBalanceSheet(state), display);
  EXPECT_EQ(display.RowCaptions[kLaboratoriesRow], "Laboratory");  // left as it was
}

// A farm growth of 0 produces no explanation, so the farms row keeps whatever text and background
// it already had.
TEST(Production, FarmsExplanationKeepsItsTextWithoutGrowth) {
  GameplayState state;
  ProductionDisplay display;
  EXPECT_EQ(display.Explanations[kFarmsRow].Text, "");
  state.Resource(kPopulation) = 4;  // hungry, growth -0.4 -> 0: nothing changes
  ShowProduction(state, ComputeBalanceSheet(state), display);
  EXPECT_EQ(display.Explanations[kFarmsRow].Text, "");
  // A fresh display has the system background on this row, and the zero-growth call does not
  // change it.
  EXPECT_TRUE(display.Explanations[kFarmsRow].Back.System);

  state.Resource(kPopulation) = 40;  // hungry, growth -4
  ShowProduction(state, ComputeBalanceSheet(state), display);
  EXPECT_EQ(display.Explanations[kFarmsRow].Back, kExplanationRed);
  EXPECT_EQ(display.Explanations[kFarmsRow].Text.substr(0, 7), "Hunger:");

  // Going back to zero growth after hunger leaves the hunger text in place and does not clear it.
  state.Resource(kPopulation) = 4;
  ShowProduction(state, ComputeBalanceSheet(state), display);
  EXPECT_EQ(display.Explanations[kFarmsRow].Text.substr(0, 7), "Hunger:");
}

// With food stocked and no buildings, both health and ecology balances are non-negative.
TEST(Production, ExplanationsOfTheOtherRows) {
  GameplayState state;
  state.Resource(kFood) = 100;
  ProductionDisplay display;
  ShowProduction(state, ComputeBalanceSheet(state), display);
  EXPECT_EQ(display.Explanations[kFactoriesRow].Text,
            "Deindustrialization: Ecology and Health are preserved, but Materials and Money "
            "aren't produced.");
  // The factories row is yellow both with and without factories.
  EXPECT_EQ(display.Explanations[kFactoriesRow].Back, kExplanationYellow);
  EXPECT_EQ(display.Explanations[kHospitalsRow].Back, kExplanationGreen);

  // Nine factories push the health and ecology balances below zero. That turns hospitals to
  // Illness, laboratories red and universities to Discontentment, while factories switch to
  // Industrialization.
  state.Building(kFactory) = 9;  // health and ecology fall
  ShowProduction(state, ComputeBalanceSheet(state), display);
  // The expected text ends in a space, and the comparison is exact.
  EXPECT_EQ(display.Explanations[kHospitalsRow].Text,
            "Illness: Population is disregarded so Health decreases per turn, alongside harming "
            "Happiness. ");
  EXPECT_EQ(display.Explanations[kLaboratoriesRow].Back, kExplanationRed);
  EXPECT_EQ(display.Explanations[kUniversitiesRow].Text.substr(0, 15), "Discontentment:");
  EXPECT_EQ(display.Explanations[kFactoriesRow].Text.substr(0, 18), "Industrialization:");
}

// Bonus boxes are empty while no political system is set. Once one is set they show numbers, and a
// zero bonus is written as "0" rather than left empty.
TEST(Production, BonusBoxesEmptyWithoutSystemZeroWithOne) {
  GameplayState state;
  ProductionDisplay display;
  ShowProduction(state, ComputeBalanceSheet(state), display);
  EXPECT_EQ(display.Boxes[kFarms_bonus_production2_txt], "");
  EXPECT_EQ(display.Boxes[kMuseums_balance4_txt], "");
  state.PoliticalSystem = 3;  // Republic
  ShowProduction(state, ComputeBalanceSheet(state), display);
  // These values match Republic's row in kPoliticalBonusBoxes: 100 on Food and -50 on Money.
  EXPECT_EQ(display.Boxes[kFarms_bonus_production2_txt], "100");
  EXPECT_EQ(display.Boxes[kFarms_balance_population2_txt], "0");
  EXPECT_EQ(display.Boxes[kFactories_balance_money2_txt], "-50");
  EXPECT_EQ(display.Boxes[kMuseums_balance4_txt], "1");
}

}  // namespace
}  // namespace velmora
