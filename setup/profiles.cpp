#include "setup/profiles.h"

#include "common/codes.h"
#include "common/key_file.h"
#include "common/numbers.h"
#include "setup/setup_model.h"

namespace velmora {

namespace {

std::string RowKey(int n, std::string_view what) {
  return "IA" + std::to_string(n) + "_" + std::string(what);
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
    char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
    if (x != y) return false;
  }
  return true;
}

}  // namespace

std::string ProfilePath(const DataFolder& folder, const std::string& entry) {
  if (!IsPlainFileName(entry)) return {};
  return folder.Profiles() + "/" + entry;
}

std::optional<bool> ReadTruth(std::string_view text) {
  std::string_view trimmed = text;
  while (!trimmed.empty() && trimmed.front() == ' ') trimmed.remove_prefix(1);
  while (!trimmed.empty() && trimmed.back() == ' ') trimmed.remove_suffix(1);
  if (EqualNoCase(trimmed, "True")) return true;
  if (EqualNoCase(trimmed, "False")) return false;
  if (auto number = ReadNumber(trimmed)) return *number != 0.0;
  return std::nullopt;
}

void WriteGameProfile(const SelectrealmlingModel& model, const std::string& path) {
  Grabar_Ini(path, "Map", model.mapSelected);
  Grabar_Ini(path, "Difficulty", model.difficultySelected);
  Grabar_Ini(path, "Victory", model.victorySelected);
  Grabar_Ini(path, "Ceasefire", model.ceasefireSelected);
  if (model.Realmlings().selectedRow >= 0) {
    Grabar_Ini(path, "Realmling", model.Realmlings().selectedRow + 1);
  }
  for (int n = 1; n <= kRegionMapRows; ++n) {
    if (n > static_cast<int>(model.opponents.size())) break;
    const OpponentRow& row = model.opponents[static_cast<std::size_t>(n - 1)];
    Grabar_Ini(path, RowKey(n, "Name"), row.name);
    Grabar_Ini(path, RowKey(n, "Checked"), row.ticked);
    Grabar_Ini(path, RowKey(n, "Realmling"), static_cast<int>(row.realmlingChoice));
    Grabar_Ini(path, RowKey(n, "Relation"), static_cast<int>(row.relationChoice));
  }
}

void ReadGameProfile(SelectrealmlingModel& model, const std::string& path) {
  // Map first: its filter rebuilds the list, the combo and the rows the later steps fill.
  if (auto map = ReadInt16(Leer_Ini(path, "Map", kWorld))) model.SelectMap(*map);
  if (auto value = ReadInt16(Leer_Ini(path, "Difficulty", 1))) model.SelectDifficulty(*value);
  if (auto value = ReadInt16(Leer_Ini(path, "Victory", 0))) model.SelectVictory(*value);
  if (auto value = ReadInt16(Leer_Ini(path, "Ceasefire", 3))) model.SelectCeasefire(*value);

  RealmlingListing& listing = model.RealmlingsForUpdate();
  if (auto position = ReadInt32(Leer_Ini(path, "Realmling", 1))) {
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
    row.name = Leer_Ini(path, RowKey(n, "Name"), "IA " + std::to_string(n));
    if (auto ticked = ReadTruth(Leer_Ini(path, RowKey(n, "Checked"), false))) {
      row.ticked = *ticked;
    }
    if (auto choice = ReadInt16(Leer_Ini(path, RowKey(n, "Realmling"), 0))) {
      // A choice beyond the combo (realmling files removed since) falls back to "Aleatory", so
      // the game start never meets a row that names no realmling.
      int16_t t = *choice;
      if (t < 0 || t >= static_cast<int>(listing.comboEntries.size())) t = 0;
      row.realmlingChoice = t;
      row.realmlingColumn = t < static_cast<int>(listing.comboEntries.size())
                                ? listing.comboEntries[static_cast<std::size_t>(t)]
                                : std::string(kAleatory);
    }
    if (auto relation = ReadInt16(Leer_Ini(path, RowKey(n, "Relation"), 1))) {
      row.relationChoice = *relation;
      row.relationColumn = *relation >= 0 && *relation < static_cast<int>(kRelationNames.size())
                               ? std::string(kRelationNames[static_cast<std::size_t>(*relation)])
                               : std::string();
    }
  }
}

}  // namespace velmora
