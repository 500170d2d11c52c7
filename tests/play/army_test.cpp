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
  for (std::size_t k = 0; k < kUnitKinds.size(); ++k) {
    EXPECT_EQ(kUnitKinds[k].Name, kUnitKindNames[k]);
  }
}

}  // namespace
}  // namespace velmora
