/*
 * Checks the construction rules. DeriveBuildingAttributes turns the six building counts into
 * industry, technology and culture, clamps the other stocks, and sets the Build and Sell buttons.
 * BuildBuilding spends the price, and SellBuilding asks through the platform before refunding
 * half. The buttons are normally written by the derive step on each tick, but building or selling
 * the state residence also updates its Build button at once.
 */
#include "play/construction.h"

#include <gtest/gtest.h>

#include "support/building_counts.h"
#include "support/fake_platform.h"

namespace velmora {
namespace {

using testing::Count;
using testing::FakePlatform;

// Kinds run farm, hospital, university, state residence, factory, laboratory, with prices 325,
// 600, 850, 1000, 500 and 675, so each caption is half the price: 325 / 2 = 162.5. Shown names
// need not match the constant names, and kind 6 has no caption.
TEST(ConstructionTable, SellCaptionsNameHalfThePrice) {
  const char* expected[] = {"Sell (+ $162.5)", "Sell (+ $300)", "Sell (+ $425)",
                            "Sell (+ $500)",   "Sell (+ $250)", "Sell (+ $337.5)"};
  for (int kind = 0; kind < kBuildingCount; ++kind) EXPECT_EQ(SellCaption(kind), expected[kind]);
  EXPECT_EQ(SellQuestion(kUniversity), "Are you sure you want to sell Museum?");
  EXPECT_EQ(SellQuestion(kStateResidence), "Are you sure you want to sell City Hall?");
  EXPECT_EQ(SellCaption(6), "");
}

// One derivation case: building counts in, and the expected industry, technology and culture out.
struct DeriveCase {
  const char* name;
  BuildingCount factories, laboratories, universities;
  double industry, technology, culture;
};

// The cases fit 10 industry per factory, technology of half that industry plus 10 per laboratory,
// and 10 culture per university, each clamped to 0..100. Twelve factories give industry 120 → 100,
// so technology starts from 50, not 60; with 3 laboratories it becomes 50 + 30 = 80.
TEST(ConstructionTick, DerivesIndustryTechnologyCulture) {
  const DeriveCase cases[] = {
      {"12 factories", 12, 0, 0, 100, 50, 0},
      {"12 factories and 3 laboratories", 12, 3, 0, 100, 80, 0},
      {"negative laboratories", 6, -1, 0, 60, 20, 0},
      {"fractional factories", Count("3.5"), 0, 0, 35, 18, 0},  // 17.5 -> 18
      {"quarter laboratories", Count("3.5"), Count("2.25"), 0, 35, 40, 0},
      {"universities clamp", 0, 0, 14, 0, 0, 100},
      {"technology clamp", 10, 9, Count("2.5"), 100, 100, 25},
      {"negative everything", -2, -3, -1, 0, 0, 0},
  };
  for (const DeriveCase& c : cases) {
    GameplayState state;
    ConstructionButtons buttons;
    state.Building(kFactory) = c.factories;
    state.Building(kLaboratory) = c.laboratories;
    state.Building(kUniversity) = c.universities;
    // A value already in industry must be overwritten, not added to.
    state.Resource(kIndustry) = 77;  // whatever another rule wrote is overwritten
    DeriveBuildingAttributes(state, buttons);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(state.Resource(kIndustry), c.industry);
    EXPECT_EQ(state.Resource(kTechnology), c.technology);
    EXPECT_EQ(state.Resource(kCulture), c.culture);
  }
}

// Health, ecology and happiness are held in 0..100, and food below zero is raised to 0.
TEST(ConstructionTick, ClampsAttributesAndFood) {
  GameplayState state;
  ConstructionButtons buttons;
  state.Resource(kHealth) = 104;
  state.Resource(kEcology) = 55;
  state.Resource(kHappiness) = -3;
  state.Resource(kFood) = -40;
  DeriveBuildingAttributes(state, buttons);
  EXPECT_EQ(state.Resource(kHealth), 100);
  EXPECT_EQ(state.Resource(kEcology), 55);
  EXPECT_EQ(state.Resource(kHappiness), 0);
  EXPECT_EQ(state.Resource(kFood), 0);
}

// Only the first negative stock, in the order money, materials, population, is set to 0 on each
// call, so three calls are needed to mend all three.
TEST(ConstructionTick, MendsOneNegativeStockPerTick) {
  GameplayState state;
  ConstructionButtons buttons;
  state.Resource(kMoney) = -20;
  state.Resource(kMaterials) = -5;
  state.Resource(kPopulation) = -1;
  DeriveBuildingAttributes(state, buttons);
  EXPECT_EQ(state.Resource(kMoney), 0);
  EXPECT_EQ(state.Resource(kMaterials), -5);
  EXPECT_EQ(state.Resource(kPopulation), -1);
  DeriveBuildingAttributes(state, buttons);
  EXPECT_EQ(state.Resource(kMaterials), 0);
  EXPECT_EQ(state.Resource(kPopulation), -1);
  DeriveBuildingAttributes(state, buttons);
  EXPECT_EQ(state.Resource(kPopulation), 0);
}

// Money is rounded before it is compared with the price. 324.5 goes to 324 and stays short of the
// farm's 325, while 325.5 goes to 326; both fit halves rounding to the even neighbour. Two
// factories and a laboratory give industry 20, which is too little for the university, while three
// factories give 30.
TEST(ConstructionTick, BuildNeedsMoneyTechnologyAndIndustry) {
  struct Case {
    const char* name;
    double money;
    BuildingCount factories, laboratories;
    int kind;
    bool enabled;
  };
  const Case cases[] = {
      {"farm at exactly its price", 325, 0, 0, kFarm, true},
      {"farm one short", 324, 0, 0, kFarm, false},
      {"farm at 324.5 rounds to 324", 324.5, 0, 0, kFarm, false},
      {"farm at 325.5 rounds to 326", 325.5, 0, 0, kFarm, true},
      {"university short of industry", 1000, 2, 1, kUniversity, false},  // Industry 20
      {"university with 3 factories", 1000, 3, 0, kUniversity, true},    // Tech 15, Ind 30
      {"hospital needs technology 5", 600, 1, 0, kHospital, true},       // Tech 5, Ind 10
      {"hospital without industry", 600, 0, 1, kHospital, false},
      {"laboratory", 675, 2, 0, kLaboratory, true},
  };
  for (const Case& c : cases) {
    GameplayState state;
    ConstructionButtons buttons;
    state.Resource(kMoney) = c.money;
    state.Building(kFactory) = c.factories;
    state.Building(kLaboratory) = c.laboratories;
    DeriveBuildingAttributes(state, buttons);
    EXPECT_EQ(buttons.Build[static_cast<std::size_t>(c.kind)], c.enabled) << c.name;
  }
}

// Sell is enabled only for a count above zero, so 0.25 can be sold but 0 and -0.75 cannot.
TEST(ConstructionTick, SellFollowsTheCount) {
  GameplayState state;
  ConstructionButtons buttons;
  state.Buildings = {1, 0, Count("0.25"), 0, Count("-0.75"), -1};
  DeriveBuildingAttributes(state, buttons);
  std::array<bool, kBuildingCount> expected = {true, false, true, false, false, false};
  EXPECT_EQ(buttons.Sell, expected);
}

// The state residence can be owned once. Building it for 1000 clears its Build button straight
// away, and the next tick keeps the button off while one stands. Selling refunds 500 and turns
// Build back on.
TEST(Construction, StateResidenceIsBuiltOnce) {
  GameplayState state;
  ConstructionButtons buttons;
  state.Resource(kMoney) = 5000;
  state.Building(kFactory) = 3;
  DeriveBuildingAttributes(state, buttons);
  ASSERT_TRUE(buttons.Build[kStateResidence]);
  BuildBuilding(state, buttons, kStateResidence);
  EXPECT_FALSE(buttons.Build[kStateResidence]);  // at once, not at the next tick
  EXPECT_EQ(state.Resource(kMoney), 4000);
  EXPECT_EQ(state.Building(kStateResidence), 1);
  DeriveBuildingAttributes(state, buttons);
  EXPECT_FALSE(buttons.Build[kStateResidence]);
  EXPECT_TRUE(buttons.Sell[kStateResidence]);

  FakePlatform platform;
  platform.answers = {MessageAnswer::Yes};
  EXPECT_TRUE(SellBuilding(state, buttons, kStateResidence, platform));
  EXPECT_TRUE(buttons.Build[kStateResidence]);
  EXPECT_EQ(state.Resource(kMoney), 4500);
  DeriveBuildingAttributes(state, buttons);
  EXPECT_TRUE(buttons.Build[kStateResidence]);
}

// Yes refunds half the farm price and removes one farm. The 162.5 stays in money, so the
// hospital's 600 leaves 1162.5 − 600 = 562.5.
TEST(Construction, SellAsksAndYesRefundsHalf) {
  GameplayState state;
  ConstructionButtons buttons;
  state.Resource(kMoney) = 1000;
  state.Building(kFarm) = 2;
  FakePlatform platform;
  platform.answers = {MessageAnswer::Yes};
  EXPECT_TRUE(SellBuilding(state, buttons, kFarm, platform));
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "Are you sure you want to sell Farm?");
  EXPECT_EQ(platform.messages[0].title, "Sell a building");
  EXPECT_EQ(platform.messages[0].icon, MessageIcon::Warning);
  EXPECT_EQ(platform.messages[0].buttons, MessageButtons::YesNo);
  EXPECT_EQ(state.Resource(kMoney), 1162.5);
  EXPECT_EQ(state.Building(kFarm), 1);

