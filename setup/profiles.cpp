/*
 * Reads and writes game profiles as key files. WriteGameProfile turns the setup model's choices
 * into key/value pairs and writes them in one go. ReadGameProfile asks for the same keys with
 * their defaults in one reading, then replays the values through the model's Select handlers, so
 * each value passes the same range checks as a player's choice. The map is applied first because
 * its filter rebuilds the realmling list and the opponent rows that the later steps index into.
 */
#include "setup/profiles.h"

#include "common/codes.h"
#include "common/key_file.h"
#include "common/key_lines.h"
#include "common/numbers.h"
#include "setup/setup_model.h"

namespace velmora {

namespace {

// Builds the per-row key name the reader and the writer share; for example RowKey(3, "Relation")
// gives "IA3_Relation".
std::string RowKey(int n, std::string_view what) {
  return "IA" + std::to_string(n) + "_" + std::string(what);
}

}  // namespace

// An empty result is the refusal: ClickSaveProfile reports it, and the reader treats it as a
// missing file, which yields every default.
std::string ProfilePath(const DataFolder& folder, const std::string& entry) {
  if (!IsPlainFileName(entry)) return {};
  return folder.Profiles() + "/" + entry;
}

// Only spaces are trimmed. "true" and "FALSE" match in any case; otherwise a number decides, so
// "0.0" is false and "2" is true; anything else, such as "yes", gives no value and leaves the
// caller's flag unchanged.
std::optional<bool> ReadTruth(std::string_view text) {
  std::string_view trimmed = text;
  while (!trimmed.empty() && trimmed.front() == ' ') trimmed.remove_prefix(1);
  while (!trimmed.empty() && trimmed.back() == ' ') trimmed.remove_suffix(1);
  if (EqualNoCase(trimmed, "True")) return true;
  if (EqualNoCase(trimmed, "False")) return false;
  if (auto number = ReadNumber(trimmed)) return *number != 0.0;
  return std::nullopt;
}

// The key count follows the rows that exist. With seven rows there are 4 head keys, the Realmling
// key when a row is selected, and 28 row keys. A World map, with five rows, writes 20 row keys.
WriteOutcome WriteGameProfile(const SelectrealmlingModel& model, const std::string& path) {
  std::vector<KeyValue> keys = {{"Map", ValueText(model.mapSelected)},
                                {"Difficulty", ValueText(model.difficultySelected)},
                                {"Victory", ValueText(model.victorySelected)},
                                {"Ceasefire", ValueText(model.ceasefireSelected)}};
  // selectedRow is 0-based and -1 when nothing is selected. The stored position is 1-based,
  // matching what ReadGameProfile expects.
  if (model.Realmlings().selectedRow >= 0) {
    keys.push_back({"Realmling", ValueText(model.Realmlings().selectedRow + 1)});
  }
  for (int n = 1; n <= kRegionMapRows; ++n) {
    if (n > static_cast<int>(model.opponents.size())) break;
    const OpponentRow& row = model.opponents[static_cast<std::size_t>(n - 1)];
    keys.push_back({RowKey(n, "Name"), row.name});
    keys.push_back({RowKey(n, "Checked"), ValueText(row.ticked)});
    keys.push_back({RowKey(n, "Realmling"), ValueText(static_cast<int>(row.realmlingChoice))});
    keys.push_back({RowKey(n, "Relation"), ValueText(static_cast<int>(row.relationChoice))});
  }
  return WriteKeys(path, keys);
}

void ReadGameProfile(SelectrealmlingModel& model, const std::string& path) {
  // Every key the reader may use, from one reading of the file: the head keys, then the four
  // keys of each of the seven rows.
  const std::string fallbackNames[kRegionMapRows] = {"IA 1", "IA 2", "IA 3", "IA 4",
                                                     "IA 5", "IA 6", "IA 7"};
  // rowKeys is laid out row by row, four keys each, so the keys of row n (from 0) start at index 4
  // * n.
  std::vector<std::string> rowKeys;
  for (int n = 1; n <= kRegionMapRows; ++n) {
    for (std::string_view what : {"Name", "Checked", "Realmling", "Relation"}) {
      rowKeys.push_back(RowKey(n, what));
    }
  }
  const std::string world = ValueText(kWorld);
  // The head defaults are the World map, difficulty 1, victory 0, ceasefire 3 and list position 1.
  std::vector<KeyQuery> queries = {{"Map", world},
                                   {"Difficulty", "1"},
                                   {"Victory", "0"},
                                   {"Ceasefire", "3"},
                                   {"Realmling", "1"}};
  for (int n = 0; n < kRegionMapRows; ++n) {
    const std::string* keys = &rowKeys[static_cast<std::size_t>(4 * n)];
    queries.push_back({keys[0], fallbackNames[n]});
    queries.push_back({keys[1], "False"});
    queries.push_back({keys[2], "0"});
    queries.push_back({keys[3], "1"});
  }
  // Results come back in query order: indexes 0 to 4 are the head keys, and row n (from 1) starts
  // at 5 + 4 * (n - 1).
  const std::vector<std::string> read = ReadKeys(path, queries);

  // Map first: its filter rebuilds the list, the combo and the rows the later steps fill.
  if (auto map = ReadInt16(read[0])) model.SelectMap(*map);
  if (auto value = ReadInt16(read[1])) model.SelectDifficulty(*value);
  if (auto value = ReadInt16(read[2])) model.SelectVictory(*value);
  if (auto value = ReadInt16(read[3])) model.SelectCeasefire(*value);

  RealmlingListing& listing = model.RealmlingsForUpdate();
  // The stored position is 1-based. A value outside the rebuilt list, such as one left by a
  // smaller map, leaves the selection as the map filter set it.
  if (auto position = ReadInt32(read[4])) {
    // Selected from code: the list's click handler does not run.
    if (*position >= 1 && *position <= static_cast<int32_t>(listing.rows.size())) {
      listing.selectedRow = *position - 1;
    }
  }
  if (const RealmlingListRow* selected = model.SelectedRealmling()) {
    model.realmlingText = selected->Name();
  }

  for (int n = 1; n <= kRegionMapRows; ++n) {
    if (n > static_cast<int>(model.opponents.size())) break;
    OpponentRow& row = model.opponents[static_cast<std::size_t>(n - 1)];
    // For example, row 2 reads its name, tick, realmling and relation from read[9] to read[12].
    const std::string* values = &read[static_cast<std::size_t>(5 + 4 * (n - 1))];
    row.name = values[0];
    if (auto ticked = ReadTruth(values[1])) row.ticked = *ticked;
    if (auto choice = ReadInt16(values[2])) {
      // A choice beyond the combo (realmling files removed since) falls back to "Aleatory", so
      // the game start never meets a row that names no realmling.
      int16_t t = *choice;
      // For example, with 40 combo entries a stored choice of 55 becomes 0.
      if (t < 0 || t >= static_cast<int>(listing.comboEntries.size())) t = 0;
      row.realmlingChoice = t;
      row.realmlingColumn = t < static_cast<int>(listing.comboEntries.size())
                                ? listing.comboEntries[static_cast<std::size_t>(t)]
                                : std::string(kAleatory);
    }
    // The number is kept even when it names no relation; the column text is then empty.
    if (auto relation = ReadInt16(values[3])) {
      row.relationChoice = *relation;
      row.relationColumn = *relation >= 0 && *relation < static_cast<int>(kRelationNames.size())
                               ? std::string(kRelationNames[static_cast<std::size_t>(*relation)])
                               : std::string();
    }
  }
}

}  // namespace velmora
