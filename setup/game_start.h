#pragma once
// Turning the setup window's choices into a game: the player's realmling, improvements 7 to 9
// and the opponents. Reads the setup window through StartSource, writes the game-wide records
// and the new game's state.
#include <functional>
#include <string>
#include <vector>

#include "common/chance.h"
#include "common/data_folder.h"
#include "common/game_wide.h"
#include "play/gameplay_state.h"
#include "ui/navigator.h"

namespace velmora {

// Catalogue columns the game start reads.
enum CatalogueColumn : int {
  kColName = 0,
  kColRegion = 1,
  kColMoney = 2,
  kColMaterials = 3,
  kColFood = 4,
  kColPopulation = 5,
  kColTechnology = 6,
  kColIndustry = 7,
  kColCulture = 8,
  kColHealth = 9,
  kColEcology = 10,
  kColHappiness = 11,
  kColFarms = 12,
  kColHospitals = 13,
  kColStateResidence = 14,
  kColPoliticalSystem = 15,
  kColIdTag = 16,
  kColReligion = 17,
  kColTradeBloc = 18,
  kColWebsite = 19,
  kColMilitary = 20,
  kColLocationX = 21,
  kColLocationY = 22,
};

// One row of the realmling list, with the cells the game start reads.
struct StartRealmlingRow {
  std::string Name;
  std::string Region;
  std::string Religion;  // the religion's name as the list shows it
  std::string Money;
  std::string Materials;
  std::string Food;
  std::string Population;
  std::string TotalPoints;
  std::string ID;
  std::string LocationX;
  std::string LocationY;
};

struct StartOpponentRow {
  std::string Name;
  bool Ticked = false;
  int RealmlingChoice = 0;  // 0: a random realmling; k: row k of the realmling list
  int RelationChoice = 1;
};

// What the game start reads from the setup window while it is still open.
class StartSource {
 public:
  virtual ~StartSource() = default;
  virtual bool FreePlaySelected() const = 0;
  virtual int RowCount() const = 0;
  virtual StartRealmlingRow Row(int position) const = 0;  // from 1
  virtual int SelectedRow() const = 0;                     // from 1; 0 when none
  virtual int MapChoice() const = 0;
  virtual int VictoryChoice() const = 0;
  virtual int DifficultyChoice() const = 0;
  virtual int CeasefireChoice() const = 0;
  virtual std::vector<StartOpponentRow> OpponentRows() const = 0;
  // A catalogue cell at the row of a realmling ID; empty text when there is none.
  virtual std::string CatalogueValue(int id, int column) const = 0;
  // Picture references (resource names or file paths) of a realmling by ID.
  virtual std::string PortraitPicture(int id) const = 0;
  virtual std::string MarkerPicture(int id) const = 0;
};

// Pictures of improvements 7 to 9: region pictures 1 to 12, religion pictures 1 to 7.
struct RegionalImprovementPictures {
  int Improvement7 = 0;  // region picture number r + 1
  int Improvement8 = 0;  // region picture number r + 7
  int Improvement9 = 0;  // religion picture number g + 1
};

// What a game start adds beside the game state: the opponents' names for the game window's
// recipient and target lists, and the pictures of improvements 7 to 9.
struct StartExtras {
  std::vector<std::string> OpponentRealmlingNames;
  RegionalImprovementPictures ImprovementPictures;
};

struct StartTarget {
  GameplayState& state;
  StartExtras& extras;
};

// The most starting squads a realmling brings; a file could otherwise ask for billions.
inline constexpr int32_t kMaxStartingSquads = 1000;

void SetupPlayerRealmling(const StartSource& source, StartTarget target, GameWide& game,
                          const DataFolder& folder);
void SetupRegionalImprovements(const StartSource& source, StartTarget target);
void SetupIAPlayer(int slot, int realmlingId, const StartSource& source, StartTarget target,
                   GameWide& game, Chance& chance, const DataFolder& folder);
void SetIATradeOffer(int slot, const StartSource& source, GameWide& game, Chance& chance);

// The whole start, in its order. `createGame` makes the game window with a fresh state (its
// Load runs there) and returns where the start writes.
void StartGame(const StartSource& source, GameWide& game, Chance& chance, const DataFolder& folder,
               Navigator& navigator, const std::function<StartTarget()>& createGame);

// Names and costs of improvements 7 to 9 by region and religion index.
Improvement RegionImprovement1(int regionIndex);
Improvement RegionImprovement2(int regionIndex);
Improvement ReligionImprovement(int religionIndex);

}  // namespace velmora
