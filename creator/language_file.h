#pragma once
// Language files: the translatable captions of the main menu and the setup window, one key per
// caption, plus Author and Language, in languages/<name>.lang.
#include <string>
#include <string_view>
#include <vector>

#include "common/data_folder.h"
#include "common/file_io.h"

namespace velmora {

// One row of the translation table: its text, the key it is stored under and the window that
// shows it ("Menu" or "Selectrealmling").
struct LanguageRow {
  std::string text;
  std::string key;
  std::string form;
};

// The 52 rows with their built-in texts, in writing order.
std::vector<LanguageRow> BuiltInLanguageRows();

// The file name of a language: its name followed by ".lang".
std::string LanguageFileName(const std::string& language);

// How a text is kept in a key's single line: line breaks at its end go, those inside become
// blanks (the editor always ends its text with one).
std::string LanguageValue(const std::string& text);

// Writes every row's key with its text, then Author and Language, into the language's file, in
// one write. Says what went wrong, having written nothing, when the language name cannot name a
// file there or the file cannot be written.
WriteOutcome WriteLanguageFile(const std::vector<LanguageRow>& rows, const std::string& language,
                               const std::string& author, const DataFolder& folder);

}  // namespace velmora
