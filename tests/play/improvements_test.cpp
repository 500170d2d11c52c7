/*
 * Checks that the nine improvements are offered, paid for and rewarded against exact thresholds.
 * Each case builds a fresh state from Poor() and overwrites its ten resources in the column order
 * given above the tables. It then compares CanDevelop, DevelopAvailability or the resources left
 * after DevelopImprovement. Costs are compared after the stored value is read as a whole number,
 * half to even, while a regional benefit lands on the exact value. The last tests run
 * DevelopImprovement alongside DeriveBuildingAttributes, which pulls overspent and overfull
 * resources back into range.
 */
#include "play/improvements.h"

#include <gtest/gtest.h>

#include "play/construction.h"

namespace velmora {
namespace {

// A realmling able to afford nothing but what a case gives it.
GameplayState Poor() {
  // Value-initialising the array zeroes every resource, so a state affords only what a case sets
  // on it.
  GameplayState state;
  state.Resources = {};
  return state;
}

// One row per check: number is the 1-based improvement, stateResidences the count of
// kStateResidence buildings, and enabled the expected answer.
struct AvailabilityCase {
  const char* name;
  int number;
  std::array<double, kResourceCount> resources;
  int stateResidences;
  bool enabled;
};

// The rows trace each threshold. The party needs 150 money and 200 food, so 199 food fails. Money
// of 149.5 and 150.5 both read as 150 and pass, while 148.5 reads as 148 and fails. Coining fails
// on 1000 materials without a state residence but passes on 55 with one.
TEST(DevelopAvailability, EachCostAndRequirementIsAThreshold) {
  //                              Money Mat  Food Pop Tech Ind Cul Hea Eco Hap
  const AvailabilityCase cases[] = {
      {"party exactly", 1, {150, 0, 200, 0, 0, 0, 0, 0, 0, 0}, 0, true},
      {"party short of food", 1, {150, 0, 199, 0, 0, 0, 0, 0, 0, 0}, 0, false},
      {"party money read half to even up", 1, {149.5, 0, 200, 0, 0, 0, 0, 0, 0, 0}, 0, true},
      {"party money read half to even down", 1, {150.5, 0, 200, 0, 0, 0, 0, 0, 0, 0}, 0, true},
      {"party money 148.5 reads 148", 1, {148.5, 0, 200, 0, 0, 0, 0, 0, 0, 0}, 0, false},
      {"vaccine exactly", 2, {100, 25, 0, 0, 0, 0, 0, 0, 0, 0}, 0, true},
      {"vaccine short of materials", 2, {100, 24, 0, 0, 0, 0, 0, 0, 0, 0}, 0, false},
      {"immigration exactly", 3, {250, 0, 0, 0, 30, 0, 0, 0, 0, 0}, 0, true},
      {"immigration short of technology", 3, {250, 0, 0, 0, 29, 0, 0, 0, 0, 0}, 0, false},
      {"immigration short of money", 3, {249, 0, 0, 0, 100, 0, 0, 0, 0, 0}, 0, false},
      {"fishing exactly", 4, {0, 50, 0, 0, 15, 0, 0, 0, 0, 0}, 0, true},
      {"fishing short of technology", 4, {0, 50, 0, 0, 14, 0, 0, 0, 0, 0}, 0, false},
      {"market exactly", 5, {0, 0, 300, 0, 20, 0, 0, 0, 0, 0}, 0, true},
      {"market short of food", 5, {0, 0, 299, 0, 20, 0, 0, 0, 0, 0}, 0, false},
      {"coining without a residence", 6, {0, 1000, 0, 0, 0, 0, 0, 0, 0, 0}, 0, false},
      {"coining with a residence", 6, {0, 55, 0, 0, 0, 0, 0, 0, 0, 0}, 1, true},
      {"coining short of materials", 6, {0, 54, 0, 0, 0, 0, 0, 0, 0, 0}, 1, false},
      {"outside the nine", 10, {9999, 9999, 9999, 9999, 100, 100, 100, 100, 100, 100}, 1, false},
  };
  for (const AvailabilityCase& c : cases) {
    GameplayState state = Poor();
    state.Resources = c.resources;
    state.Building(kStateResidence) = c.stateResidences;
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CanDevelop(state, c.number), c.enabled);
    // DevelopAvailability is indexed from 0, so improvement n sits at n - 1. Number 10 lies past
    // the array and is checked through CanDevelop only.
    if (c.number <= kImprovementCount) {
      EXPECT_EQ(DevelopAvailability(state)[static_cast<std::size_t>(c.number - 1)], c.enabled);
    }
  }
}

struct DevelopCase {
  const char* name;
  int number;
  std::array<double, kResourceCount> before;
  std::array<double, kResourceCount> after;
};

// Traced rows: immigration takes 250 money and adds 35 population but leaves the 30 technology,
// which is a requirement only. The party lifts happiness from 95 to 105 with no cap. 100.5 money
// less 100 is 0 because the stored value is read as 100 first. Coining reads 10.5 as 10 and adds
// 200.
TEST(DevelopImprovement, PaysAndGivesOnWholeNumbers) {
  //                           Money  Mat  Food  Pop  Tech Ind Cul Hea Eco Hap
  const DevelopCase cases[] = {
      {"immigration to zero money",
       3,
       {250, 0, 0, 100, 30, 0, 0, 0, 0, 0},
       {0, 0, 0, 135, 30, 0, 0, 0, 0, 0}},
      {"party beyond 100 happiness",
       1,
       {400, 0, 500, 0, 0, 0, 0, 0, 0, 95},
       {250, 0, 300, 0, 0, 0, 0, 0, 0, 105}},
      {"fishing leaves technology",
       4,
       {0, 60, 10, 0, 15, 0, 0, 0, 0, 0},
       {0, 10, 410, 0, 15, 0, 0, 0, 0, 0}},
      {"market leaves technology",
       5,
       {0, 0, 300, 0, 20, 0, 0, 0, 0, 0},
       {0, 25, 0, 0, 20, 0, 0, 0, 0, 0}},
      {"paid money read as a whole number",
       2,
       {100.5, 30, 0, 0, 0, 0, 0, 50, 0, 0},
       {0, 5, 0, 0, 0, 0, 0, 60, 0, 0}},
      {"benefit added to the whole number",
       6,
       {10.5, 55, 0, 0, 0, 0, 0, 0, 0, 0},
       {210, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"no test again: money below zero",
       2,
       {50, 25, 0, 0, 0, 0, 0, 0, 0, 0},
       {-50, 0, 0, 0, 0, 0, 0, 10, 0, 0}},
      {"outside the nine", 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
  };
  for (const DevelopCase& c : cases) {
    GameplayState state = Poor();
    state.Resources = c.before;
    // DevelopImprovement does not test affordability again, so the money-below-zero row pays 100
    // out of 50 and leaves -50. Number 0 changes nothing.
    DevelopImprovement(state, c.number);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(state.Resources, c.after);
  }
}

TEST(DevelopImprovement, RegionalBenefitGoesOnTheExactValue) {
  GameplayState state = Poor();
  // Replaces slot 7 with a regional improvement that costs 40 Culture and 10 Food, has a
  // RequirementKind of None, and gives 75 Money.
  state.ImprovementAt(7) = {
      "Spice Road", {40, kCulture}, ResourceAmount{10, kFood}, RequirementKind::None, 0,
      {75, kMoney}};
  state.Resources = {12.5, 0, 20.5, 0, 0, 0, 40, 0, 0, 0};
  EXPECT_TRUE(CanDevelop(state, 7));
  // Unlike the coining row, where 10.5 money became 210, this benefit keeps the fraction of the
  // money it is added to.
  DevelopImprovement(state, 7);
  EXPECT_EQ(state.Resource(kCulture), 0);
  EXPECT_EQ(state.Resource(kFood), 10);     // paid: 20.5 read as 20
  EXPECT_EQ(state.Resource(kMoney), 87.5);  // given: the half kept
  state.Resource(kCulture) = 39.5;          // read as 40
  EXPECT_TRUE(CanDevelop(state, 7));
  // One below the 40 Culture cost, so the threshold fails.
  state.Resource(kCulture) = 39;
  EXPECT_FALSE(CanDevelop(state, 7));
}

TEST(DevelopImprovement, WithTheConstructionTick) {
  // Two clicks on "Vaccine Campaign" before the next check: both paid, then mended.
  GameplayState state = Poor();
  ConstructionButtons buttons;
  state.Resources = {150, 50, 0, 0, 0, 0, 0, 95, 0, 0};
  // Two develops with no tick between them: money 150 - 100 - 100 = -50, materials 50 - 25 - 25 =
  // 0, and health 95 + 10 + 10 = 115.
  DevelopImprovement(state, 2);
  DevelopImprovement(state, 2);
  EXPECT_EQ(state.Resource(kMoney), -50);
  EXPECT_EQ(state.Resource(kHealth), 115);
  // The tick raises money to 0 and lowers health to 100, leaving materials at 0.
  DeriveBuildingAttributes(state, buttons);
  EXPECT_EQ(state.Resource(kMoney), 0);
  EXPECT_EQ(state.Resource(kHealth), 100);
  EXPECT_EQ(state.Resource(kMaterials), 0);

  // A Culture cost acts as a threshold only: the tick derives Culture from the museums again.
  state.ImprovementAt(8) = {
      "Old Texts", {40, kCulture},  ResourceAmount{0, kFood}, RequirementKind::None,
      0,           {5, kPopulation}};
  // Four universities make the tick derive 40 Culture, exactly the cost of slot 8.
  state.Building(kUniversity) = 4;
  DeriveBuildingAttributes(state, buttons);
  ASSERT_TRUE(CanDevelop(state, 8));
  DevelopImprovement(state, 8);
  EXPECT_EQ(state.Resource(kCulture), 0);
  // Developing spent the 40 Culture, but the next tick sets it back to 40, so the improvement
  // stays available.
  DeriveBuildingAttributes(state, buttons);
  EXPECT_EQ(state.Resource(kCulture), 40);
  EXPECT_TRUE(CanDevelop(state, 8));
}

TEST(DevelopImprovement, StateResidenceMakesCoiningAvailable) {
  GameplayState state = Poor();
  state.Resource(kMaterials) = 55;
  EXPECT_FALSE(CanDevelop(state, 6));
  state.Building(kStateResidence) = 1;
  EXPECT_TRUE(CanDevelop(state, 6));
  // All nine develop buttons start enabled.
  EXPECT_EQ(kDevelopButtonsAtStart,
            (DevelopButtons{true, true, true, true, true, true, true, true, true}));
}

}  // namespace
}  // namespace velmora
