#pragma once
// What the Production tab shows: the balance sheet written out as five little sums, the row
// captions in singular or plural, the explanation beside each row and the status labels.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "play/balance_sheet.h"
#include "play/display.h"
#include "play/gameplay_state.h"

namespace velmora {

// The read-only boxes of the tab, in row order.
enum ProductionBox : int {
  // farms
  kFarms_txt,
  kFarms_industry_txt,
  kFarms_bonus_production2_txt,
  kFarms_production_txt,
  kFarms_population_txt,
  kFarms_happiness_txt,
  kFarms_demand_txt,
  kFarms_balance_population_txt,
  kFarms_balance_population2_txt,
  kFarms_balancetotal_population_txt,
  kFarms_balance_food_txt,
  // factories
  kFactories_txt,
  kFactories_production_txt,
  kFactories_determination_txt,
  kFactories_materials_txt,
  kFactories_money_txt,
  kFactories_balance_materials_txt,
  kFactories_balance_materials2_txt,
  kFactories_balance_money_txt,
  kFactories_balance_money2_txt,
  // hospitals
  kHospitals_txt,
  kHospitals_support_txt,
  kHospitals_population_txt,
  kHospitals_health_txt,
  kHospitals_balance1_txt,
  kHospitals_balance2_txt,
  kHospitals_balance3_txt,
  kHospitals_balance4_txt,
  kHospitals_balancetotal_txt,
  // laboratories
  kLaboratories_txt,
  kLaboratories_industry_txt,
  kLaboratories_technology_txt,
  kLaboratories_ecology_txt,
  kLaboratories_balance1_txt,
  kLaboratories_balance2_txt,
  kLaboratories_balance3_txt,
  kLaboratories_balancetotal_txt,
  // universities
  kMuseums_txt,
  kMuseums_determination_txt,
  kMuseums_production_txt,
  kMuseums_happiness_txt,
  kMuseums_balance1_txt,
  kMuseums_balance2_txt,
  kMuseums_balance3_txt,
  kMuseums_balance4_txt,
  kMuseums_balancetotal_txt,
  kProductionBoxCount
};

inline constexpr std::array<std::string_view, kProductionBoxCount> kProductionBoxNames = {
    "Farms_txt",
    "Farms_industry_txt",
    "Farms_bonus_production2_txt",
    "Farms_production_txt",
    "Farms_population_txt",
    "Farms_happiness_txt",
    "Farms_demand_txt",
    "Farms_balance_population_txt",
    "Farms_balance_population2_txt",
    "Farms_balancetotal_population_txt",
    "Farms_balance_food_txt",
    "Factories_txt",
    "Factories_production_txt",
    "Factories_determination_txt",
    "Factories_materials_txt",
    "Factories_money_txt",
    "Factories_balance_materials_txt",
    "Factories_balance_materials2_txt",
    "Factories_balance_money_txt",
    "Factories_balance_money2_txt",
    "Hospitals_txt",
    "Hospitals_support_txt",
    "Hospitals_population_txt",
    "Hospitals_health_txt",
    "Hospitals_balance1_txt",
    "Hospitals_balance2_txt",
    "Hospitals_balance3_txt",
    "Hospitals_balance4_txt",
    "Hospitals_balancetotal_txt",
    "Laboratories_txt",
    "Laboratories_industry_txt",
    "Laboratories_technology_txt",
    "Laboratories_ecology_txt",
    "Laboratories_balance1_txt",
    "Laboratories_balance2_txt",
    "Laboratories_balance3_txt",
    "Laboratories_balancetotal_txt",
    "Museums_txt",
    "Museums_determination_txt",
    "Museums_production_txt",
    "Museums_happiness_txt",
    "Museums_balance1_txt",
    "Museums_balance2_txt",
    "Museums_balance3_txt",
    "Museums_balance4_txt",
    "Museums_balancetotal_txt"};

// The five rows; the universities row keeps its older control names ("Museums_...").
enum ProductionRow : int {
  kFarmsRow,
  kFactoriesRow,
  kHospitalsRow,
  kLaboratoriesRow,
  kUniversitiesRow
};
inline constexpr int kProductionRowCount = 5;
inline constexpr std::array<std::string_view, kProductionRowCount> kRowCaptionNames = {
    "Farms_lbl", "Factories_lbl", "Hospitals_lbl", "Laboratories_lbl", "Museums_lbl"};
inline constexpr std::array<std::string_view, kProductionRowCount> kRowPlural = {
    "Farms", "Factories", "Hospitals", "Laboratories", "Universities"};
inline constexpr std::array<std::string_view, kProductionRowCount> kRowSingular = {
    "Farm", "Factory", "Hospital", "Laboratory", "University"};
inline constexpr std::string_view kStatusConditionHeading = "Status Condition";

// Plural for 0 or more than 1, singular for 1; a negative count leaves the caption alone.
std::optional<std::string_view> RowCaption(int row, int32_t roundedCount);

struct Explanation {
  std::string_view Text;
  DisplayColour Back = DisplayColour::SystemText();  // plain white before the first change
  bool operator==(const Explanation&) const = default;
};
inline constexpr DisplayColour kExplanationGreen = DisplayColour::Rgb(128, 255, 128);
inline constexpr DisplayColour kExplanationRed = DisplayColour::Rgb(255, 128, 128);
inline constexpr DisplayColour kExplanationYellow = DisplayColour::Rgb(255, 255, 128);

// The explanation of a row, or nothing when it keeps what it showed (farms without growth).
std::optional<Explanation> ExplanationFor(int row, const BalanceSheet& sheet);

struct ProductionDisplay {
  std::array<std::string, kProductionBoxCount> Boxes{};
  std::array<std::string, kProductionRowCount> RowCaptions = {
      std::string(kRowPlural[0]), std::string(kRowPlural[1]), std::string(kRowPlural[2]),
      std::string(kRowPlural[3]), std::string(kRowPlural[4])};
  std::array<Explanation, kProductionRowCount> Explanations{};
};

// Writes the sheet and the current resources over what the tab showed.
void ShowProduction(const GameplayState& state, const BalanceSheet& sheet,
                    ProductionDisplay& display);

// The three status labels: Health_Status_lbl, Ecology_Status_lbl, Happiness_Status_lbl.
inline constexpr std::array<std::string_view, 3> kStatusLabelNames = {
    "Health_Status_lbl", "Ecology_Status_lbl", "Happiness_Status_lbl"};

}  // namespace velmora
