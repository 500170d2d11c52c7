/*
 * Checks that each numeric box on the production tab shows the one value it belongs to, and that
 * each row's explanation changes on the right side of its edge. The box test gives every sheet
 * field and resource its own value, fills the display with ShowProduction, and then finds each box
 * by name in kProductionBoxNames. The explanation test sets a single sheet field per case and
 * calls ExplanationFor directly.
 */
#include "play/production.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

namespace velmora {
namespace {

// Every number the tab can show gets its own value, so a box that shows the wrong field shows
// the wrong number.
struct Source {
  int32_t BalanceSheet::*field = nullptr;  // a sheet field, or
  int resource = -1;                       // a current resource
};
// Exactly one of the two members is set: a field pointer with resource -1, or a null pointer with
// a resource index.
Source Field(int32_t BalanceSheet::*field) { return {field, -1}; }
Source Stock(int resource) { return {nullptr, resource}; }

// These are the 33 sheet fields that the tab reads. Each one gets a separate value in the box
// test.
constexpr int32_t BalanceSheet::*kSheetFields[] = {
    &BalanceSheet::PopulationBonus,   &BalanceSheet::FoodBonus,
    &BalanceSheet::MaterialsBonus,    &BalanceSheet::MoneyBonus,
    &BalanceSheet::HealthBonus,       &BalanceSheet::EcologyBonus,
    &BalanceSheet::HappinessBonus,    &BalanceSheet::FarmCount,
    &BalanceSheet::FoodProduction,    &BalanceSheet::FoodDemand,
    &BalanceSheet::PopulationGrowth,  &BalanceSheet::DiseaseLoss,
    &BalanceSheet::FedHealth,         &BalanceSheet::PopulationChange,
    &BalanceSheet::PopulationBalance, &BalanceSheet::FoodBalance,
    &BalanceSheet::FactoryCount,      &BalanceSheet::MaterialsProduction,
    &BalanceSheet::MoneyProduction,   &BalanceSheet::IndustryLevel,
    &BalanceSheet::FactoryHealth,     &BalanceSheet::FactoryEcology,
    &BalanceSheet::HospitalCount,     &BalanceSheet::HospitalSupport,
    &BalanceSheet::HospitalHealth,    &BalanceSheet::HealthBalance,
    &BalanceSheet::LaboratoryCount,   &BalanceSheet::LaboratoryEcology,
    &BalanceSheet::EcologyBalance,    &BalanceSheet::UniversityCount,
    &BalanceSheet::CultureLevel,      &BalanceSheet::UniversityHappiness,
    &BalanceSheet::HappinessBalance,
};

// One row of the table: a box's name and the value it should show.
struct BoxCase {
  std::string_view box;  // the control's name
  Source shows;
};

// Each of the tab's boxes and the one value it shows, read left to right row by row.
const BoxCase kBoxes[] = {
    {"Farms_txt", Field(&BalanceSheet::FarmCount)},
    {"Farms_industry_txt", Stock(kIndustry)},
    {"Farms_bonus_production2_txt", Field(&BalanceSheet::FoodBonus)},
    {"Farms_production_txt", Field(&BalanceSheet::FoodProduction)},
    {"Farms_population_txt", Stock(kPopulation)},
    {"Farms_happiness_txt", Stock(kHappiness)},
    {"Farms_demand_txt", Field(&BalanceSheet::FoodDemand)},
    {"Farms_balance_population_txt", Field(&BalanceSheet::PopulationChange)},
    {"Farms_balance_population2_txt", Field(&BalanceSheet::PopulationBonus)},
    {"Farms_balancetotal_population_txt", Field(&BalanceSheet::PopulationBalance)},
    {"Farms_balance_food_txt", Field(&BalanceSheet::FoodBalance)},
    {"Factories_txt", Field(&BalanceSheet::FactoryCount)},
    {"Factories_production_txt", Field(&BalanceSheet::MaterialsProduction)},
    {"Factories_determination_txt", Field(&BalanceSheet::IndustryLevel)},
    {"Factories_materials_txt", Stock(kMaterials)},
    {"Factories_money_txt", Stock(kMoney)},
    {"Factories_balance_materials_txt", Field(&BalanceSheet::MaterialsProduction)},
    {"Factories_balance_materials2_txt", Field(&BalanceSheet::MaterialsBonus)},
    {"Factories_balance_money_txt", Field(&BalanceSheet::MoneyProduction)},
    {"Factories_balance_money2_txt", Field(&BalanceSheet::MoneyBonus)},
    {"Hospitals_txt", Field(&BalanceSheet::HospitalCount)},
    {"Hospitals_support_txt", Field(&BalanceSheet::HospitalSupport)},
    {"Hospitals_population_txt", Stock(kPopulation)},
    {"Hospitals_health_txt", Stock(kHealth)},
    {"Hospitals_balance1_txt", Field(&BalanceSheet::FedHealth)},
    {"Hospitals_balance2_txt", Field(&BalanceSheet::FactoryHealth)},
    {"Hospitals_balance3_txt", Field(&BalanceSheet::HospitalHealth)},
    {"Hospitals_balance4_txt", Field(&BalanceSheet::HealthBonus)},
    {"Hospitals_balancetotal_txt", Field(&BalanceSheet::HealthBalance)},
    {"Laboratories_txt", Field(&BalanceSheet::LaboratoryCount)},
    {"Laboratories_industry_txt", Stock(kIndustry)},
    {"Laboratories_technology_txt", Stock(kTechnology)},
    {"Laboratories_ecology_txt", Stock(kEcology)},
    {"Laboratories_balance1_txt", Field(&BalanceSheet::LaboratoryEcology)},
    {"Laboratories_balance2_txt", Field(&BalanceSheet::FactoryEcology)},
    {"Laboratories_balance3_txt", Field(&BalanceSheet::EcologyBonus)},
    {"Laboratories_balancetotal_txt", Field(&BalanceSheet::EcologyBalance)},
    {"Museums_txt", Field(&BalanceSheet::UniversityCount)},
    {"Museums_determination_txt", Field(&BalanceSheet::CultureLevel)},
    {"Museums_production_txt", Field(&BalanceSheet::UniversityHappiness)},
    {"Museums_happiness_txt", Stock(kHappiness)},
    {"Museums_balance1_txt", Field(&BalanceSheet::HealthBalance)},
    {"Museums_balance2_txt", Field(&BalanceSheet::EcologyBalance)},
    {"Museums_balance3_txt", Field(&BalanceSheet::UniversityHappiness)},
    {"Museums_balance4_txt", Field(&BalanceSheet::HappinessBonus)},
    {"Museums_balancetotal_txt", Field(&BalanceSheet::HappinessBalance)},
};

// Several boxes show the same field, such as MaterialsProduction or HealthBalance. Distinct values
// therefore catch a box that reads the wrong field, but not a field that is shared.
TEST(ProductionBoxes, EachOfThe46BoxesShowsItsOwnField) {
  BalanceSheet sheet;
  // The bonus boxes stay empty without a political system, so the flag is set to make them show
  // their fields.
  sheet.HasPoliticalSystem = true;
  // The fields get the odd values 101 to 165, all below the resources' 1000 to 1090, so no sheet
  // value can equal a resource value.
  int32_t next = 101;
  for (auto field : kSheetFields) {
    sheet.*field = next;
    next += 2;  // distinct, and never a resource's value below
  }
  GameplayState state;
  // Resource index i holds 1000 + 10*i, and the expected-value calculation below rebuilds the same
  // number.
  for (int index = 0; index < kResourceCount; ++index) state.Resource(index) = 1000 + 10 * index;

  ProductionDisplay display;
  ShowProduction(state, sheet, display);

  // The table must cover every box exactly once: the count is checked here, and duplicates are
  // checked inside the loop.
  ASSERT_EQ(std::size(kBoxes), static_cast<std::size_t>(kProductionBoxCount));
  std::set<std::string_view> seen;
  for (const BoxCase& c : kBoxes) {
    SCOPED_TRACE(std::string(c.box));
    EXPECT_TRUE(seen.insert(c.box).second) << "listed twice";
    // The box name is looked up by a linear search, and the index it finds is the box's slot in
    // display.Boxes.
    std::size_t index = 0;
    while (index < kProductionBoxNames.size() && kProductionBoxNames[index] != c.box) ++index;
    ASSERT_LT(index, kProductionBoxNames.size()) << "no such box";
    // A field source expects the sheet value written as a decimal, and a stock source expects the
    // resource's seeded value.
    const std::string expected = c.shows.field != nullptr
                                     ? std::to_string(sheet.*c.shows.field)
                                     : std::to_string(1000 + 10 * c.shows.resource);
    EXPECT_EQ(display.Boxes[index], expected);
  }
}

// The explanation beside each row on either side of its edge: a balance of exactly 0 is a good
// sign everywhere but on the farms, whose caption keeps what it showed.
TEST(ProductionExplanations, EachRowOnBothSidesOfItsEdge) {
  constexpr std::string_view kPowered =
      "Powered: The total well-fed Population will increase a 5% value, and Health 1, per turn.";
  constexpr std::string_view kHunger =
      "Hunger: The total hungry Population will decrease a 10% value, and Health 1, per turn.";
  constexpr std::string_view kIndustrialization =
      "Industrialization: Materials and Money are produced but Ecology and Health are reduced.";
  constexpr std::string_view kDeindustrialization =
      "Deindustrialization: Ecology and Health are preserved, but Materials and Money aren't "
      "produced.";
  constexpr std::string_view kSanity =
      "Sanity: Population is assisted and Health increases every turn, helping Happiness to "
      "raise.";
  constexpr std::string_view kIllness =
      "Illness: Population is disregarded so Health decreases per turn, alongside harming "
      "Happiness. ";
  constexpr std::string_view kBiofriendly =
      "Biofriendly: Investment in Technology helps to research Ecology care, which will rise per "
      "turn.";
  constexpr std::string_view kPollutant =
      "Pollutant: Technology is poorly invested, as well as Ecology is dangerosuly forgotten.";
  constexpr std::string_view kSatisfaction =
      "Satisfaction: Happiness is stable and Population may pay back with offerings.";
  constexpr std::string_view kDiscontentment =
      "Discontentment: Happiness is ruined and Population may revolt or negate the order.";
  // Each case sets one sheet field on an otherwise default sheet and gives the explanation
  // expected, or none at all.
  struct Case {
    int row;
    int32_t BalanceSheet::*field;
    int32_t value;
    std::optional<Explanation> shown;
  };
  // Zero falls on the good side for hospitals, laboratories and universities. The factories row
  // depends on whether there are factories at all, and a count of 0 or -1 gives
  // Deindustrialization.
  const Case cases[] = {
      {kFarmsRow, &BalanceSheet::PopulationGrowth, 1, Explanation{kPowered, kExplanationGreen}},
      {kFarmsRow, &BalanceSheet::PopulationGrowth, 0, std::nullopt},
      {kFarmsRow, &BalanceSheet::PopulationGrowth, -1, Explanation{kHunger, kExplanationRed}},
      {kFactoriesRow, &BalanceSheet::FactoryCount, 1,
       Explanation{kIndustrialization, kExplanationYellow}},
      {kFactoriesRow, &BalanceSheet::FactoryCount, 0,
       Explanation{kDeindustrialization, kExplanationYellow}},
      {kFactoriesRow, &BalanceSheet::FactoryCount, -1,
       Explanation{kDeindustrialization, kExplanationYellow}},
      {kHospitalsRow, &BalanceSheet::HealthBalance, 1, Explanation{kSanity, kExplanationGreen}},
      {kHospitalsRow, &BalanceSheet::HealthBalance, 0, Explanation{kSanity, kExplanationGreen}},
      {kHospitalsRow, &BalanceSheet::HealthBalance, -1, Explanation{kIllness, kExplanationRed}},
      {kLaboratoriesRow, &BalanceSheet::EcologyBalance, 0,
       Explanation{kBiofriendly, kExplanationGreen}},
      {kLaboratoriesRow, &BalanceSheet::EcologyBalance, -1,
       Explanation{kPollutant, kExplanationRed}},
      {kUniversitiesRow, &BalanceSheet::HappinessBalance, 0,
       Explanation{kSatisfaction, kExplanationGreen}},
      {kUniversitiesRow, &BalanceSheet::HappinessBalance, -1,
       Explanation{kDiscontentment, kExplanationRed}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "row " << c.row << " at " << c.value);
    BalanceSheet sheet;
    // Only the field under test is set, so the other rows' fields keep their defaults.
    sheet.*c.field = c.value;
    const std::optional<Explanation> shown = ExplanationFor(c.row, sheet);
    // Whether there is an explanation at all is asserted first, so the dereferences below only run
    // when both sides have one.
    ASSERT_EQ(shown.has_value(), c.shown.has_value());
    if (!shown) continue;
    EXPECT_EQ(shown->Text, c.shown->Text);
    EXPECT_EQ(shown->Back, c.shown->Back);
  }
}

}  // namespace
}  // namespace velmora
