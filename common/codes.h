#pragma once
// The game's fixed code tables. Codes travel as two-digit text in the catalogue and
// the key files and are compared as text; the index of an entry is its number.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

enum ResourceIndex : int {
  kMoney = 0,
  kMaterials = 1,
  kFood = 2,
  kPopulation = 3,
  kTechnology = 4,
  kIndustry = 5,
  kCulture = 6,
  kHealth = 7,
  kEcology = 8,
  kHappiness = 9,
};
inline constexpr int kResourceCount = 10;
inline constexpr std::array<std::string_view, kResourceCount> kResourceNames = {
    "Money",    "Materials", "Food",   "Population", "Technology",
    "Industry", "Culture",   "Health", "Ecology",    "Happiness"};

inline constexpr std::array<std::string_view, 6> kPoliticalSystemNames = {
    "Dictatorship", "Monarchy", "Fascism", "Republic", "Socialism", "Communism"};

// "Budist" is the table's own spelling and is matched as such.
inline constexpr std::array<std::string_view, 7> kReligionNames = {
    "Christian", "Islamic", "Jewish", "Budist", "Hindu", "Pagan", "Atheist"};

inline constexpr std::array<std::string_view, 15> kTradeBlocNames = {
    "None",
    "African Union",
    "Arab League",
    "Caribbean Community",
    "Central American Integration System",
    "North American Free Trade Agreement",
    "Mercosur",
    "Andean Community of Nations",
    "Association of Southeast Asian Nations",
    "South Asian Association for Regional Cooperation",
    "Central European Free Trade Agreement",
    "Eurasian Economic Community",
    "European Free Trade Association",
    "European Union",
    "Pacific Islands Forum"};

enum MapIndex : int {
  kAfrica = 0,
  kCentralNorthAmerica = 1,
  kSouthAmerica = 2,
  kAsia = 3,
  kEurope = 4,
  kOceania = 5,
  kWorld = 6,
};
inline constexpr int kMapCount = 7;
inline constexpr std::array<std::string_view, kMapCount> kMapNames = {
    "Africa", "Central/North America", "South America", "Asia", "Europe", "Oceania", "World"};

// Realmling IDs 1 to 195 are the realmlings that come with the game, numbered region by region;
// realmlings read from files take 196 on.
inline constexpr int kBuiltinRealmlingCount = 195;
inline constexpr bool IsBuiltinRealmling(int id) { return id >= 1 && id <= kBuiltinRealmlingCount; }

// The first and last built-in realmling IDs of each map; the World map holds them all.
struct IdRange {
  int first;
  int last;
};
inline constexpr std::array<IdRange, kMapCount> kMapIdRanges = {{{1, 54},
                                                                 {55, 77},
                                                                 {78, 89},
                                                                 {90, 138},
                                                                 {139, 181},
                                                                 {182, kBuiltinRealmlingCount},
                                                                 {1, kBuiltinRealmlingCount}}};

inline constexpr std::array<std::string_view, 3> kRelationNames = {"Ally", "Neutral", "Enemy"};

inline constexpr std::array<std::string_view, 6> kCeasefireNames = {
    "No ceasefire", "1 turn", "3 turns", "5 turns", "10 turns", "15 turns"};
inline constexpr std::array<int, 6> kCeasefireTurns = {0, 1, 3, 5, 10, 15};

inline constexpr std::array<std::string_view, 3> kDifficultyNames = {"Easy", "Medium", "Hard"};
inline constexpr std::array<std::string_view, 5> kVictoryNames = {
    "Conquest", "100% Progress", "Full Alliance", "Any", "No victory"};

enum BuildingKind : int {
  kFarm = 0,
  kHospital = 1,
  kUniversity = 2,
  kStateResidence = 3,
  kFactory = 4,
  kLaboratory = 5,
};
inline constexpr int kBuildingCount = 6;
inline constexpr std::array<std::string_view, kBuildingCount> kBuildingNames = {
    "Farm", "Hospital", "University", "State Residence", "Factory", "Laboratory"};
// The sell question calls two of them by their older names.
inline constexpr std::array<std::string_view, kBuildingCount> kBuildingSellNames = {
    "Farm", "Hospital", "Museum", "City Hall", "Factory", "Laboratory"};

inline constexpr std::array<std::string_view, 4> kUnitKindNames = {
    "Military Squad", "Marines Squad", "Fortress", "War Aircraft"};

inline constexpr std::string_view kConditionNormal = "Normal";
inline constexpr std::string_view kConditionDiseased = "Diseased";
inline constexpr std::string_view kConditionTainted = "Tainted";
inline constexpr std::string_view kConditionRevolted = "Revolted";

enum VictoryType : int {
  kConquest = 0,
  kFullProgress = 1,
  kFullAlliance = 2,
  kAnyVictory = 3,
  kNoVictory = 4,
};

// Two-digit text of a code number ("00" to "99").
std::string TwoDigitCode(int code);

// Index of `code` among "00", "01", ... for a table of `count` entries, comparing text exactly.
std::optional<int> CodeIndex(std::string_view code, int count);

// Name of a code in a table, or empty text when the code matches no entry.
template <std::size_t N>
std::string CodeName(std::string_view code, const std::array<std::string_view, N>& names) {
  auto index = CodeIndex(code, static_cast<int>(N));
  return index ? std::string(names[static_cast<std::size_t>(*index)]) : std::string();
}

// Index of a text in a table, compared exactly.
template <std::size_t N>
std::optional<int> NameIndex(std::string_view text, const std::array<std::string_view, N>& names) {
  for (std::size_t i = 0; i < N; ++i) {
    if (names[i] == text) return static_cast<int>(i);
  }
  return std::nullopt;
}

}  // namespace velmora
