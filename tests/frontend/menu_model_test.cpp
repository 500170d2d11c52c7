/*
 * Checks the main menu's model against a temporary program folder, a fake platform and a recording
 * navigator. The fake platform records messages, media requests and opened links, and answers the
 * copy check. Load checks for another copy, creates the data folders, reads the language from
 * config.ini and the captions from the language file, then asks for looping music and shows the
 * notice. The click methods are checked through the navigator's call list and the platform's link
 * list. The web-address filter is tested on its own.
 */
#include "frontend/menu_model.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "support/fake_platform.h"
#include "support/recording_navigator.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

using testing::FakePlatform;
using testing::RecordingNavigator;
using testing::TempFolder;

// Members are built in declaration order: the folder needs the temporary path, and the menu is
// given the four objects above it, so they must be declared before it.
struct MenuFixture : ::testing::Test {
  TempFolder temp;
  DataFolder folder{temp.Path()};
  GameWide game;
  FakePlatform platform;
  RecordingNavigator navigator;
  MenuModel menu{game, folder, platform, navigator};
};

TEST_F(MenuFixture, FirstStartInAnEmptyFolder) {
  ASSERT_TRUE(menu.Load());
  for (const char* name : {"languages", "profiles", "realmlings", "saves", "Objects"}) {
    EXPECT_TRUE(std::filesystem::is_directory(temp.File(name))) << name;
  }
  // Load creates neither sound nor config.ini, so the music below is asked for by a path that does
  // not exist in this folder.
  EXPECT_FALSE(std::filesystem::exists(temp.File("sound")));
  EXPECT_FALSE(std::filesystem::exists(temp.File("config.ini")));
  // With no config.ini, the language falls back to English.lang.
  EXPECT_EQ(game.LanguageFile, "English.lang");
  for (std::size_t i = 0; i < kMenuCaptionKeys.size(); ++i) {
    EXPECT_EQ(menu.Caption(kMenuCaptionKeys[i]), kMenuBuiltInCaptions[i]);
  }
  // The music is asked for before the notice, which is the last thing shown.
  ASSERT_EQ(platform.media.size(), 1u);
  EXPECT_EQ(platform.media[0].path, temp.File("sound/Main.mp3"));
  EXPECT_TRUE(platform.media[0].loop);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].title, "Velm Ostrel");
  EXPECT_EQ(platform.messages[0].icon, MessageIcon::Information);
  const std::string& notice = platform.messages[0].text;
  // The notice holds exactly 13 line breaks; rfind starting at 0 checks that the text begins with
  // the given lines.
  EXPECT_EQ(std::count(notice.begin(), notice.end(), '\n'), 13);
  EXPECT_EQ(notice.rfind("\n\n- No sound\n- No credits defined yet\n", 0), 0u);
  EXPECT_NE(notice.find("- No World map\n\nDuring gameplay:\n"), std::string::npos);
  EXPECT_TRUE(notice.ends_with("- Full Alliance victory does not work"));
}

TEST_F(MenuFixture, ExistingThingsAreLeftAlone) {
  // A plain file already named saves stays a file and Load still succeeds, so Load does not
  // replace whatever holds a folder's name.
  temp.Write("saves", "a file where a folder would be");
  temp.Write("languages/keep.lang", "[Velm]\n");
  ASSERT_TRUE(menu.Load());
  EXPECT_TRUE(std::filesystem::is_regular_file(temp.File("saves")));
  EXPECT_TRUE(std::filesystem::exists(temp.File("languages/keep.lang")));
}

TEST_F(MenuFixture, LanguageFileChangesOnlyTheCaptionsItHolds) {
  temp.Write("config.ini", "[Velm]\nLanguage=Espanol.lang\n");
  temp.Write("languages/Espanol.lang", "[Velm]\nNewGame_btn=Nueva partida\nAuthor=Ana\n");
  ASSERT_TRUE(menu.Load());
  EXPECT_EQ(game.LanguageFile, "Espanol.lang");
  EXPECT_EQ(menu.Caption("NewGame_btn"), "Nueva partida");
  // Only the keys the language file holds replace built-in text; Author is no caption key and
  // changes nothing, and the other captions keep their built-in values.
  EXPECT_EQ(menu.Caption("QuitVelm_btn"), "Quit Velm");
  EXPECT_EQ(menu.Caption("VelmCreator_btn"), "Velm Creator \xC2\xA9");
}

