/*
 * Fills the Production tab from a balance sheet and the current resources. ShowProduction writes
 * each box as text, then asks RowCaption and ExplanationFor for each of the five rows. Those two
 * may return nothing, and the display then keeps what it showed before, so one ProductionDisplay
 * must live across calls for that to hold. The sheet's bonus boxes stay empty while no political
 * system is current.
 */
#include "play/production.h"

#include "common/numbers.h"

namespace velmora {

std::optional<std::string_view> RowCaption(int row, int32_t roundedCount) {
  // A negative count, such as an unrounded deficit, or a row outside the five gives nothing, and
  // the caller keeps the old caption.
  if (row < 0 || row >= kProductionRowCount || roundedCount < 0) return std::nullopt;
  const auto index = static_cast<std::size_t>(row);
  // Only exactly 1 is singular: 0 gives "Farms", 1 "Farm", 2 "Farms".
  return roundedCount == 1 ? kRowSingular[index] : kRowPlural[index];
}

std::optional<Explanation> ExplanationFor(int row, const BalanceSheet& sheet) {
  switch (row) {
    case kFarmsRow:
      // Only the sign of the growth matters here; zero growth returns nothing, so the farms row
      // keeps its last explanation and colour.
      if (sheet.PopulationGrowth > 0) {
        return Explanation{
            "Powered: The total well-fed Population will increase a 5% value, and Health 1, per "
            "turn.",
            kExplanationGreen};
      }
      if (sheet.PopulationGrowth < 0) {
        return Explanation{
            "Hunger: The total hungry Population will decrease a 10% value, and Health 1, per "
            "turn.",
            kExplanationRed};
      }
      return std::nullopt;
    case kFactoriesRow:
      // Chosen by the factory count alone, not by any balance, and always yellow.
      if (sheet.FactoryCount > 0) {
        return Explanation{
            "Industrialization: Materials and Money are produced but Ecology and Health are "
            "reduced.",
            kExplanationYellow};
      }
      return Explanation{
          "Deindustrialization: Ecology and Health are preserved, but Materials and Money aren't "
          "produced.",
          kExplanationYellow};
    case kHospitalsRow:
      // A zero health balance counts as Sanity, like a positive one; the laboratories and
      // universities rows likewise treat zero as green.
      if (sheet.HealthBalance >= 0) {
        return Explanation{
            "Sanity: Population is assisted and Health increases every turn, helping Happiness "
            "to raise.",
            kExplanationGreen};
      }
      return Explanation{
          "Illness: Population is disregarded so Health decreases per turn, alongside harming "
          "Happiness. ",
          kExplanationRed};
    case kLaboratoriesRow:
      if (sheet.EcologyBalance >= 0) {
        return Explanation{
            "Biofriendly: Investment in Technology helps to research Ecology care, which will "
            "rise per turn.",
            kExplanationGreen};
      }
      return Explanation{
          "Pollutant: Technology is poorly invested, as well as Ecology is dangerosuly "
          "forgotten.",
          kExplanationRed};
    case kUniversitiesRow:
      if (sheet.HappinessBalance >= 0) {
        return Explanation{
            "Satisfaction: Happiness is stable and Population may pay back with offerings.",
            kExplanationGreen};
      }
      return Explanation{
          "Discontentment: Happiness is ruined and Population may revolt or negate the order.",
          kExplanationRed};
    default:
      return std::nullopt;
  }
}

void ShowProduction(const GameplayState& state, const BalanceSheet& sheet,
                    ProductionDisplay& display) {
  auto& box = display.Boxes;
  // Sheet values are whole numbers and are shown as they are; resources are doubles and go through
  // FormatNumber.
  auto number = [](int32_t value) { return std::to_string(value); };
  auto resource = [&state](int index) { return FormatNumber(state.Resource(index)); };
  // Without a current system the bonus boxes stay empty; a system's zero shows "0".
  auto bonus = [&sheet](int32_t value) {
    // A system whose bonus is zero still shows "0"; an empty text means no system is current.
    return sheet.HasPoliticalSystem ? std::to_string(value) : std::string();
  };

  box[kFarms_txt] = number(sheet.FarmCount);
  box[kFarms_industry_txt] = resource(kIndustry);
  box[kFarms_bonus_production2_txt] = bonus(sheet.FoodBonus);
  box[kFarms_production_txt] = number(sheet.FoodProduction);
  box[kFarms_population_txt] = resource(kPopulation);
  box[kFarms_happiness_txt] = resource(kHappiness);
  box[kFarms_demand_txt] = number(sheet.FoodDemand);
  box[kFarms_balance_population_txt] = number(sheet.PopulationChange);
  box[kFarms_balance_population2_txt] = bonus(sheet.PopulationBonus);
  box[kFarms_balancetotal_population_txt] = number(sheet.PopulationBalance);
  box[kFarms_balance_food_txt] = number(sheet.FoodBalance);

  box[kFactories_txt] = number(sheet.FactoryCount);
  box[kFactories_production_txt] = number(sheet.MaterialsProduction);
  box[kFactories_determination_txt] = number(sheet.IndustryLevel);
  box[kFactories_materials_txt] = resource(kMaterials);
  box[kFactories_money_txt] = resource(kMoney);
  // The materials production is written into two boxes, the production box and the balance box.
  box[kFactories_balance_materials_txt] = number(sheet.MaterialsProduction);
  box[kFactories_balance_materials2_txt] = bonus(sheet.MaterialsBonus);
  box[kFactories_balance_money_txt] = number(sheet.MoneyProduction);
  box[kFactories_balance_money2_txt] = bonus(sheet.MoneyBonus);

  box[kHospitals_txt] = number(sheet.HospitalCount);
  box[kHospitals_support_txt] = number(sheet.HospitalSupport);
  box[kHospitals_population_txt] = resource(kPopulation);
  box[kHospitals_health_txt] = resource(kHealth);
  box[kHospitals_balance1_txt] = number(sheet.FedHealth);
  box[kHospitals_balance2_txt] = number(sheet.FactoryHealth);
  box[kHospitals_balance3_txt] = number(sheet.HospitalHealth);
  box[kHospitals_balance4_txt] = bonus(sheet.HealthBonus);
  box[kHospitals_balancetotal_txt] = number(sheet.HealthBalance);

  box[kLaboratories_txt] = number(sheet.LaboratoryCount);
  box[kLaboratories_industry_txt] = resource(kIndustry);
  box[kLaboratories_technology_txt] = resource(kTechnology);
  box[kLaboratories_ecology_txt] = resource(kEcology);
  box[kLaboratories_balance1_txt] = number(sheet.LaboratoryEcology);
  box[kLaboratories_balance2_txt] = number(sheet.FactoryEcology);
  box[kLaboratories_balance3_txt] = bonus(sheet.EcologyBonus);
  box[kLaboratories_balancetotal_txt] = number(sheet.EcologyBalance);

  box[kMuseums_txt] = number(sheet.UniversityCount);
  box[kMuseums_determination_txt] = number(sheet.CultureLevel);
  box[kMuseums_production_txt] = number(sheet.UniversityHappiness);
  box[kMuseums_happiness_txt] = resource(kHappiness);
  // The universities row repeats the health and ecology balances beside its own happiness.
  box[kMuseums_balance1_txt] = number(sheet.HealthBalance);
  box[kMuseums_balance2_txt] = number(sheet.EcologyBalance);
  box[kMuseums_balance3_txt] = number(sheet.UniversityHappiness);
  box[kMuseums_balance4_txt] = bonus(sheet.HappinessBonus);
  box[kMuseums_balancetotal_txt] = number(sheet.HappinessBalance);

  // This order must match kFarmsRow to kUniversitiesRow, since counts is indexed by the row
  // number.
  const std::array<int32_t, kProductionRowCount> counts = {
      sheet.FarmCount, sheet.FactoryCount, sheet.HospitalCount, sheet.LaboratoryCount,
      sheet.UniversityCount};
  for (int row = 0; row < kProductionRowCount; ++row) {
    const auto index = static_cast<std::size_t>(row);
    // Captions and explanations are only overwritten when a value comes back, unlike the boxes,
    // which are all written on each call.
    if (auto caption = RowCaption(row, counts[index])) display.RowCaptions[index] = *caption;
    if (auto explanation = ExplanationFor(row, sheet)) display.Explanations[index] = *explanation;
  }
}

}  // namespace velmora
