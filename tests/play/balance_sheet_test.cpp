/*
 * Checks ComputeBalanceSheet, which turns a GameplayState's resources, building counts, political
 * system and three status conditions into per-turn balance figures. It also checks
 * PoliticalBonusOf, each system's bonus row. Each case fills an Economy, Make copies it into a
 * fresh state, and the sheet's fields are compared with the expected numbers. The tables pin down
 * rounding at exact halves and the treatment of fractional building counts. The last test checks
 * that computing a sheet leaves the state as it was.
 */
#include "play/balance_sheet.h"

#include <gtest/gtest.h>

#include <string>

#include "support/building_counts.h"

namespace velmora {
namespace {

using testing::Count;

// Every field defaults to zero, no political system and normal conditions, so a case names only
// what it changes. C++ designated initializers must follow the order in which the fields are
// declared here.
struct Economy {
  double population = 0;
  double food = 0;
  double happiness = 0;
  double industry = 0;
  BuildingCount farms = 0;
  BuildingCount factories = 0;
  BuildingCount hospitals = 0;
  BuildingCount laboratories = 0;
  BuildingCount universities = 0;
  std::optional<int> system{};
  std::string health = std::string(kConditionNormal);
  std::string ecology = std::string(kConditionNormal);
  std::string mood = std::string(kConditionNormal);
};

// Only these fields are written; every other part of GameplayState keeps its defaults.
GameplayState Make(const Economy& s) {
  GameplayState state;
  state.Resource(kPopulation) = s.population;
  state.Resource(kFood) = s.food;
  state.Resource(kHappiness) = s.happiness;
  state.Resource(kIndustry) = s.industry;
  state.Building(kFarm) = s.farms;
  state.Building(kFactory) = s.factories;
  state.Building(kHospital) = s.hospitals;
  state.Building(kLaboratory) = s.laboratories;
  state.Building(kUniversity) = s.universities;
  state.PoliticalSystem = s.system;
  state.HealthStatus.Condition = s.health;
  state.EcologyStatus.Condition = s.ecology;
  state.HappinessStatus.Condition = s.mood;
  return state;
}

// With no system, no bonus applies; -1 and 7 lie outside the rows 0 to 5 checked below.
TEST(PoliticalBonus, NoSystemGivesNoBonusAndEmptyBoxes) {
  BalanceSheet sheet = ComputeBalanceSheet(Make({}));
  EXPECT_FALSE(sheet.HasPoliticalSystem);
  EXPECT_EQ(sheet.MoneyBonus, 0);
  EXPECT_FALSE(PoliticalBonusOf(7).has_value());
  EXPECT_FALSE(PoliticalBonusOf(-1).has_value());
}

TEST(PoliticalBonus, EverySystemCarriesItsRow) {
  struct Case {
    int system;
    std::array<int32_t, 7> bonus;  // population food materials money health ecology happiness
  };
  // Systems named elsewhere in these tests: 0 is Dictatorship, 1 Monarchy, 4 Socialism and 5
  // Communism.
  const Case cases[] = {{0, {-5, 0, 0, 125, 0, -1, -1}},  {1, {0, 0, 20, 50, -1, 0, -1}},
                        {2, {0, 100, -20, 50, -1, 0, 0}}, {3, {0, 100, -10, -50, 0, 0, 1}},
                        {4, {0, 0, -10, -50, 1, 1, 0}},   {5, {0, 100, -15, 0, 1, 0, -1}}};
  for (const Case& c : cases) {
    Economy s;
    s.system = c.system;
    BalanceSheet sheet = ComputeBalanceSheet(Make(s));
    EXPECT_TRUE(sheet.HasPoliticalSystem);
    std::array<int32_t, 7> got = {sheet.PopulationBonus, sheet.FoodBonus,   sheet.MaterialsBonus,
                                  sheet.MoneyBonus,      sheet.HealthBonus, sheet.EcologyBonus,
                                  sheet.HappinessBonus};
    EXPECT_EQ(got, c.bonus) << "system " << c.system;
  }
}

// In these rows a stored food of at least FoodDemand counts as fed, with FedHealth +1, and
// anything less as hungry, with -1. PopulationChange is growth minus disease loss,
// PopulationBalance adds the system's population bonus, and FoodBalance is production minus
// demand.
struct FarmCase {
  const char* name;
  Economy setup;
  int32_t production, demand, growth, loss, fedHealth, change, balance, foodBalance;
};

TEST(BalanceSheetFarms, Table) {
  // In every row, FoodDemand is population plus happiness; for example, 100 and 20 give 120. Two
  // farms with industry 30 produce 230, and one farm with no industry produces 100.
  const FarmCase cases[] = {
      // No farm: no food, not even the Communism food bonus.
      {"no farm under a food bonus",
       {.population = 100, .food = 0, .happiness = 20, .industry = 30, .system = 5},
       0,
       120,
       -10,
       0,
       -1,
       -10,
       -10,
       -120},
      {"fed at exactly the demand",
       {.population = 100, .food = 120, .happiness = 20, .industry = 30, .farms = 2},
       230,
       120,
       7,
       0,
       1,
       7,
       7,
       110},
      {"fed and diseased",
       {.population = 100, .food = 500, .happiness = 20, .farms = 1, .health = "Diseased"},
       100,
       120,
       7,
       10,
       -1,
       -3,
       -3,
       -20},
      // 60 x 0.05 is 3 exactly; the binary 0.05 is a hair above a twentieth, so a product kept
      // at extended precision lands above 3 and rounds up to 4.
      {"fed population 60", {.population = 60, .food = 60}, 0, 60, 3, 0, 1, 3, 3, -60},
      {"fed population 60 and diseased",
       {.population = 60, .food = 60, .health = "Diseased"},
       0,
       60,
       3,
       6,
       -1,
       -3,
       -3,
       -60},
      // A fed population loses a tenth rounded down: neither to the nearest nor to even.
      {"fed population 15 and diseased",
       {.population = 15, .food = 15, .health = "Diseased"},
       0,
       15,
       1,
       1,
       -1,
       0,
       0,
       -15},  // 15 x 0.1 = 1.5 -> 1
      {"fed population 19 and diseased",
       {.population = 19, .food = 19, .health = "Diseased"},
       0,
       19,
       1,
       1,
       -1,
       0,
       0,
       -19},  // 19 x 0.1 = 1.9 -> 1
      {"hungry population 70 and diseased",
       {.population = 70, .food = 0, .health = "Diseased"},
       0,
       70,
       -7,
       4,
       -1,
       -11,
       -11,
       -70},  // 70 x 0.05 = 3.5 -> 4
      {"hungry population 4", {.population = 4, .food = 0}, 0, 4, 0, 0, -1, 0, 0, -4},
      {"hungry population 5", {.population = 5, .food = 0}, 0, 5, 0, 0, -1, 0, 0, -5},
      {"hungry population 15", {.population = 15, .food = 0}, 0, 15, -2, 0, -1, -2, -2, -15},
      {"hungry and diseased",
       {.population = 30, .food = 0, .health = "Diseased"},
       0,
       30,
       -3,
       2,
       -1,
       -5,
       -5,
       -30},  // 30 x 0.05 = 1.5 -> 2
      {"fed with nobody", {.population = 0, .food = 0}, 0, 0, 0, 0, 1, 0, 0, 0},
      {"Dictatorship bonus on population",
       {.population = 40, .food = 100, .farms = 1, .system = 0},
       100,
       40,
       2,
       0,
       1,
       2,
       -3,
       60},
      {"fractional farms 2.5 count as 2",
       {.population = 10, .food = 100, .farms = Count("2.5")},
       200,
       10,
       1,
       0,
       1,
       1,
       1,
       190},
  };
  // Traced for fed and diseased: growth 7 less loss 10 gives change -3, and production 100 less
  // demand 120 gives a food balance of -20. In the Dictatorship row, change 2 plus the -5 bonus
  // gives a balance of -3.
  for (const FarmCase& c : cases) {
    BalanceSheet sheet = ComputeBalanceSheet(Make(c.setup));
    SCOPED_TRACE(c.name);
    EXPECT_EQ(sheet.FoodProduction, c.production);
    EXPECT_EQ(sheet.FoodDemand, c.demand);
    // The hungry rows show that population 4 and 5 lose nothing to hunger, while 15 loses 2 and 70
    // loses 7.
    EXPECT_EQ(sheet.PopulationGrowth, c.growth);
    EXPECT_EQ(sheet.DiseaseLoss, c.loss);
    EXPECT_EQ(sheet.FedHealth, c.fedHealth);
    EXPECT_EQ(sheet.PopulationChange, c.change);
    EXPECT_EQ(sheet.PopulationBalance, c.balance);
    EXPECT_EQ(sheet.FoodBalance, c.foodBalance);
  }
}

TEST(BalanceSheetHospitals, SupportAgainstPopulation) {
  struct Case {
    double population;
    int hospitals;
    int32_t health;
  };
  // Support is 100 per hospital. Where support covers the population, HospitalHealth is +1 per
  // hospital. Where it falls short by 1 to 100, HospitalHealth is -1 (201 or 250 against 200, 99
  // against 0), and a shortfall of 101 (301 against 200) gives -2. No people and no hospitals give
  // 0.
  const Case cases[] = {{0, 0, 0},    {150, 2, 2},  {200, 2, 2}, {201, 2, -1},
                        {250, 2, -1}, {301, 2, -2}, {99, 0, -1}, {1, 1, 1}};
  for (const Case& c : cases) {
    BalanceSheet sheet =
        ComputeBalanceSheet(Make({.population = c.population, .hospitals = c.hospitals}));
    EXPECT_EQ(sheet.HospitalSupport, 100 * c.hospitals);
    EXPECT_EQ(sheet.HospitalHealth, c.health)
        << "population " << c.population << " hospitals " << c.hospitals;
  }
}

TEST(BalanceSheetHospitals, TaintedTotals) {
  // Sum = FedHealth + FactoryHealth + HospitalHealth; the bonus comes from the system.
  struct Case {
    const char* name;
    Economy setup;
    int32_t sum, total, balance;
  };
  // Under Tainted, the balance differs from the total: 7 gives 5, 6 gives 4, -5 gives -7, -7 gives
  // -10 and -1 gives 0. Only the last row, which is not Tainted, keeps its total of 7.
  const Case cases[] = {
      // fed +1, hospitals: 6 x 100 support, population 600 -> +6; total 7 -> 5.
      {"total 7",
       {.population = 600, .food = 10000, .hospitals = 6, .ecology = "Tainted"},
       7,
       7,
       5},
      // hungry -1, 6 factories -6: sum -7 -> -10.
      {"total -7",
       {.population = 0, .food = -1, .factories = 6, .ecology = "Tainted"},
       -7,
       -7,
       -10},
      // fed +1, hospitals +4, Socialism +1: sum 5, total 6 -> 4.
      {"total 6 from sum 5",
       {.population = 400, .food = 10000, .hospitals = 4, .system = 4, .ecology = "Tainted"},
       5,
       6,
       4},
      // hungry -1, 3 factories -3, Monarchy -1: sum -4, total -5 -> -7.
      {"total -5 from sum -4",
       {.population = 0, .food = -1, .factories = 3, .system = 1, .ecology = "Tainted"},
       -4,
       -5,
       -7},
      // fed +1, one factory -1: sum 0, Monarchy -1: total -1 -> 0.
      {"sum 0 with bonus -1",
       {.population = 0, .food = 0, .factories = 1, .system = 1, .ecology = "Tainted"},
       0,
       -1,
       0},
      {"not tainted keeps the total", {.population = 600, .food = 10000, .hospitals = 6}, 7, 7, 7},
  };
  for (const Case& c : cases) {
    BalanceSheet sheet = ComputeBalanceSheet(Make(c.setup));
    SCOPED_TRACE(c.name);
    // The sum leaves out the political bonus and the total adds it in, so a failing row shows
    // whether the building terms or the bonus moved.
    EXPECT_EQ(sheet.FedHealth + sheet.FactoryHealth + sheet.HospitalHealth, c.sum);
    EXPECT_EQ(sheet.FedHealth + sheet.FactoryHealth + sheet.HospitalHealth + sheet.HealthBonus,
              c.total);
    EXPECT_EQ(sheet.HealthBalance, c.balance);
  }
}

TEST(BalanceSheetUniversities, HappinessPerCount) {
  // Happiness for 0 to 12 universities. CultureLevel is 10 per university and reaches its cap of
  // 100 at 10 universities.
  const int32_t expected[] = {0, 0, 1, 2, 2, 2, 3, 4, 4, 4, 5, 5, 5};
  for (int count = 0; count <= 12; ++count) {
    BalanceSheet sheet = ComputeBalanceSheet(Make({.universities = count}));
    EXPECT_EQ(sheet.UniversityHappiness, expected[count]) << count << " universities";
    EXPECT_EQ(sheet.CultureLevel, std::min(10 * count, 100));
  }
}

TEST(BalanceSheetFactories, FractionalCountsAndRevolt) {
  // 3.5 factories count as 4 here; 2.5 laboratories as 2; -0.5 as 0.
  BalanceSheet sheet = ComputeBalanceSheet(Make({.industry = 35,
                                                 .factories = Count("3.5"),
                                                 .laboratories = Count("2.5"),
                                                 .universities = Count("-0.5")}));
  EXPECT_EQ(sheet.FactoryCount, 4);
  // Counted as 4 factories, materials 40 and money 200 come to 10 and 50 per factory.
  // IndustryLevel reads 40 here and 100 with 12 factories.
  EXPECT_EQ(sheet.MaterialsProduction, 40);
  EXPECT_EQ(sheet.MoneyProduction, 200);
  EXPECT_EQ(sheet.IndustryLevel, 40);
  EXPECT_EQ(sheet.FactoryHealth, -4);
  EXPECT_EQ(sheet.FactoryEcology, -4);
  EXPECT_EQ(sheet.LaboratoryCount, 2);
  EXPECT_EQ(sheet.LaboratoryEcology, 4);  // 35 / 20 + 2 = 3.75 -> 4
  EXPECT_EQ(sheet.UniversityCount, 0);

  // Under Revolted, 12 factories produce no materials and no money, but the industry level and the
  // factories' health and ecology costs remain.
  BalanceSheet revolt = ComputeBalanceSheet(
      Make({.factories = 12, .system = 0, .mood = std::string(kConditionRevolted)}));
  EXPECT_EQ(revolt.MaterialsProduction, 0);
  EXPECT_EQ(revolt.MoneyProduction, 0);
  EXPECT_EQ(revolt.IndustryLevel, 100);
  EXPECT_EQ(revolt.FactoryHealth, -12);
  EXPECT_EQ(revolt.FactoryEcology, -12);
  EXPECT_EQ(revolt.MoneyBonus, 125);  // the revolt leaves the bonuses alone
}

TEST(BalanceSheetTotals, EcologyAndHappinessAddUp) {
  BalanceSheet sheet = ComputeBalanceSheet(Make({.population = 100,
                                                 .food = 1000,
                                                 .happiness = 50,
                                                 .industry = 40,
                                                 .farms = 1,
                                                 .factories = 4,
                                                 .hospitals = 1,
                                                 .laboratories = 1,
                                                 .universities = 3,
                                                 .system = 4}));
  EXPECT_EQ(sheet.LaboratoryEcology, 3);  // 40 / 20 + 1
  // Laboratories give +3, factories -4 and Socialism's ecology bonus +1.
  EXPECT_EQ(sheet.EcologyBalance, 3 - 4 + 1);
  // fed +1, factories -4, hospitals +1 (support 100 for 100), Socialism +1
  EXPECT_EQ(sheet.HealthBalance, -1);
  // The 2 is the happiness of 3 universities from the table above; Socialism's happiness bonus is
  // 0.
  EXPECT_EQ(sheet.HappinessBalance, -1 + 0 + 2 + 0);
}

TEST(BalanceSheet, IsPure) {
  GameplayState state = Make({.population = 77, .food = 3, .farms = Count("1.5")});
  GameplayState copy = state;
  // Equal sheets from the state and its copy, with resources and buildings unchanged afterwards,
  // show that the computation leaves its argument as it was.
  EXPECT_EQ(ComputeBalanceSheet(state), ComputeBalanceSheet(copy));
  EXPECT_EQ(state.Resources, copy.Resources);
  EXPECT_EQ(state.Buildings, copy.Buildings);
}

}  // namespace
}  // namespace velmora
