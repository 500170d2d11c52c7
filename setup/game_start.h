#pragma once
// Turning the setup window's choices into a game: the player's realmling, improvements 7 to 9
// and the opponents. Reads the setup window through StartSource, writes the game-wide records
// and the new game's state.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/chance.h"
#include "common/data_folder.h"
#include "common/game_wide.h"
#include "common/navigator.h"
#include "play/gameplay_state.h"
#include "setup/catalogue.h"

namespace velmora {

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
  virtual int SelectedRow() const = 0;                    // from 1; 0 when none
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

struct StartTarget {
  GameplayState& state;
  StartExtras& extras;
};

// The most starting squads a realmling brings; a file could otherwise ask for billions.
inline constexpr int32_t kMaxStartingSquads = 1000;

// The state residences a realmling starts with, from its catalogue value: one or none. Values
// above 1 count as 1, below 0 (and what is no number) as 0, between them rounded half to even.
int16_t StateResidences(std::string_view value);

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

}  // namespace velmora
