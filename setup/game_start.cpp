#include "setup/game_start.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/codes.h"
#include "common/key_file.h"
#include "common/numbers.h"
#include "play/improvement_tables.h"

namespace velmora {

namespace {

// A region text names a region map only when it is one of the six exactly.
std::optional<int> RegionMap(const std::string& region) {
  auto index = NameIndex(region, kMapNames);
  if (!index || *index == kWorld) return std::nullopt;
  return index;
}

int RegionIndex(const std::string& region) { return RegionMap(region).value_or(0); }

std::string TradeBlocName(const std::string& code) { return CodeName(code, kTradeBlocNames); }

// Gives the marker of a built-in realmling its owner; a realmling chosen twice shares one
// marker, owned by the last side set up.
void PlaceBuiltInMarker(GameplayState& state, int owner, int id) {
  for (MapMarker& marker : state.Markers) {
    if (marker.RealmlingID == id && marker.IsBuiltIn()) {
      marker.Owner = owner;
      return;
    }
  }
  MapMarker marker;
  marker.Owner = owner;
  marker.RealmlingID = id;
  state.Markers.push_back(marker);
}

void PlaceFileMarker(GameplayState& state, int owner, int id, int map, std::string picture,
                     double left, double top) {
  // Each region map has one movable marker per side: the player's and one per slot.
  std::erase_if(state.Markers, [&](const MapMarker& m) {
    return !m.IsBuiltIn() && m.Map == map && m.Owner == owner;
  });
  MapMarker marker;
  marker.Owner = owner;
  marker.RealmlingID = id;
  marker.Map = map;
  marker.PicturePath = std::move(picture);
  marker.Left = left;
  marker.Top = top;
  state.Markers.push_back(marker);
}

int16_t SixAttributeSum(const StartSource& source, int id) {
  double sum = 0;
  for (int column = kCatTechnology; column <= kCatHappiness; ++column) {
    sum += RoundHalfEven(NumberOr0(source.CatalogueValue(id, column)));
  }
  sum = std::clamp(sum, -32768.0, 32767.0);
  return static_cast<int16_t>(sum);
}

}  // namespace

int16_t StateResidences(std::string_view value) {
  // A realmling has one state residence or none, whatever a hand-edited file says: five would
  // be sold for five times the price of the one it may own.
  const std::optional<double> number = ReadNumber(value);
  if (!number) return 0;
  if (*number >= 1.0) return 1;
  if (*number <= 0.0) return 0;
  return static_cast<int16_t>(RoundHalfEven(*number));
}

void SetupRegionalImprovements(const StartSource& source, StartTarget target) {
  int selected = source.SelectedRow();
  if (selected < 1 || selected > source.RowCount()) return;
  StartRealmlingRow row = source.Row(selected);
  int r = RegionIndex(row.Region);
  int g = NameIndex(row.Religion, kReligionNames).value_or(0);
  target.state.ImprovementAt(7) = RegionImprovement1(r);
  target.state.ImprovementAt(8) = RegionImprovement2(r);
  target.state.ImprovementAt(9) = ReligionImprovement(g);
  target.extras.ImprovementPictures = {r + 1, r + 7, g + 1};
}

void SetupPlayerRealmling(const StartSource& source, StartTarget target, GameWide& game,
                          const DataFolder& folder) {
  GameplayState& state = target.state;
  int selected = source.SelectedRow();
  bool hasRow = selected >= 1 && selected <= source.RowCount();
  StartRealmlingRow row = hasRow ? source.Row(selected) : StartRealmlingRow{};

  // 1. The realmling's ID and its catalogue values; what is not a number counts as 0.
  int16_t id = Int16Or0(row.ID);
  auto value = [&](int column) { return Int16Or0(source.CatalogueValue(id, column)); };
  int16_t technology = value(kCatTechnology);
  int16_t industry = value(kCatIndustry);
  int16_t culture = value(kCatCulture);

  // 2. Portrait, name and social page.
  if (hasRow) {
    state.PlayerPortrait = source.PortraitPicture(id);
    state.PlayerRealmlingName = row.Name;
    state.PlayerWebsite = source.CatalogueValue(id, kCatWebsite);
  }

  // 3. The four stocks, from the list row.
  const std::string* stocks[] = {&row.Money, &row.Materials, &row.Food, &row.Population};
  for (int i = 0; i < 4; ++i) {
    if (auto amount = ReadInt32(*stocks[i])) state.Resource(i) = *amount;
  }

  // 4. The buildings that give back Technology, Industry and Culture, kept unrounded:
  // Industry / 10 factories, Culture / 10 universities and Industry / 20 - (Industry -
  // Technology) / 10 laboratories, that is (2 x Technology - Industry) / 20, exact in twentieths.
  state.Building(kLaboratory) = BuildingCount::Twentieths(2 * int64_t{technology} - industry);
  state.Building(kFactory) = BuildingCount::Twentieths(2 * int64_t{industry});
  state.Building(kUniversity) = BuildingCount::Twentieths(2 * int64_t{culture});

  // 5. The other attributes and buildings.
  state.Resource(kHealth) = value(kCatHealth);
  state.Resource(kEcology) = value(kCatEcology);
  state.Resource(kHappiness) = value(kCatHappiness);
  state.Building(kFarm) = value(kCatFarms);
  state.Building(kHospital) = value(kCatHospitals);
  state.Building(kStateResidence) = StateResidences(source.CatalogueValue(id, kCatStateResidence));

  // 6. The political system: a code that is not a number marks Dictatorship, a number
  // outside the six marks none.
  int16_t system = value(kCatPoliticalSystem);
  if (system >= 0 && system < static_cast<int>(kPoliticalSystemNames.size())) {
    state.PoliticalSystem = system;
  }

  // 7 and 8. The map and the game-wide choices.
  int map = source.MapChoice();
  if (map >= 0 && map < kMapCount) state.GameMap = map;
  game.VictoryType = static_cast<int16_t>(source.VictoryChoice());
  game.IADifficulty = static_cast<int16_t>(source.DifficultyChoice());

  // 9. The ceasefire.
  int ceasefire = source.CeasefireChoice();
  if (ceasefire >= 0 && ceasefire < static_cast<int>(kCeasefireTurns.size())) {
    state.CeasefireTurns = kCeasefireTurns[static_cast<std::size_t>(ceasefire)];
  }

  // 10. The starting squads.
  int32_t squads = Int32Or0(source.CatalogueValue(id, kCatMilitary));
  squads = std::min(squads, kMaxStartingSquads);
  for (int32_t i = 0; i < squads; ++i) {
    state.Units.push_back({std::string(kUnitKindNames[0]), "Waiting", row.Name});
  }

  // 11 and 12. The player's record.
  game.PlayerInfo.Region = row.Region;
  game.PlayerInfo.RealmlingID = id;
  game.PlayerInfo.PlayerName = Leer_Ini(folder.ConfigIni(), "Player", "Player1");
  std::string bloc = TradeBlocName(source.CatalogueValue(id, kCatTradeBloc));
  if (!bloc.empty()) game.PlayerInfo.TradeBloc = bloc;

  // 13. The player's marker.
  if (id >= 1 && id <= kBuiltinRealmlingCount) {
    PlaceBuiltInMarker(state, 0, id);
  } else if (id > kBuiltinRealmlingCount) {
    if (auto regionMap = RegionMap(game.PlayerInfo.Region)) {
      PlaceFileMarker(state, 0, id, *regionMap, source.MarkerPicture(id), NumberOr0(row.LocationX),
                      NumberOr0(row.LocationY));
    }
  }

  // 14. Improvements 7 to 9.
  SetupRegionalImprovements(source, target);

  // 15. The player's scoreboard row, always the first.
  state.Scoreboard.insert(state.Scoreboard.begin(), ScoreRow{row.Name, game.PlayerInfo.PlayerName,
                                                             row.TotalPoints, "-", "Playing"});
}

void SetIATradeOffer(int slot, const StartSource& source, GameWide& game, Chance& chance) {
  IA_Player* ia = game.IaSlot(slot);
  if (ia == nullptr) return;
  std::string bloc = TradeBlocName(source.CatalogueValue(ia->RealmlingID, kCatTradeBloc));
  if (!bloc.empty()) ia->TradeBloc = bloc;
  int32_t toss = chance.RandomBetween(1, 2);
  int32_t materials = Int32Or0(source.CatalogueValue(ia->RealmlingID, kCatMaterials));
  int32_t food = Int32Or0(source.CatalogueValue(ia->RealmlingID, kCatFood));
  int32_t divisor = ia->TradeBloc == game.PlayerInfo.TradeBloc ? 5 : 10;
  auto share = [divisor](int32_t amount) {
    return static_cast<int32_t>(std::floor(static_cast<double>(amount) / divisor));
  };
  if (toss == 1) {
    ia->ExportResource = kMaterials;
    ia->ExportAmount = share(materials);
    ia->ImportResource = kFood;
    ia->ImportAmount = share(food);
  } else {
    ia->ExportResource = kFood;
    ia->ExportAmount = share(food);
    ia->ImportResource = kMaterials;
    ia->ImportAmount = share(materials);
  }
}

void SetupIAPlayer(int slot, int realmlingId, const StartSource& source, StartTarget target,
                   GameWide& game, Chance& chance, const DataFolder& folder) {
  std::vector<StartOpponentRow> rows = source.OpponentRows();
  IA_Player* ia = game.IaSlot(slot);
  if (ia == nullptr || slot > static_cast<int>(rows.size())) return;
  const StartOpponentRow& opponent = rows[static_cast<std::size_t>(slot - 1)];
  if (!opponent.Ticked) return;

  // 2. The realmling: drawn for a random row, else the one given.
  int id = 0;
  std::string name;
  std::string region;
  int16_t points = 0;
  std::string locationX;
  std::string locationY;
  bool drawn = opponent.RealmlingChoice == 0;
  if (drawn) {
    int count = source.RowCount();
    int playerId = source.SelectedRow() >= 1 ? Int16Or0(source.Row(source.SelectedRow()).ID) : 0;
    auto taken = [&](int candidate) {
      if (candidate == playerId) return true;
      for (int k = 1; k <= kOpponentSlots; ++k) {
        if (game.IaSlot(k)->RealmlingID == candidate) return true;
      }
      return false;
    };
    std::optional<StartRealmlingRow> pick;
    // Every map lists far more realmlings than there are sides, so the draw ends quickly; the
    // bound only guards a list that a broken setup left nearly empty.
    for (int attempt = 0; attempt < 100000 && count >= 1; ++attempt) {
      StartRealmlingRow candidate = source.Row(chance.RandomBetween(1, count));
      if (!taken(Int16Or0(candidate.ID))) {
        pick = candidate;
        break;
      }
    }
    if (!pick) return;
    id = Int16Or0(pick->ID);
    name = pick->Name;
    region = pick->Region;
    points = Int16Or0(pick->TotalPoints);
    locationX = pick->LocationX;
    locationY = pick->LocationY;
  } else {
    id = realmlingId;
    name = source.CatalogueValue(id, kCatName);
    region = source.CatalogueValue(id, kCatRegion);
    points = SixAttributeSum(source, id);
  }

  // 3. The slot's record.
  ia->Playing = 1;
  ia->RealmlingID = static_cast<int16_t>(id);
  ia->RealmlingName = name;
  ia->PlayerName = opponent.Name;
  ia->Region = region;
  ia->Points = points;

  // 4. The relation.
  switch (opponent.RelationChoice) {
    case 0:
      ia->Esteem = static_cast<int16_t>(chance.RandomBetween(65, 100));
      ia->Alliance = "Allied";
      ia->Recognized = 1;
      break;
    case 1:
      ia->Esteem = static_cast<int16_t>(chance.RandomBetween(35, 65));
      ia->Alliance = "Not allied";
      ia->Recognized = 0;
      break;
    case 2:
      ia->Esteem = static_cast<int16_t>(chance.RandomBetween(0, 35));
      ia->Alliance = "Not allied";
      ia->Recognized = 0;
      break;
    default:
      break;
  }

  // 5. Announcements, link and army.
  ia->InvasionAnnounced = 0;
  ia->Website = source.CatalogueValue(id, kCatWebsite);
  ia->MilitaryUnits = Int32Or0(source.CatalogueValue(id, kCatMilitary));

  // 6. The trade offer.
  SetIATradeOffer(slot, source, game, chance);

  // 7. The marker.
  GameplayState& state = target.state;
  int map = source.MapChoice();
  if (id >= 1 && id <= kBuiltinRealmlingCount) {
    PlaceBuiltInMarker(state, slot, id);
  } else if (id > kBuiltinRealmlingCount && map >= 0 && map < kWorld) {
    // The realmling's own files are found by its name, which must stay inside realmlings, as
    // the listing found them: "Upper.DAT" is the key file of "Upper".
    const std::string keyFile = RealmlingKeyFile(folder, name);
    std::string picture = keyFile.empty() ? "" : RealmlingMarkerFile(folder, name);
    if (!drawn) {
      constexpr std::array<KeyQuery, 2> kLocation = {{{"Location_X", "0"}, {"Location_Y", "0"}}};
      std::vector<std::string> location =
          keyFile.empty() ? std::vector<std::string>{"0", "0"} : ReadKeys(keyFile, kLocation);
      locationX = location[0];
      locationY = location[1];
    }
    PlaceFileMarker(state, slot, id, map, picture, NumberOr0(locationX), NumberOr0(locationY));
  }

  // 8. The scoreboard row.
  state.Scoreboard.push_back({ia->RealmlingName, ia->PlayerName, std::to_string(ia->Points),
                              std::to_string(ia->Esteem), "Playing"});

  // 9. The recipient and target lists.
  target.extras.OpponentRealmlingNames.push_back(ia->RealmlingName);
}

void StartGame(const StartSource& source, GameWide& game, Chance& chance, const DataFolder& folder,
               Navigator& navigator, const std::function<StartTarget()>& createGame) {
  // 1. A new game from cleared records and a fresh game window.
  game.ClearForNewGame();
  StartTarget target = createGame();

  // 2. The player and every opponent row.
  if (source.FreePlaySelected()) {
    SetupPlayerRealmling(source, target, game, folder);
    std::vector<StartOpponentRow> rows = source.OpponentRows();
    for (int k = 1; k <= static_cast<int>(rows.size()) && k <= kOpponentSlots; ++k) {
      int choice = rows[static_cast<std::size_t>(k - 1)].RealmlingChoice;
      int id = 0;
      if (choice >= 1 && choice <= source.RowCount()) {
        id = Int16Or0(source.Row(choice).ID);
      } else if (choice != 0) {
        continue;  // a choice that names no row of the list starts nothing
      }
      SetupIAPlayer(k, id, source, target, game, chance, folder);
    }
  }

  // 3 to 6. Hand over from the setup window to the game window.
  navigator.StopMenuMusic();
  navigator.HideMenu();
  navigator.CloseSetup();
  navigator.ShowGame();
}

}  // namespace velmora