TEST_F(MenuFixture, MissingOrOutsideLanguageFilesGiveBuiltInCaptions) {
  // A name that is absent, one that climbs out with .., and an absolute path all give the built-in
  // captions; the NewGame_btn line in config.ini is never taken as a caption.
  for (const char* name : {"Nowhere.lang", "../config.ini", "/etc/hostname"}) {
    temp.Write("config.ini", std::string("[Velm]\nLanguage=") + name + "\nNewGame_btn=Outside\n");
    // game, platform and navigator are shared across rounds, so the platform's messages pile up:
    // one notice per Load.
    MenuModel fresh(game, folder, platform, navigator);
    ASSERT_TRUE(fresh.Load());
    EXPECT_EQ(fresh.Caption("NewGame_btn"), "New Game") << name;
  }
  EXPECT_EQ(platform.messages.size(), 3u);  // three notices, nothing else
}

// Settings and language files far larger than memory (sparse files of zeros) hold no key:
// the start goes on with the default language and the built-in captions.
TEST_F(MenuFixture, FilesFarLargerThanMemoryGiveTheDefaults) {
  for (const char* name : {"config.ini", "languages/English.lang"}) {
    temp.Write(name, "");
    // 30LL << 30 is 32212254720 bytes; truncate extends the empty file into a sparse one that
    // reads back as zeros.
    ASSERT_EQ(truncate(temp.File(name).c_str(), 30LL << 30), 0);
  }
  ASSERT_TRUE(menu.Load());
  EXPECT_EQ(game.LanguageFile, "English.lang");
  for (std::size_t i = 0; i < kMenuCaptionKeys.size(); ++i) {
    EXPECT_EQ(menu.Caption(kMenuCaptionKeys[i]), kMenuBuiltInCaptions[i]);
  }
}

TEST_F(MenuFixture, ASecondCopyOnlyWarns) {
  platform.anotherCopy = true;
  // Load returns false and stops before creating any folder, asking for music or showing the
  // notice.
  EXPECT_FALSE(menu.Load());
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "Velm is already running");
  EXPECT_EQ(platform.messages[0].title, "Velmora");
  EXPECT_EQ(platform.messages[0].icon, MessageIcon::Warning);
  EXPECT_TRUE(platform.media.empty());
  EXPECT_FALSE(std::filesystem::exists(temp.File("languages")));
}

TEST_F(MenuFixture, ButtonsAndLinks) {
  // ClickNewGame makes two navigator calls: it hides the menu, then shows the setup.
  menu.ClickNewGame();
  menu.ClickOptions();
  menu.ClickCredits();
  menu.ClickCreator();
  EXPECT_EQ(navigator.calls, (std::vector<std::string>{"HideMenu", "ShowSetup", "RunOptions",
                                                       "RunCredits", "RunCreator"}));
  // Index 0 opens nothing; index 1 opens the donation link.
  menu.ClickLabel2(0);
  EXPECT_TRUE(platform.openedLinks.empty());
  menu.ClickLabel2(1);
  menu.ClickAd();
  EXPECT_EQ(platform.openedLinks,
            (std::vector<std::string>{std::string(kOutsideLinks.DonationLink),
                                      std::string(kOutsideLinks.MenuAdLink)}));
  // Quit clears GameInProgress before asking the navigator to quit, and shows no confirmation.
  game.GameInProgress = 1;
  menu.ClickQuit();
  EXPECT_EQ(game.GameInProgress, 0);
  EXPECT_EQ(navigator.calls.back(), "QuitProgram");
  EXPECT_TRUE(platform.messages.empty());  // quitting asks nothing
  // Load never ran in this test, and LoadGameEnabled reports false.
  EXPECT_FALSE(menu.LoadGameEnabled());
}

TEST(Links, OnlyWebAddressesAreOpened) {
  for (const char* good : {"https://en.wikipedia.org/wiki/Chad", "http://example.org/a?b=c"}) {
    EXPECT_TRUE(IsWebAddress(good)) << good;
  }
  // Rejected: empty text, text with no scheme, the file, javascript, ftp and mailto schemes, a
  // scheme with no host, an empty host before a path, and a space in the host.
  for (const char* bad :
       {"", "None", "file:///etc/passwd", "/usr/bin/xterm", "javascript:alert(1)", "https://",
        "https:///x", "ftp://x.org", "https://a b.org", "mailto:a@b"}) {
    EXPECT_FALSE(IsWebAddress(bad)) << bad;
  }
  FakePlatform platform;
  // OpenLinkIfWebAddress returns false for a rejected address and hands nothing to the platform.
  EXPECT_FALSE(OpenLinkIfWebAddress(platform, "file:///etc/passwd"));
  EXPECT_TRUE(platform.openedLinks.empty());
  // Every built-in outside link must pass the same filter.
  for (auto link : {kOutsideLinks.ForumLink, kOutsideLinks.DonationLink, kOutsideLinks.MenuAdLink,
                    kOutsideLinks.CreditsAdLink}) {
    EXPECT_TRUE(IsWebAddress(link)) << link;
  }
}

}  // namespace
}  // namespace velmora
