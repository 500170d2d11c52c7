/*
 * Checks the army panel's texts and frame colour, the unit kind table, which recruit buttons the
 * stored materials and population enable, and what Recruit takes and adds. Each test builds a
 * fresh GameplayState holding only the fields it needs. It then reads the results of
 * ArmyDisplayFor and RecruitAvailability, or the state that Recruit changes.
 */
#include "play/army.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(ArmyDisplay, CountAndCeasefirePanel) {
  struct Case {
    int units;
    int32_t ceasefire;
    const char* count;
    const char* turns;
    const char* caption;
    uint32_t colour;
  };
  // Only a ceasefire of 0 gives the available caption and colour; every count from 1 up, 15
  // included, gives the unavailable pair. The count text repeats the number of Units entries with
  // no singular form.
  const Case cases[] = {
      {0, 0, "You have 0 units and/or squads", "0 turns remaining", "Available attack",
       kAttackAvailableColour},
      {1, 1, "You have 1 units and/or squads", "1 turns remaining", "Unavailable attack",
       kAttackUnavailableColour},
      {6, 3, "You have 6 units and/or squads", "3 turns remaining", "Unavailable attack",
       kAttackUnavailableColour},
      {2, 15, "You have 2 units and/or squads", "15 turns remaining", "Unavailable attack",
       kAttackUnavailableColour},
  };
  for (const Case& c : cases) {
    GameplayState state;
    state.CeasefireTurns = c.ceasefire;
    // The units' contents do not matter here; only how many there are.
    for (int i = 0; i < c.units; ++i) state.Units.push_back({"Military Squad", "Waiting", "X"});
    ArmyDisplay display = ArmyDisplayFor(state);
    EXPECT_EQ(display.UnitsCount, c.count);
    EXPECT_EQ(display.CeasefireTurns, c.turns);
    EXPECT_EQ(display.AttackCaption, c.caption);
    EXPECT_EQ(display.FrameColour, c.colour) << c.ceasefire;
  }
}

TEST(ArmyDisplay, UnitTableMatchesTheCards) {
  EXPECT_EQ(kUnitKinds[2].Name, "Fortress");
  EXPECT_EQ(kUnitKinds[2].Materials, 90);
  EXPECT_EQ(kUnitKinds[2].Population, 35);
  EXPECT_EQ(kUnitKinds[3].Defense, "Defense:4");
  // kUnitKinds and kUnitKindNames must keep the same order, since kinds are picked by index.
  for (std::size_t k = 0; k < kUnitKinds.size(); ++k) {
    EXPECT_EQ(kUnitKinds[k].Name, kUnitKindNames[k]);
  }
}

TEST(RecruitAvailability, MaterialsAndPopulationCoverTheCosts) {
  struct Case {
    double materials, population;
    RecruitButtons enabled;
  };
  // The rows imply the costs: kind 0 needs 40 materials and 20 population, the Fortress needs 35
  // population (30 fails), and kind 3 needs 110 materials. 39 materials or 19 population enables
  // nothing.
  const Case cases[] = {
      {40, 20, {true, false, false, false}},
      {100, 30, {true, true, false, false}},
      {110, 35, {true, true, true, true}},
      {109.5, 35, {true, true, true, false}},  // not rounded: 109.5 is short of 110
      {39, 100, {false, false, false, false}},
      {500, 19, {false, false, false, false}},
  };
  for (const Case& c : cases) {
    GameplayState state;
    state.Resource(kMaterials) = c.materials;
    state.Resource(kPopulation) = c.population;
    EXPECT_EQ(RecruitAvailability(state), c.enabled) << c.materials << " " << c.population;
  }
}

TEST(Recruit, PaysAndAddsAWaitingUnitAtHome) {
  GameplayState state;
  state.PlayerRealmlingName = "Valdoria";
  state.Units.push_back({"Military Squad", "Waiting", "Valdoria"});
  state.Resource(kMaterials) = 40;
  state.Resource(kPopulation) = 20;
  // Kind 0 costs exactly 40 materials and 20 population, bringing both to zero, and the new unit
  // is placed at PlayerRealmlingName.
  Recruit(state, 0);
  EXPECT_EQ(state.Resource(kMaterials), 0);
  EXPECT_EQ(state.Resource(kPopulation), 0);
  ASSERT_EQ(state.Units.size(), 2u);
  EXPECT_EQ(state.Units[1].Kind, "Military Squad");
  EXPECT_EQ(state.Units[1].State, "Waiting");
  EXPECT_EQ(state.Units[1].Location, "Valdoria");
  EXPECT_EQ(ArmyDisplayFor(state).UnitsCount, "You have 2 units and/or squads");

  // No test again: the costs are paid below zero, for the construction tick to mend.
  Recruit(state, 3);
  // From 0 and 0, kind 3 leaves -110 and -30, so it costs 110 materials and 30 population.
  EXPECT_EQ(state.Resource(kMaterials), -110);
  EXPECT_EQ(state.Resource(kPopulation), -30);
  EXPECT_EQ(state.Units.back().Kind, "War Aircraft");

  // Kinds outside 0 to 3 add no unit and take nothing.
  for (int kind : {-1, 4}) Recruit(state, kind);
  EXPECT_EQ(state.Units.size(), 3u);
  EXPECT_EQ(state.Resource(kMaterials), -110);
}

}  // namespace
}  // namespace velmora
