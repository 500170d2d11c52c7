/*
 * Builds the three improvements that the player's region and religion deal out. Two tables are
 * keyed by region index and one by religion index, and each case hands a name, two costs and a
 * benefit to Make. Each call returns its Improvement by value.
 */
#include "play/improvement_tables.h"

#include "common/codes.h"

namespace velmora {

namespace {

// Sets only the name, the two costs and the benefit, and every other field keeps the default
// Improvement gives it. Cost2 is always filled here, so each of these improvements asks for two
// resources before it can be developed.
Improvement Make(const char* name, ResourceAmount cost1, ResourceAmount cost2,
                 ResourceAmount benefit) {
  Improvement improvement;
  improvement.Name = name;
  improvement.Cost1 = cost1;
  improvement.Cost2 = cost2;
  improvement.Benefit = benefit;
  return improvement;
}

}  // namespace

// Region index 0 and every index outside 1 to 5 reach the default case. For example,
// RegionImprovement1(0) and RegionImprovement1(9) both give the same entry, so a bad index still
// yields a complete improvement.
Improvement RegionImprovement1(int r) {
  switch (r) {
    case 1:
      return Make("Caribbean Piracy", {30, kTechnology}, {40, kMaterials}, {200, kMoney});
    case 2:
      return Make("Andean Agriculture", {50, kCulture}, {25, kMaterials}, {450, kFood});
    case 3:
      return Make("Oil Extractor", {40, kCulture}, {30, kMaterials}, {350, kMoney});
    case 4:
      return Make("World Conqueror", {50, kCulture}, {200, kMoney}, {60, kMaterials});
    case 5:
      return Make("Overseas Survivor", {25, kTechnology}, {300, kFood}, {15, kHealth});
    default:
      return Make("Black Force", {40, kCulture}, {300, kFood}, {10, kHappiness});
  }
}

// Keyed like RegionImprovement1: index 0 and any index outside 1 to 5 fall to the default entry,
// so each region owns exactly one case in both tables.
Improvement RegionImprovement2(int r) {
  switch (r) {
    case 1:
      return Make("Total Consumerism", {50, kCulture}, {30, kMaterials}, {10, kHappiness});
    case 2:
      return Make("HDI Increasing", {50, kCulture}, {40, kMaterials}, {15, kHealth});
    case 3:
      return Make("Overcrowding", {300, kFood}, {20, kMaterials}, {50, kPopulation});
    case 4:
      // Renamed: the old name of Europe's festival echoed a hate slogan.
      return Make("Grand Festival", {70, kCulture}, {40, kMaterials}, {15, kHappiness});
    case 5:
      return Make("Islander Tourism", {25, kMaterials}, {200, kFood}, {10, kEcology});
    default:
      return Make("Diamond Mining", {35, kTechnology}, {20, kMaterials}, {250, kMoney});
  }
}

// Religion index 0 and any index outside 1 to 6 reach the default case, so the seven religion
// indices map to seven distinct entries.
Improvement ReligionImprovement(int g) {
  switch (g) {
    case 1:
      return Make("Islamic Blessing", {40, kCulture}, {250, kFood}, {150, kMoney});
    case 2:
      return Make("Jewish Force", {40, kCulture}, {400, kFood}, {10, kHappiness});
    case 3:
      return Make("Buddhist Peace", {40, kCulture}, {35, kMaterials}, {10, kEcology});
    case 4:
      return Make("Hindu Charity", {40, kCulture}, {300, kFood}, {25, kPopulation});
    case 5:
      return Make("Pagan Rites ", {40, kCulture}, {20, kMaterials}, {200, kFood});
    case 6:
      return Make("Atheist Philosophy", {40, kCulture}, {200, kMoney}, {40, kMaterials});
    default:
      return Make("Christian Faith", {40, kCulture}, {200, kMoney}, {10, kHealth});
  }
}

}  // namespace velmora