  // Money carries the half into the next build.
  BuildBuilding(state, buttons, kHospital);
  EXPECT_EQ(state.Resource(kMoney), 562.5);
  EXPECT_EQ(state.Building(kHospital), 1);
}

// No leaves every resource and building as it was and returns false. Selling still takes one whole
// building, so 0.25 laboratories become -0.75, and money gains 337.5 for a total of 347.5.
TEST(Construction, SellAnsweredNoChangesNothing) {
  GameplayState state;
  ConstructionButtons buttons;
  state.Resource(kMoney) = 10;
  state.Building(kLaboratory) = Count("0.25");
  GameplayState before = state;
  FakePlatform platform;
  platform.answers = {MessageAnswer::No};
  EXPECT_FALSE(SellBuilding(state, buttons, kLaboratory, platform));
  EXPECT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(state.Resources, before.Resources);
  EXPECT_EQ(state.Buildings, before.Buildings);

  platform.answers = {MessageAnswer::Yes};
  EXPECT_TRUE(SellBuilding(state, buttons, kLaboratory, platform));
  EXPECT_EQ(state.Building(kLaboratory), Count("-0.75"));
  EXPECT_EQ(state.Resource(kMoney), 347.5);
  DeriveBuildingAttributes(state, buttons);
  EXPECT_FALSE(buttons.Sell[kLaboratory]);
}

// Kinds 6 and -1 neither build nor ask, and money stays at 0.
TEST(Construction, UnknownKindDoesNothing) {
  GameplayState state;
  ConstructionButtons buttons;
  FakePlatform platform;
  BuildBuilding(state, buttons, 6);
  EXPECT_FALSE(SellBuilding(state, buttons, -1, platform));
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(state.Resource(kMoney), 0);
}

}  // namespace
}  // namespace velmora
