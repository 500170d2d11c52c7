#include "play/balance_sheet.h"

#include <algorithm>

#include "common/numbers.h"

namespace velmora {

namespace {

// The sheet works in whole numbers; fractions such as Population x 0.05 are taken as exact
// ratios (FloorDiv, CeilDiv, RoundHalfEvenDiv) so that no binary rounding error tips a value
// across a whole number.
int32_t Whole(double value) { return ToInt32(RoundHalfEven(value)); }
int32_t Clamp32(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

std::optional<PoliticalBonusRow> PoliticalBonusOf(std::optional<int> system) {
  if (!system || *system < 0 || *system >= static_cast<int>(kPoliticalBonus.size())) {
    return std::nullopt;
  }
  return kPoliticalBonus[static_cast<std::size_t>(*system)];
}

BalanceSheet ComputeBalanceSheet(const GameplayState& state) {
  BalanceSheet sheet;
  const int64_t population = Whole(state.Resource(kPopulation));
  const int64_t food = Whole(state.Resource(kFood));
  const int64_t happiness = Whole(state.Resource(kHappiness));
  const int64_t industry = Whole(state.Resource(kIndustry));
  const bool diseased = state.HealthStatus.Condition == kConditionDiseased;
  const bool tainted = state.EcologyStatus.Condition == kConditionTainted;
  const bool revolted = state.HappinessStatus.Condition == kConditionRevolted;

  // Political bonus: none before a system is current.
  if (auto bonus = PoliticalBonusOf(state.PoliticalSystem)) {
    sheet.HasPoliticalSystem = true;
    sheet.PopulationBonus = bonus->Population;
    sheet.FoodBonus = bonus->Food;
    sheet.MaterialsBonus = bonus->Materials;
    sheet.MoneyBonus = bonus->Money;
    sheet.HealthBonus = bonus->Health;
    sheet.EcologyBonus = bonus->Ecology;
    sheet.HappinessBonus = bonus->Happiness;
  }

  // Farms: without a single farm there is no food at all, bonus included.
  sheet.FarmCount = Clamp32(state.Building(kFarm).Rounded());
  sheet.FoodProduction =
      sheet.FarmCount >= 1 ? Clamp32(100LL * sheet.FarmCount + industry + sheet.FoodBonus) : 0;
  sheet.FoodDemand = Clamp32(population + happiness);
  const bool fed = food >= sheet.FoodDemand;
  if (fed) {
    // Population x 0.05 + Happiness / 10 = (Population + 2 x Happiness) / 20
    sheet.PopulationGrowth = Clamp32(CeilDiv(population + 2 * happiness, 20));
    sheet.DiseaseLoss = diseased ? Clamp32(FloorDiv(population, 10)) : 0;
    sheet.FedHealth = diseased ? -1 : 1;
  } else {
    sheet.PopulationGrowth = Clamp32(RoundHalfEvenDiv(-population, 10));
    sheet.DiseaseLoss = diseased ? Clamp32(RoundHalfEvenDiv(population, 20)) : 0;
    sheet.FedHealth = -1;
  }
  sheet.PopulationChange = sheet.PopulationGrowth - sheet.DiseaseLoss;
  sheet.PopulationBalance = sheet.PopulationChange + sheet.PopulationBonus;
  sheet.FoodBalance = Clamp32(static_cast<int64_t>(sheet.FoodProduction) - sheet.FoodDemand);

  // Factories: a revolt stops the output but not the damage.
  sheet.FactoryCount = Clamp32(state.Building(kFactory).Rounded());
  sheet.MaterialsProduction = revolted ? 0 : Clamp32(10LL * sheet.FactoryCount);
  sheet.MoneyProduction = revolted ? 0 : Clamp32(50LL * sheet.FactoryCount);
  sheet.IndustryLevel = Clamp32(std::min<int64_t>(10LL * sheet.FactoryCount, 100));
  sheet.FactoryHealth = Clamp32(-static_cast<int64_t>(sheet.FactoryCount));
  sheet.FactoryEcology = sheet.FactoryHealth;

  // Hospitals.
  sheet.HospitalCount = Clamp32(state.Building(kHospital).Rounded());
  const int64_t support = 100LL * sheet.HospitalCount;
  sheet.HospitalSupport = Clamp32(support);
  sheet.HospitalHealth = support >= population ? Clamp32(CeilDiv(population, 100))
                                               : Clamp32(FloorDiv(support - population, 100));
  const int64_t sum =
      static_cast<int64_t>(sheet.FedHealth) + sheet.FactoryHealth + sheet.HospitalHealth;
  const int64_t total = sum + sheet.HealthBonus;
  if (!tainted) {
    sheet.HealthBalance = Clamp32(total);
  } else {
    // A third of the total goes the way the sum (without the bonus) points.
    const int64_t third = FloorDiv(total, 3);
    sheet.HealthBalance = Clamp32(sum >= 0 ? total - third : total + third);
  }

  // Laboratories: Industry / 20 + count, rounded up.
  sheet.LaboratoryCount = Clamp32(state.Building(kLaboratory).Rounded());
  sheet.LaboratoryEcology = Clamp32(CeilDiv(industry + 20LL * sheet.LaboratoryCount, 20));
  sheet.EcologyBalance = Clamp32(static_cast<int64_t>(sheet.LaboratoryEcology) +
                                 sheet.FactoryEcology + sheet.EcologyBonus);

  // Universities.
  sheet.UniversityCount = Clamp32(state.Building(kUniversity).Rounded());
  sheet.CultureLevel = Clamp32(std::min<int64_t>(10LL * sheet.UniversityCount, 100));
  sheet.UniversityHappiness = Clamp32(RoundHalfEvenDiv(sheet.CultureLevel, 20));
  sheet.HappinessBalance =
      Clamp32(static_cast<int64_t>(sheet.HealthBalance) + sheet.EcologyBalance +
              sheet.UniversityHappiness + sheet.HappinessBonus);
  return sheet;
}

}  // namespace velmora
