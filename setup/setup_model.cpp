/*
 * Holds the setup window's state and handlers, free of any toolkit. Each handler checks its index,
 * then edits the public fields or the private realmling listing, and the view redraws from them.
 * Load builds the opponent rows, the Free Play tab, the profile list and the catalogue, then
 * applies the empty profile and resets the combos. Choosing a map runs MapFilter, which rebuilds
 * the realmling list. On World it keeps and remaps the first five opponent rows; on a region it
 * replaces all seven with fresh rows. Profiles go through ReadGameProfile and WriteGameProfile.
 */
#include "setup/setup_model.h"

#include <algorithm>

#include "common/codes.h"
#include "setup/profiles.h"

namespace velmora {

SelectrealmlingModel::SelectrealmlingModel(GameWide& game, const DataFolder& folder,
                                           Platform& platform, Navigator& navigator)
    : game_(game), folder_(folder), platform_(platform), navigator_(navigator) {}

// For example, FreshRow(3, "AI ", "Europe") gives the name "AI 3" and that region column. The
// tick, choices and relation keep their defaults.
OpponentRow SelectrealmlingModel::FreshRow(int k, std::string_view namePrefix,
                                           std::string_view region) {
  OpponentRow row;
  row.name = std::string(namePrefix) + std::to_string(k);
  row.regionColumn = std::string(region);
  return row;
}

void SelectrealmlingModel::Load() {
  opponents.clear();
  for (int k = 1; k <= kRegionMapRows; ++k) {
    opponents.push_back(FreshRow(k, "AI ", kAleatory));
    // IaSlot may give no slot; where one exists, its realmling ID is cleared along with the row.
    if (IA_Player* slot = game_.IaSlot(k)) slot->RealmlingID = 0;
  }
  ClickGameType();
  // After the tab has been chosen the tab bar is disabled, so the game type cannot change.
  gameTypeEnabled = false;

  // Entry 0 is always the placeholder, so profile files start at index 1.
  profiles.assign(1, std::string(kNoSelectedProfile));
  for (std::string& name : ListFiles(folder_.Profiles(), ".prfl")) profiles.push_back(name);

  // The catalogue is loaded after ClickGameType has filtered once. The SelectProfile(0) below sets
  // the map again and reruns the filter, and that is what brings the file realmlings into the
  // list.
  LoadRealmlingFiles(catalogue_, folder_, platform_);

  // The empty profile gives every choice its default, the file realmlings included.
  SelectProfile(0);
  SelectDifficulty(1);
  SelectCeasefire(3);
  SelectIARealmling(0);
  SelectIARelation(1);
}

void SelectrealmlingModel::ClickGameType() {
  gameTypeSelected = kFreePlayTab;
  freePlayPanelVisible = true;
  SelectMap(kWorld);
}

// An out-of-range index changes nothing and does not run the filter.
void SelectrealmlingModel::SelectMap(int mapIndex) {
  if (mapIndex < 0 || mapIndex >= kMapCount) return;
  mapSelected = mapIndex;
  MapFilter(mapIndex);
}

std::string SelectrealmlingModel::MapText() const {
  if (mapSelected < 0 || mapSelected >= kMapCount) return {};
  return std::string(kMapNames[static_cast<std::size_t>(mapSelected)]);
}

// The list positions change when the list is rebuilt. Each kept opponent row's choice is therefore
// carried by the chosen realmling's ID cell, recorded before the rebuild and searched for after
// it.
void SelectrealmlingModel::MapFilter(int mapIndex) {
  const bool world = mapIndex == kWorld;
  // The World map keeps rows 1 to 5; a chosen realmling must stay the one the row shows, so its
  // choice follows that realmling's ID into the new list.
  std::vector<std::string> keptIds(opponents.size());
  if (world) {
    for (std::size_t i = 0; i < opponents.size(); ++i) {
      if (const RealmlingListRow* row = RealmlingRow(opponents[i].realmlingChoice)) {
        keptIds[i] = row->Cell(kListId);
      }
    }
  }

  // The built-in realmlings come from the map's ID range. Catalogue rows after the built-in ones
  // are the file realmlings, added on World or when their region cell equals the map name. id - 1
  // is their 0-based row.
  const IdRange range = kMapIdRanges[static_cast<std::size_t>(mapIndex)];
  ListRealmlings(range.first, range.last);
  const std::string_view mapName = kMapNames[static_cast<std::size_t>(mapIndex)];
  for (int id = kBuiltinRealmlingCount + 1; id <= catalogue_.RowCount(); ++id) {
    if (world || catalogue_.Value(id, kCatRegion) == mapName) AddRealmlingFileRow(id - 1);
  }

  if (world) {
    // For example, a row whose choice 4 named ID "17" becomes choice 9 when ID "17" lands at
    // position 9. An empty recorded ID never matches, so the row falls back to random.
    for (std::size_t i = 0; i < opponents.size() && i < kWorldMapRows; ++i) {
      OpponentRow& row = opponents[i];
      row.regionColumn = std::string(kAleatory);
      if (row.realmlingChoice == 0) continue;
      const auto& rows = realmlings_.rows;
      auto found = std::find_if(rows.begin(), rows.end(), [&](const RealmlingListRow& r) {
        return !keptIds[i].empty() && r.Cell(kListId) == keptIds[i];
      });
      if (found == rows.end()) {
        row.realmlingChoice = 0;
        row.realmlingColumn = std::string(kAleatory);
      } else {
        row.realmlingChoice = static_cast<int16_t>(found - rows.begin() + 1);
        row.realmlingColumn = found->Name();
      }
    }
    // Rows 6 and 7 are dropped, and a selected row among them is unselected.
    if (opponents.size() > kWorldMapRows) opponents.resize(kWorldMapRows);
    if (opponentSelected >= static_cast<int>(opponents.size())) opponentSelected = -1;
  } else {
    // A region map discards every row: ticks, choices and relations are lost, and each slot's
    // realmling ID is cleared.
    opponents.clear();
    for (int k = 1; k <= kRegionMapRows; ++k) {
      opponents.push_back(FreshRow(k, "AI ", mapName));
      if (IA_Player* slot = game_.IaSlot(k)) slot->RealmlingID = 0;
    }
    opponentSelected = -1;
  }
}

// Ranges outside the built-in realmlings are ignored. After the list is rebuilt, Realmling_txt is
// refreshed if the selected index still names a row.
void SelectrealmlingModel::ListRealmlings(int first, int last) {
  if (first < 1 || last > kBuiltinRealmlingCount || first > last) return;
  velmora::ListRealmlings(catalogue_, first, last, realmlings_);
  if (const RealmlingListRow* row = SelectedRealmling()) realmlingText = row->Name();
}

// Only rows at or after the built-in count are file realmlings; earlier rows are ignored.
void SelectrealmlingModel::AddRealmlingFileRow(int row) {
  if (row < kBuiltinRealmlingCount) return;
  velmora::AddRealmlingFileRow(catalogue_, row, realmlings_);
}

// With no selection, selectedRow is -1, which asks for row 0 and gives nullptr.
const RealmlingListRow* SelectrealmlingModel::SelectedRealmling() const {
  return RealmlingRow(realmlings_.selectedRow + 1);
}

// k is 1-based, as in an opponent's realmling choice; 0 or a value past the end gives nullptr.
const RealmlingListRow* SelectrealmlingModel::RealmlingRow(int k) const {
  if (k < 1 || k > static_cast<int>(realmlings_.rows.size())) return nullptr;
  return &realmlings_.rows[static_cast<std::size_t>(k - 1)];
}

// Unlike SelectRealmlingRow, this also updates Realmling_txt.
void SelectrealmlingModel::ClickRealmling(int row) {
  if (row < 0 || row >= static_cast<int>(realmlings_.rows.size())) return;
  realmlings_.selectedRow = row;
  realmlingText = realmlings_.rows[static_cast<std::size_t>(row)].Name();
}

void SelectrealmlingModel::SelectRealmlingRow(int row) {
  if (row < 0 || row >= static_cast<int>(realmlings_.rows.size())) return;
  realmlings_.selectedRow = row;
}

// A click on a row writes the two combos onto it at once.
void SelectrealmlingModel::ClickPlayer(int row) {
  if (row < 0 || row >= static_cast<int>(opponents.size())) return;
  opponentSelected = row;
  ApplyIAProperties();
}

void SelectrealmlingModel::SelectPlayerRow(int row) {
  if (row < 0 || row >= static_cast<int>(opponents.size())) return;
  opponentSelected = row;
}

void SelectrealmlingModel::SetPlayerTicked(int row, bool ticked) {
  if (row < 0 || row >= static_cast<int>(opponents.size())) return;
  opponents[static_cast<std::size_t>(row)].ticked = ticked;
}

// Combo entry c is list row c (from 1), because entry 0 is the random choice. For entry 0 there is
// no list row, so the region column shows the random text on World and the map's name elsewhere.
void SelectrealmlingModel::ApplyIAProperties() {
  if (opponentSelected < 0 || opponentSelected >= static_cast<int>(opponents.size())) return;
  OpponentRow& row = opponents[static_cast<std::size_t>(opponentSelected)];
  const int c = realmlings_.comboSelected;
  if (c >= 0 && c < static_cast<int>(realmlings_.comboEntries.size())) {
    row.realmlingChoice = static_cast<int16_t>(c);
    row.realmlingColumn = realmlings_.comboEntries[static_cast<std::size_t>(c)];
    if (const RealmlingListRow* chosen = RealmlingRow(c)) {
      row.regionColumn = chosen->Cell(kListRegion);
    } else {
      row.regionColumn = mapSelected == kWorld ? std::string(kAleatory) : MapText();
    }
  }
  const int e = iaRelationSelected;
  if (e >= 0 && e < static_cast<int>(kRelationNames.size())) {
    row.relationColumn = std::string(kRelationNames[static_cast<std::size_t>(e)]);
    row.relationChoice = static_cast<int16_t>(e);
  }
}

namespace {
bool InRange(int index, std::size_t count) { return index >= 0 && index < static_cast<int>(count); }
}  // namespace

void SelectrealmlingModel::SelectDifficulty(int index) {
  if (InRange(index, kDifficultyNames.size())) difficultySelected = index;
}
void SelectrealmlingModel::SelectVictory(int index) {
  if (InRange(index, kVictoryNames.size())) victorySelected = index;
}
void SelectrealmlingModel::SelectCeasefire(int index) {
  if (InRange(index, kCeasefireNames.size())) ceasefireSelected = index;
}
void SelectrealmlingModel::SelectIARealmling(int index) {
  if (InRange(index, realmlings_.comboEntries.size())) realmlings_.comboSelected = index;
}
void SelectrealmlingModel::SelectIARelation(int index) {
  if (InRange(index, kRelationNames.size())) iaRelationSelected = index;
}

// Reading the placeholder or an unreadable entry gives the defaults, since the reader treats a
// missing file that way.
void SelectrealmlingModel::SelectProfile(int index) {
  if (!InRange(index, profiles.size())) return;
  profileSelected = index;
  ReadGameProfile(*this, ProfilePath(folder_, profiles[static_cast<std::size_t>(index)]));
}

// An empty answer, as from cancelling, stores nothing. Whatever the write's outcome, the entry is
// then appended and selected, which reads the file back into the model.
void SelectrealmlingModel::ClickSaveProfile() {
  const std::string answer =
      platform_.AskText(std::string(kProfilePrompt), std::string(kProfileTitle));
  if (answer.empty()) return;
  const std::string entry = answer + ".prfl";
  // A name that is no plain file name would write outside the profiles folder: nothing is
  // stored, as for any name the file system refuses, and the player is told so.
  const std::string path = ProfilePath(folder_, entry);
  const WriteOutcome outcome =
      path.empty() ? WriteOutcome{"\"" + entry + "\" cannot be used as a file name."}
                   : WriteGameProfile(*this, path);
  if (!outcome.Ok()) {
    platform_.ShowMessage("The game profile was not stored. " + outcome.failure, kDefaultTitle,
                          MessageIcon::Critical, MessageButtons::Ok);
  }
  profiles.push_back(entry);
  SelectProfile(static_cast<int>(profiles.size()) - 1);
}

// Closes the setup before showing the menu; no redraw follows.
void SelectrealmlingModel::ClickBack() {
  navigator_.CloseSetup();
  navigator_.ShowMenu();
}

}  // namespace velmora
