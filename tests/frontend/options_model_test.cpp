#include "frontend/options_model.h"

#include <gtest/gtest.h>

#include "common/key_file.h"
#include "support/fake_platform.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

using testing::FakePlatform;
using testing::TempFolder;

TEST(Options, ListsEnglishFirstThenTheLanguageFilesByName) {
  TempFolder temp;
  temp.Write("languages/Zulu.lang", "");
  temp.Write("languages/English.lang", "");
  temp.Write("languages/Deutsch.lang", "");
  temp.Write("languages/notes.txt", "");
  temp.Write("config.ini", "[Velm]\nLanguage=Zulu.lang\n");
  DataFolder folder(temp.Path());
  FakePlatform platform;
  OptionsModel options(folder, platform);
  options.Load();
  EXPECT_EQ(options.languages, (std::vector<std::string>{"English.lang", "Deutsch.lang",
                                                         "English.lang", "Zulu.lang"}));
  EXPECT_EQ(options.selectedLanguage, 0);  // not the stored setting
  EXPECT_EQ(options.playerName, "Player1");
}

TEST(Options, WithoutALanguagesFolderOnlyEnglishIsListed) {
  TempFolder temp;
  DataFolder folder(temp.Path());
  FakePlatform platform;
  OptionsModel options(folder, platform);
  options.Load();
  EXPECT_EQ(options.languages, (std::vector<std::string>{"English.lang"}));
}

TEST(Options, StoresTheLanguageAndConfirms) {
  TempFolder temp;
  temp.Write("languages/Deutsch.lang", "");
  DataFolder folder(temp.Path());
  FakePlatform platform;
  OptionsModel options(folder, platform);
  options.Load();
  options.selectedLanguage = 1;
  options.ClickSetLanguage();
  EXPECT_EQ(Leer_Ini(folder.ConfigIni(), "Language", ""), "Deutsch.lang");
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "Deutsch.lang was selected as the main language.");
  EXPECT_EQ(platform.messages[0].title, "Velmora");
  EXPECT_EQ(platform.messages[0].icon, MessageIcon::Information);
}

TEST(Options, StoresAnEmptyPlayerNameAsAnEmptyValue) {
  TempFolder temp;
  DataFolder folder(temp.Path());
  FakePlatform platform;
  OptionsModel options(folder, platform);
  options.Load();
  options.playerName = "";
  options.ClickSetPlayerName();
  EXPECT_EQ(Leer_Ini(folder.ConfigIni(), "Player", "Player1"), "");
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "Player name has been succesfully modified.");
  options.Load();
  EXPECT_EQ(options.playerName, "");
}

}  // namespace
}  // namespace velmora
