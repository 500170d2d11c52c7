/*
 * Turns a built-in table of caption keys, texts and owning windows into the translation rows, and
 * writes a language file from such rows. Before writing, each row's text is flattened to one line
 * by LanguageValue. The language name is checked as a file name before anything is written. The
 * key list is every row in table order, then Author and Language, and it goes to WriteKeys in one
 * call; a failure comes back with a prefix naming what was not generated.
 */
#include "creator/language_file.h"

#include "common/key_file.h"
#include "common/menu_captions.h"

namespace velmora {

namespace {

// These two form names are the third column of each row, telling which window shows the caption.
constexpr std::string_view kMenu = "Menu";
constexpr std::string_view kSetup = "Selectrealmling";

constexpr std::string_view kTutorialText =
    "Welcome to Velmora! In this game you can simulate the interaction and the politic, "
    "economic, social and military life of a country, but emulated in the form of a realmling. "
    "In the Tutorial you can learn all basics of this strategy game; from building farms to "
    "setting alliances with other countries. Choose a realmling from the right table and start "
    "the game!";

struct BuiltIn {
  std::string_view key;
  std::string_view text;
  std::string_view form;
};

// The captions as the windows show them when no language file changes them.
constexpr BuiltIn kRows[] = {
    {"NewGame_btn", "New Game", kMenu},
    {"LoadGame_btn", "Load Game", kMenu},
    {"Options_btn", "Options", kMenu},
    {"VelmCreator_btn", "Velm Creator \xC2\xA9", kMenu},
    {"CreditsAndHelp_btn", "Credits and Help", kMenu},
    {"QuitVelm_btn", "Quit Velm", kMenu},
    {"Donate_lbl", kDonationText, kMenu},
    {"Copyright_lbl", kMakerNotice, kMenu},
    {"LoadGame_frm", "Load Game", kMenu},
    {"LoadGame_Back_btn", "Back", kMenu},
    {"LoadGame_Load_btn", "Load", kMenu},
    {"Selectrealmling_form", "Select game type", kSetup},
    {"GameType_tab_1", "Tutorial", kSetup},
    {"GameType_tab_2", "Scenario", kSetup},
    {"GameType_tab_3", "Free Play", kSetup},
    {"GameType_tab_4", "Multiplayer", kSetup},
    {"Tutorial_lbl", kTutorialText, kSetup},
    {"Objectives_lbl", "Scenario objectives", kSetup},
    {"SaveProfile_btn", "Create", kSetup},
    {"GameMap_lbl", "Game map:", kSetup},
    {"Map_cmb_1", "Africa", kSetup},
    {"Map_cmb_2", "Central/North America", kSetup},
    {"Map_cmb_3", "South America", kSetup},
    {"Map_cmb_4", "Asia", kSetup},
    {"Map_cmb_5", "Europe", kSetup},
    {"Map_cmb_6", "Oceania", kSetup},
    {"Map_cmb_7", "World", kSetup},
    {"Difficulty_lbl", "AIs difficulty:", kSetup},
    {"Difficulty_cmb_1", "Easy", kSetup},
    {"Difficulty_cmb_2", "Medium", kSetup},
    {"Difficulty_cmb_3", "Hard", kSetup},
    {"Victory_lbl", "Victory type:", kSetup},
    {"Victory_cmb_1", "Conquest", kSetup},
    {"Victory_cmb_2", "100% Progress", kSetup},
    {"Victory_cmb_3", "Full Alliance", kSetup},
    {"Victory_cmb_4", "Any", kSetup},
    {"Victory_cmb_5", "No victory", kSetup},
    {"Ceasefire_lbl", "Ceasefire:", kSetup},
    {"Ceasefire_cmb_1", "No ceasefire", kSetup},
    {"Ceasefire_cmb_2", "1 turn", kSetup},
    {"Ceasefire_cmb_3", "3 turns", kSetup},
    {"Ceasefire_cmb_4", "5 turns", kSetup},
    {"Ceasefire_cmb_5", "10 turns", kSetup},
    {"Ceasefire_cmb_6", "15 turns", kSetup},
    {"IA_Realmling_cmb_1", "Aleatory", kSetup},
    {"IA_Relation_lbl", "Relation", kSetup},
    {"IA_Relation_cmb_1", "Ally", kSetup},
    {"IA_Relation_cmb_2", "Neutral", kSetup},
    {"IA_Relation_cmb_3", "Enemy", kSetup},
    {"Warning_lbl", "Game loading may take several seconds.", kSetup},
    {"Back_btn", "Back to menu", kSetup},
    {"Start_btn", "Start!", kSetup},
};

}  // namespace

// Each table entry is copied into owned strings with the order swapped to text, key and form,
// which is LanguageRow's field order.
std::vector<LanguageRow> BuiltInLanguageRows() {
  std::vector<LanguageRow> rows;
  rows.reserve(std::size(kRows));
  for (const BuiltIn& row : kRows) {
    rows.push_back({std::string(row.text), std::string(row.key), std::string(row.form)});
  }
  return rows;
}

std::string LanguageFileName(const std::string& language) { return language + ".lang"; }

// For example, "a\r\nb\n" first loses its trailing "\n", leaving "a\r\nb". The "\r" before "\n" is
// then skipped and the "\n" becomes a blank, giving "a b". A lone "\r" also becomes a blank.
std::string LanguageValue(const std::string& text) {
  std::string value = text;
  while (!value.empty() && (value.back() == '\n' || value.back() == '\r')) value.pop_back();
  std::string oneLine;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '\r' && i + 1 < value.size() && value[i + 1] == '\n') continue;
    oneLine += value[i] == '\n' || value[i] == '\r' ? ' ' : value[i];
  }
  return oneLine;
}

WriteOutcome WriteLanguageFile(const std::vector<LanguageRow>& rows, const std::string& language,
                               const std::string& author, const DataFolder& folder) {
  const std::string fileName = LanguageFileName(language);
  // The name is checked as a whole file name, ".lang" included, before any key is built, so a
  // rejected name writes nothing.
  if (!IsPlainFileName(fileName)) {
    return {"The language was not generated: \"" + language +
            "\" cannot be used to name its file."};
  }
  std::vector<KeyValue> keys;
  // The list is reserved for one key per row plus the two trailing keys.
  keys.reserve(rows.size() + 2);
  for (const LanguageRow& row : rows) keys.push_back({row.key, LanguageValue(row.text)});
  keys.push_back({"Author", author});
  // Language holds the file name, not the bare language name: "French" is stored as "French.lang".
  keys.push_back({"Language", fileName});
  WriteOutcome outcome = WriteKeys(folder.Languages() + "/" + fileName, keys);
  // Only the failure text is changed here; a successful outcome is passed back as WriteKeys gave
  // it.
  if (!outcome.Ok()) outcome.failure = "The language was not generated. " + outcome.failure;
  return outcome;
}

}  // namespace velmora
