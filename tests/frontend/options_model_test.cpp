#include "frontend/options_model.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "common/key_file.h"
#include "support/as_player.h"
#include "support/fake_platform.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

using testing::FakePlatform;
using testing::TempFolder;

// The options' model on a fresh program folder; each test writes what the folder holds first.
class OptionsModelTest : public ::testing::Test {
 protected:
  TempFolder temp;
  DataFolder folder{temp.Path()};
  FakePlatform platform;
  OptionsModel options{folder, platform};
};

TEST_F(OptionsModelTest, ListsEnglishFirstThenTheLanguageFilesByName) {
  temp.Write("languages/Zulu.lang", "");
  temp.Write("languages/English.lang", "");
  temp.Write("languages/Deutsch.lang", "");
  temp.Write("languages/notes.txt", "");
  temp.Write("config.ini", "[Velm]\nLanguage=Zulu.lang\n");
  options.Load();
  EXPECT_EQ(options.languages, (std::vector<std::string>{"English.lang", "Deutsch.lang",
                                                         "English.lang", "Zulu.lang"}));
  EXPECT_EQ(options.selectedLanguage, 0);  // not the stored setting
  EXPECT_EQ(options.playerName, "Player1");
}

TEST_F(OptionsModelTest, WithoutALanguagesFolderOnlyEnglishIsListed) {
  options.Load();
  EXPECT_EQ(options.languages, (std::vector<std::string>{"English.lang"}));
}

TEST_F(OptionsModelTest, StoresTheLanguageAndConfirms) {
  temp.Write("languages/Deutsch.lang", "");
  options.Load();
  options.selectedLanguage = 1;
  options.ClickSetLanguage();
  EXPECT_EQ(Leer_Ini(folder.ConfigIni(), "Language", ""), "Deutsch.lang");
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "Deutsch.lang was selected as the main language.");
  EXPECT_EQ(platform.messages[0].title, "Velmora");
  EXPECT_EQ(platform.messages[0].icon, MessageIcon::Information);
}

TEST_F(OptionsModelTest, StoresAnEmptyPlayerNameAsAnEmptyValue) {
  options.Load();
  options.playerName = "";
  options.ClickSetPlayerName();
  EXPECT_EQ(Leer_Ini(folder.ConfigIni(), "Player", "Player1"), "");
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "Player name has been succesfully modified.");
  options.Load();
  EXPECT_EQ(options.playerName, "");
}

// A read-only program folder with a config.ini the player may write: the name is stored in
// place and confirmed. As "nobody" when the tests run as root, who may write anywhere.
TEST(Options, InAReadOnlyFolderAWritableConfigIsStored) {
  TempFolder temp;
  temp.Write("config.ini", "[Velm]\r\nLanguage=Deutsch.lang\r\n");
  testing::OpenToAnyone(temp.Path());
  testing::OpenToAnyone(temp.File("config.ini"), true);
  chmod(temp.File("config.ini").c_str(), 0644);
  chmod(temp.Path().c_str(), 0555);
  const std::string failure = testing::RunAsPlayer([&]() -> std::string {
    DataFolder folder(temp.Path());
    FakePlatform platform;
    OptionsModel options(folder, platform);
    options.Load();
    options.playerName = "Ann Lee";
    options.ClickSetPlayerName();
    if (platform.messages.size() != 1 ||
        platform.messages[0].text != "Player name has been succesfully modified.") {
      return "the confirmation is missing";
    }
    if (Leer_Ini(folder.ConfigIni(), "Player", "") != "Ann Lee") return "the name was not stored";
    return {};
  });
  chmod(temp.Path().c_str(), 0755);
  EXPECT_EQ(failure, "");
  EXPECT_EQ(temp.Read("config.ini"), "[Velm]\r\nLanguage=Deutsch.lang\r\nPlayer=Ann Lee\r\n");
}

// Where config.ini cannot be written at all, both buttons say so with the critical icon and
// never confirm: "Set language" with the failure's own description. A config.ini made read-only
// stays as it is whoever runs the game, the administrator too.
TEST(Options, AWriteThatCannotBeDoneIsReportedNotConfirmed) {
  struct Case {
    const char* name;
    std::function<void(TempFolder&)> make;
    const char* reason;
    const char* player;  // as read afterwards
  } cases[] = {
      {"a folder of that name",
       [](TempFolder& temp) { std::filesystem::create_directories(temp.File("config.ini")); },
       "Is a directory", "none"},
      {"a read-only file",
       [](TempFolder& temp) {
         temp.Write("config.ini", "[Velm]\r\nPlayer=Ann\r\n");
         chmod(temp.File("config.ini").c_str(), 0444);
       },
       "Permission denied", "Ann"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder temp;
    c.make(temp);
    DataFolder folder(temp.Path());
    FakePlatform platform;
    OptionsModel options(folder, platform);
    options.Load();
    options.playerName = "Bo";
    options.ClickSetPlayerName();
    options.ClickSetLanguage();
    const std::string failure = "Could not write " + folder.ConfigIni() + ": " + c.reason + ".";
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[0].text, "The player name was not stored. " + failure);
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Critical);
    EXPECT_EQ(platform.messages[1].text, failure);
    EXPECT_EQ(platform.messages[1].icon, MessageIcon::Critical);
    EXPECT_EQ(platform.messages[1].title, "Velmora");
    EXPECT_EQ(Leer_Ini(folder.ConfigIni(), "Player", "none"), c.player);
  }
}

}  // namespace
}  // namespace velmora
