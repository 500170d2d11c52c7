/*
 * Exercises the creator's language tool from start to finish. The fixture's model holds a table of
 * built-in captions; the tests pick rows, store edited text with Translate and press Generate,
 * then read the written .lang file back with Leer_Ini or load it through a fresh MenuModel. Every
 * Generate here comes after ShowLanguageTool, which enables the tool's command and clicks it.
 * LanguageValue, which flattens line breaks, is checked on its own and is also used to build the
 * expected file in the last test.
 */
#include "creator/language_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/key_file.h"
#include "creator_fixture.h"
#include "frontend/menu_model.h"
#include "support/recording_navigator.h"

namespace velmora {
namespace {

class LanguageToolTest : public ::testing::Test, public testing::CreatorFixture {
 protected:
  // The language panel, as it would be were its command enabled.
  void ShowLanguageTool() {
    // The flag is set before the click, so the click runs as it does for an enabled command.
    model.languageCreatorEnabled = true;
    model.ClickLanguageCreator();
  }
  // The path Generate writes for a language name: Lang("Deutsch") gives the Languages folder plus
  // /Deutsch.lang.
  std::string Lang(const std::string& language) const {
    return data.Languages() + "/" + language + ".lang";
  }
};

TEST_F(LanguageToolTest, TableHoldsTheBuiltInCaptions) {
  const auto& rows = model.languageRows;
  // Indices are checked from the first row to the last, so a reordered or shortened table fails
  // here.
  ASSERT_EQ(rows.size(), 52u);
  EXPECT_EQ(rows[0].key, "NewGame_btn");
  EXPECT_EQ(rows[0].form, "Menu");
  EXPECT_EQ(rows[3].text, "Velm Creator \xC2\xA9");
  EXPECT_EQ(rows[10].key, "LoadGame_Load_btn");
  EXPECT_EQ(rows[11].key, "Selectrealmling_form");
  EXPECT_EQ(rows[11].form, "Selectrealmling");
  EXPECT_EQ(rows[26].text, "World");
  EXPECT_EQ(rows[51].key, "Start_btn");
  EXPECT_EQ(rows[51].text, "Start!");
  // Before any pick, the editor shows row 0's text with a trailing newline, and row 0's key is the
  // selected variable.
  EXPECT_EQ(model.editorText, "New Game\n");
  EXPECT_EQ(model.SelectedVariableCaption(), "Selected variable: NewGame_btn");
}

TEST_F(LanguageToolTest, PickTranslateAndGenerate) {
  // Picking row 3 loads its text into the editor and names its key in the caption.
  model.ClickLanguageRow(3);
  EXPECT_EQ(model.editorText, "Velm Creator \xC2\xA9");
  EXPECT_EQ(model.SelectedVariableCaption(), "Selected variable: VelmCreator_btn");
  model.editorText = "Sch\xC3\xB6pfer";
  // Translate stores the editor text into the picked row, here row 3.
  model.ClickTranslate();
  model.languageName = "Deutsch";
  model.author = "Ana";
  ShowLanguageTool();
  // Showing the language tool leaves the realmling panel hidden.
  EXPECT_FALSE(model.realmlingPanelShown);
  model.ClickGenerate();

  EXPECT_EQ(platform.messages.back().text,
            "Deutsch was succesfully generated in the Languages folder.");
  EXPECT_EQ(platform.messages.back().icon, MessageIcon::Information);
  EXPECT_EQ(model.facebookLink, "None");  // the link box is filled whichever tool is shown
  std::string content = folder.Read("languages/Deutsch.lang");
  // Lines end in CRLF, so counting the LF bytes counts lines: 1 section header + 52 rows + Author
  // + Language = 55.
  int lines = 0;
  for (char c : content) lines += c == '\n' ? 1 : 0;
  EXPECT_EQ(lines, 55);  // the section and 54 keys
  EXPECT_NE(content.find("Author=Ana\r\nLanguage=Deutsch.lang\r\n"), std::string::npos);
  // Language is the last key: "Language=Deutsch.lang" plus CRLF is 9 + 12 + 2 = 23 bytes, so it
  // must start 23 bytes before the end.
  EXPECT_EQ(content.rfind("Language=Deutsch.lang\r\n"), content.size() - 23);
  EXPECT_EQ(Leer_Ini(Lang("Deutsch"), "VelmCreator_btn", ""), "Sch\xC3\xB6pfer");

  // The main menu shows it at the next start with this language chosen.
  Grabar_Ini(data.ConfigIni(), "Language", "Deutsch.lang");
  // With config's Language set just above, a fresh MenuModel's Load takes its captions from
  // Deutsch.lang.
  GameWide game;
  testing::RecordingNavigator navigator;
  MenuModel menu(game, data, platform, navigator);
  ASSERT_TRUE(menu.Load());
  EXPECT_EQ(menu.Caption("VelmCreator_btn"), "Sch\xC3\xB6pfer");
}

TEST_F(LanguageToolTest, TranslateBeforeAnyPickStoresTheEditorIntoRowOne) {
  // No row has been picked, so Translate writes the editor's initial text, row 0's own text with
  // its newline, back into row 0.
  model.ClickTranslate();
  EXPECT_EQ(model.languageRows[0].text, "New Game\n");
  model.languageName = "Plain";
  ShowLanguageTool();
  model.ClickGenerate();
  // Generate writes LanguageValue of the text, so the trailing newline is not in the file.
  EXPECT_EQ(Leer_Ini(Lang("Plain"), "NewGame_btn", ""), "New Game");
}

// A language named with dots is written, listed by the options window and read by the menu.
TEST_F(LanguageToolTest, LanguageNamesWithDotsAreWrittenListedAndRead) {
  // The file name is the language name plus .lang, which gives "Deutsch v1..2..lang" with three
  // dots in a row.
  model.languageName = "Deutsch v1..2.";
  model.languageRows[0].text = "Neues Spiel";
  ShowLanguageTool();
  model.ClickGenerate();
  EXPECT_EQ(platform.messages.back().icon, MessageIcon::Information);
  folder.Write("languages/a.lang", "[Velm]\n");
  folder.Write("languages/Z.lang", "[Velm]\n");
  // The expected order, a then Deutsch then Z, is by name ignoring case; byte order would put D
  // and Z before a.
  EXPECT_EQ(ListFiles(data.Languages(), ".lang"),
            (std::vector<std::string>{"a.lang", "Deutsch v1..2..lang", "Z.lang"}));
  Grabar_Ini(data.ConfigIni(), "Language", "Deutsch v1..2..lang");
  GameWide game;
  testing::RecordingNavigator navigator;
  MenuModel menu(game, data, platform, navigator);
  ASSERT_TRUE(menu.Load());
  EXPECT_EQ(menu.Caption("NewGame_btn"), "Neues Spiel");
  // The Language key stores the full file name, the same text that config's Language holds.
  EXPECT_EQ(Leer_Ini(Lang("Deutsch v1..2."), "Language", ""), "Deutsch v1..2..lang");
}

TEST_F(LanguageToolTest, LanguageNameThatCannotNameAFileWritesNothing) {
  // Joined to the Languages folder, this name would point at config.lang in the program folder;
  // Generate refuses it, so neither folder gets a .lang file.
  model.languageName = "../config";
  ShowLanguageTool();
  model.ClickGenerate();
  EXPECT_EQ(platform.messages.back().icon, MessageIcon::Critical);
  EXPECT_TRUE(ListFiles(data.Languages(), ".lang").empty());
  EXPECT_TRUE(ListFiles(folder.Path(), ".lang").empty());
}

TEST(LanguageValue, LineBreaksBecomeOneLine) {
  // Each line break, LF or CRLF, becomes one space, and a trailing one is dropped: "two", CRLF,
  // "lines", CRLF gives "two lines".
  EXPECT_EQ(LanguageValue("New Game\n"), "New Game");
  EXPECT_EQ(LanguageValue("two\r\nlines\r\n"), "two lines");
  EXPECT_EQ(LanguageValue("a\nb\nc"), "a b c");
  EXPECT_EQ(LanguageValue(""), "");
}

TEST_F(LanguageToolTest, LanguageFileThatCannotBeWrittenIsReported) {
  std::filesystem::create_directories(Lang("Busy"));  // a folder where the file would go
  model.languageName = "Busy";
  ShowLanguageTool();
  model.ClickGenerate();
  // Exactly one message: the failure is reported and no success message follows it.
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages.back().icon, MessageIcon::Critical);
  // The text names the path and the system's reason the write failed.
  EXPECT_EQ(platform.messages.back().text, "The language was not generated. Could not write " +
                                               Lang("Busy") + ": Is a directory.");
}

// The 54 keys in one write leave what 54 single writes would, over an older file too.
TEST_F(LanguageToolTest, OneWriteLeavesTheBytesOfTheKeysOneByOne) {
  // An older file with one key the table overwrites and one key the table does not hold.
  const std::string older = "[Velm]\nNewGame_btn=Alt\nOwn=kept\n";
  folder.Write("languages/Neu.lang", older);
  folder.Write("expected.lang", older);
  model.languageName = "Neu";
  model.author = "Bo";
  ShowLanguageTool();
  model.ClickGenerate();
  // The expected file gets the same values from single Grabar_Ini calls: rows first, then Author,
  // then Language.
  for (const LanguageRow& row : model.languageRows) {
    Grabar_Ini(folder.File("expected.lang"), row.key, LanguageValue(row.text));
  }
  Grabar_Ini(folder.File("expected.lang"), "Author", "Bo");
  Grabar_Ini(folder.File("expected.lang"), "Language", "Neu.lang");
  // Byte-for-byte equality checks key order, line endings and the older file's own key all at
  // once.
  EXPECT_EQ(folder.Read("languages/Neu.lang"), folder.Read("expected.lang"));
}

}  // namespace
}  // namespace velmora
