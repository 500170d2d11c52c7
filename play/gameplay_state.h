#pragma once
// The live state of one game, owned by the game window from the game start until the game is
// left. Plain data: the rules in play/ work on it, the window shows it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "common/codes.h"
#include "play/building_count.h"

namespace velmora {

struct StatusState {
  std::string Condition = std::string(kConditionNormal);
  int32_t EndTurn = 0;
  bool IsNormal() const { return Condition == kConditionNormal; }
};

// One row of the events list, newest first in GameplayState::Events.
struct EventRow {
  int32_t ID = 0;
  std::string Title;
  std::string Label;
  int32_t Turn = 0;
  int16_t Message_ID = 0;
  std::string Response;
  std::string Transmitter;
  std::string Response_Event = "0";
  bool Unread = true;  // bold dark red until opened
};

// The events list of a game, read newest first: [0] is the latest event, back() the oldest.
// Kept oldest first underneath so that a new event costs the same on a list of 150,000 as on
// an empty one, and the rows already there never move in memory.
class EventLog {
 public:
  using Rows = std::deque<EventRow>;
  // begin() walks the list as it is read, newest first; rbegin() walks it as the events came.
  using NewestFirstIterator = Rows::reverse_iterator;
  using ConstNewestFirstIterator = Rows::const_reverse_iterator;
  using OldestFirstIterator = Rows::iterator;
  using ConstOldestFirstIterator = Rows::const_iterator;

  std::size_t size() const { return rows_.size(); }
  bool empty() const { return rows_.empty(); }
  void clear() { rows_.clear(); }
  // A new event goes on top of the list.
  void push_front(EventRow row) { rows_.push_back(std::move(row)); }

  EventRow& operator[](std::size_t i) { return rows_[rows_.size() - 1 - i]; }
  EventRow& front() { return rows_.back(); }
  const EventRow& front() const { return rows_.back(); }
  EventRow& back() { return rows_.front(); }
  const EventRow& back() const { return rows_.front(); }
  // Row `n` (from 1) in the order the events came, which is also their ID.
  const EventRow& Oldest(std::size_t n) const { return rows_[n - 1]; }

  NewestFirstIterator begin() { return rows_.rbegin(); }
  NewestFirstIterator end() { return rows_.rend(); }
  ConstNewestFirstIterator begin() const { return rows_.rbegin(); }
  ConstNewestFirstIterator end() const { return rows_.rend(); }
  OldestFirstIterator rbegin() { return rows_.begin(); }
  OldestFirstIterator rend() { return rows_.end(); }
  ConstOldestFirstIterator rbegin() const { return rows_.begin(); }
  ConstOldestFirstIterator rend() const { return rows_.end(); }

