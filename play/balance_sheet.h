#pragma once
// The per-turn balance of the player's economy, a pure function of the game state.
#include <cstdint>
#include <optional>

#include "play/gameplay_state.h"

namespace velmora {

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
};

BalanceSheet ComputeBalanceSheet(const GameplayState& state);

}  // namespace velmora
