#pragma once
// The per-turn balance of the player's economy, a pure function of the game state.
#include <array>
#include <cstdint>
#include <optional>

#include "play/gameplay_state.h"

namespace velmora {

// The fixed per-turn bonus of each political system, by PoliticalSystemCode index.
struct PoliticalBonusRow {
  int32_t Population = 0;
  int32_t Food = 0;
  int32_t Materials = 0;
  int32_t Money = 0;
  int32_t Health = 0;
  int32_t Ecology = 0;
  int32_t Happiness = 0;
};
inline constexpr std::array<PoliticalBonusRow, 6> kPoliticalBonus = {{
    {-5, 0, 0, 125, 0, -1, -1},   // Dictatorship
    {0, 0, 20, 50, -1, 0, -1},    // Monarchy
    {0, 100, -20, 50, -1, 0, 0},  // Fascism
    {0, 100, -10, -50, 0, 0, 1},  // Republic
    {0, 0, -10, -50, 1, 1, 0},    // Socialism
    {0, 100, -15, 0, 1, 0, -1},   // Communism
}};
// The bonus of a system, or nothing when no system (or no valid one) is current.
std::optional<PoliticalBonusRow> PoliticalBonusOf(std::optional<int> system);

struct BalanceSheet {
  bool HasPoliticalSystem = false;  // without one the bonus boxes show empty text
  int32_t PopulationBonus = 0;
  int32_t FoodBonus = 0;
  int32_t MaterialsBonus = 0;
  int32_t MoneyBonus = 0;
  int32_t HealthBonus = 0;
  int32_t EcologyBonus = 0;
  int32_t HappinessBonus = 0;
  int32_t FarmCount = 0;
  int32_t FoodProduction = 0;
  int32_t FoodDemand = 0;
  int32_t PopulationGrowth = 0;
  int32_t DiseaseLoss = 0;
  int32_t FedHealth = 0;
  int32_t PopulationChange = 0;
  int32_t PopulationBalance = 0;
  int32_t FoodBalance = 0;
  int32_t FactoryCount = 0;
  int32_t MaterialsProduction = 0;
  int32_t MoneyProduction = 0;
  int32_t IndustryLevel = 0;
  int32_t FactoryHealth = 0;
  int32_t FactoryEcology = 0;
  int32_t HospitalCount = 0;
  int32_t HospitalSupport = 0;
  int32_t HospitalHealth = 0;
  int32_t HealthBalance = 0;
  int32_t LaboratoryCount = 0;
  int32_t LaboratoryEcology = 0;
  int32_t EcologyBalance = 0;
  int32_t UniversityCount = 0;
  int32_t CultureLevel = 0;
  int32_t UniversityHappiness = 0;
  int32_t HappinessBalance = 0;
  bool operator==(const BalanceSheet&) const = default;
};

BalanceSheet ComputeBalanceSheet(const GameplayState& state);

}  // namespace velmora