 private:
  Rows rows_;
};

// One row of the scoreboard; the columns are shown as text.
struct ScoreRow {
  std::string Realmling;
  std::string PlayerName;
  std::string TotalPoints;
  std::string Relation;
  std::string Condition;
};

struct UnitRow {
  std::string Kind;      // a UnitKind name
  std::string State;     // always "Waiting"
  std::string Location;  // the realmling where it stands
};

// An amount of one resource.
struct ResourceAmount {
  int32_t Amount = 0;
  int Resource = 0;  // ResourceIndex
};

enum class RequirementKind { None, MinimumTechnology, StateResidence };

struct Improvement {
  std::string Name;
  ResourceAmount Cost1;
  std::optional<ResourceAmount> Cost2;
  RequirementKind Requirement = RequirementKind::None;
  int32_t RequiredTechnology = 0;
  ResourceAmount Benefit;
};

// A realmling's marker on the game map.
struct MapMarker {
  int Owner = 0;  // the Tag: 0 the player, 1 to 7 an opponent slot
  int RealmlingID = 0;
  // For a realmling read from a file (ID above 195): its region map, picture and position.
  int Map = -1;             // MapIndex of the region map it stands on
  std::string PicturePath;  // its marker picture
  double Left = 0;          // twips
  double Top = 0;           // twips
  bool IsBuiltIn() const { return IsBuiltinRealmling(RealmlingID); }
};

// What the result screen shows: the line and the picture (1 victory, 2 defeat, 0 none) chosen
// by the victory check before the screen opens.
struct GameResultChoice {
  std::string ResultLine;
  int Picture = 0;
};

struct GameClock {
  int32_t ClockTenths = 0;
  std::string ClockText;
};

inline constexpr int kImprovementCount = 9;

// Pictures of improvements 7 to 9: region pictures 1 to 12, religion pictures 1 to 7.
struct RegionalImprovementPictures {
  int Improvement7 = 0;  // region picture number r + 1
  int Improvement8 = 0;  // region picture number r + 7
  int Improvement9 = 0;  // religion picture number g + 1
};

// What a game start gives the game window beside its state: the opponents' realmling names for
// the recipient and target lists, and the pictures of improvements 7 to 9.
struct StartExtras {
  std::vector<std::string> OpponentRealmlingNames;
  RegionalImprovementPictures ImprovementPictures;
};

struct GameplayState {
  // By ResourceIndex. Stocks are whole numbers but Money may carry a half after a sale; the
  // attributes stay within 0 to 100 by the construction tick.
  std::array<double, kResourceCount> Resources{};
  // By BuildingKind; the game start may leave a fraction or a negative laboratory count.
  std::array<BuildingCount, kBuildingCount> Buildings{};
  int32_t Turn = 1;
  int32_t CeasefireTurns = 0;
  std::optional<int> PoliticalSystem;  // none marked until the game start
  StatusState HealthStatus;
  StatusState EcologyStatus;
  StatusState HappinessStatus;
  // Numbered 1 to 9 in the game; index 0 here is improvement 1.
  std::array<Improvement, kImprovementCount> Improvements = FixedImprovements();
  std::vector<UnitRow> Units;
  EventLog Events;  // newest first
  std::vector<ScoreRow> Scoreboard;
  std::optional<int> GameMap;  // MapIndex; no map shown until the game start
  std::vector<MapMarker> Markers;
  int32_t PlayerPoints = 0;
  GameClock Clock;
  std::string PlayerRealmlingName = "Realmling Name";
  std::string PlayerWebsite;
  std::string PlayerPortrait;  // picture reference: a resource name or a file path
  GameResultChoice Result;     // set by the victory check, read by the result screen

  Improvement& ImprovementAt(int number) {
    return Improvements[static_cast<std::size_t>(number - 1)];
  }
  const Improvement& ImprovementAt(int number) const {
    return Improvements[static_cast<std::size_t>(number - 1)];
  }
  double& Resource(int index) { return Resources[static_cast<std::size_t>(index)]; }
  double Resource(int index) const { return Resources[static_cast<std::size_t>(index)]; }
  BuildingCount& Building(int kind) { return Buildings[static_cast<std::size_t>(kind)]; }
  BuildingCount Building(int kind) const { return Buildings[static_cast<std::size_t>(kind)]; }
  // The condition of Health, Ecology or Happiness; null for an attribute that has none.
  StatusState* StatusOf(int attribute) {
    switch (attribute) {
      case kHealth:
        return &HealthStatus;
      case kEcology:
        return &EcologyStatus;
      case kHappiness:
        return &HappinessStatus;
      default:
        return nullptr;
    }
  }
  const StatusState* StatusOf(int attribute) const {
    return const_cast<GameplayState*>(this)->StatusOf(attribute);
  }

  // Improvements 1 to 6 are the same in every game; 7 to 9 come from the game start.
  static std::array<Improvement, kImprovementCount> FixedImprovements();
};

inline std::array<Improvement, kImprovementCount> GameplayState::FixedImprovements() {
  std::array<Improvement, kImprovementCount> list{};
  list[0] = {"Holiday Party", {150, kMoney}, ResourceAmount{200, kFood}, RequirementKind::None, 0,
             {10, kHappiness}};
  list[1] = {
      "Vaccine Campaign", {100, kMoney}, ResourceAmount{25, kMaterials}, RequirementKind::None, 0,
      {10, kHealth}};
  list[2] = {
      "Immigration Wave", {250, kMoney}, std::nullopt, RequirementKind::MinimumTechnology, 30,
      {35, kPopulation}};
  list[3] = {"Fishing Trip", {50, kMaterials}, std::nullopt, RequirementKind::MinimumTechnology, 15,
             {400, kFood}};
  list[4] = {"Market Trade",  {300, kFood}, std::nullopt, RequirementKind::MinimumTechnology, 20,
             {25, kMaterials}};
  list[5] = {
      "Coining Operation", {55, kMaterials}, std::nullopt, RequirementKind::StateResidence, 0,
      {200, kMoney}};
  return list;
}

}  // namespace velmora
