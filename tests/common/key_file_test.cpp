#include "common/key_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "support/as_player.h"
#include "support/key_values.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

using testing::TempFolder;

TEST(KeyFile, ReadsFollowTheFormatRules) {
  TempFolder folder;
  folder.Write("a.ini",
               "; hand-written note\r\n"
               "[other]\r\n"
               "Player=Wrong\r\n"
               "[velm]\r\n"
               "player =  Ana Maria  \r\n"
               "Quoted=\"  spaced  \"\r\n"
               "Single='x'\r\n"
               "Empty=\r\n"
               "Equals=a=b\r\n"
               "Long=" +
                   std::string(300, 'x') +
                   "\r\n"
                   "QuotedLong=  \"" +
                   std::string(300, 'q') + "\"  \r\n");
  struct Case {
    const char* key;
    std::string fallback;
    std::string expected;
  } cases[] = {
      {"Player", "P", "Ana Maria"},               // names ignore case, blanks stripped
      {"PLAYER", "P", "Ana Maria"},               //
      {"Quoted", "", "  spaced  "},               // quotation marks removed, inner blanks kept
      {"Single", "", "x"},                        //
      {"Empty", "default", ""},                   // present and empty is not missing
      {"Equals", "", "a=b"},                      // value after the first equals sign
      {"Long", "", std::string(255, 'x')},        // cut to 255 characters
      {"QuotedLong", "", std::string(255, 'q')},  // the marks go first, then the cut
      {"Missing", "fallback", "fallback"},        //
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Leer_Ini(folder.File("a.ini"), c.key, c.fallback), c.expected) << c.key;
  }
}

TEST(KeyFile, DefaultsAreTurnedIntoText) {
  TempFolder folder;
  EXPECT_EQ(Leer_Ini(folder.File("none.ini"), "Map", 6), "6");
  EXPECT_EQ(Leer_Ini(folder.File("none.ini"), "Checked", false), "False");
  EXPECT_EQ(Leer_Ini(folder.File("none.ini"), "Checked", true), "True");
  EXPECT_EQ(Leer_Ini(folder.Path() + "/no/such/folder/x.ini", "Player", "Player1"), "Player1");
}

TEST(KeyFile, WritesCreateReplaceInPlaceAndKeepOrder) {
  TempFolder folder;
  std::string file = folder.File("p.prfl");
  Grabar_Ini(file, "Map", 4);
  EXPECT_EQ(folder.Read("p.prfl"), "[Velm]\r\nMap=4\r\n");
  Grabar_Ini(file, "Difficulty", 1);
  Grabar_Ini(file, "Map", "6");
  Grabar_Ini(file, "Checked", true);
  EXPECT_EQ(folder.Read("p.prfl"), "[Velm]\r\nMap=6\r\nDifficulty=1\r\nChecked=True\r\n");
  EXPECT_EQ(Leer_Ini(file, "checked", false), "True");
}

TEST(KeyFile, WritesLeaveOtherSectionsAndLineEndsAlone) {
  TempFolder folder;
  folder.Write("c.ini", "[Other]\r\nA=1\r\n\r\n[VELM]\r\nPlayer=X\r\n\r\n[Tail]\r\nB=2\r\n");
  Grabar_Ini(folder.File("c.ini"), "Language", "Deutsch.lang");
  Grabar_Ini(folder.File("c.ini"), "player", "Y");
  EXPECT_EQ(
      folder.Read("c.ini"),
      "[Other]\r\nA=1\r\n\r\n[VELM]\r\nplayer=Y\r\nLanguage=Deutsch.lang\r\n\r\n[Tail]\r\nB=2\r\n");

  folder.Write("d.ini", "[Other]\nA=1\n");
  Grabar_Ini(folder.File("d.ini"), "Player", "Z");
  EXPECT_EQ(folder.Read("d.ini"), "[Other]\nA=1\n[Velm]\r\nPlayer=Z\r\n");
}

TEST(KeyFile, LongValuesAreStoredWholeAndLineBreaksCannotSplitALine) {
  TempFolder folder;
  std::string file = folder.File("x.ini");
  Grabar_Ini(file, "Long", std::string(300, 'y'));
  EXPECT_NE(folder.Read("x.ini").find(std::string(300, 'y')), std::string::npos);
  EXPECT_EQ(Leer_Ini(file, "Long", "").size(), 255u);
  Grabar_Ini(file, "Name", "two\nlines\r\n[Velm]");
  Grabar_Ini(file, "After", "1");
  EXPECT_EQ(Leer_Ini(file, "Name", ""), "two lines  [Velm]");
  EXPECT_EQ(Leer_Ini(file, "After", ""), "1");
}

TEST(KeyFile, TextIsWindows1252OnDisk) {
  TempFolder folder;
  std::string file = folder.File("l.lang");
  Grabar_Ini(file, "VelmCreator_btn", "Velm Creator \xC2\xA9");      // ©
  Grabar_Ini(file, "Name", "S\xC3\xA3o \xE2\x82\xAC \xE4\xB8\xAD");  // São € 中
  std::string disk = folder.Read("l.lang");
  EXPECT_NE(disk.find("Velm Creator \xA9"), std::string::npos);
  EXPECT_NE(disk.find("S\xE3o \x80 ?"), std::string::npos);
  EXPECT_EQ(Leer_Ini(file, "VelmCreator_btn", ""), "Velm Creator \xC2\xA9");
  EXPECT_EQ(Leer_Ini(file, "Name", ""), "S\xC3\xA3o \xE2\x82\xAC ?");
}

TEST(KeyFile, FailedWritesLeaveTheFileAsItWas) {
  TempFolder folder;
  Grabar_Ini(folder.Path() + "/missing/x.ini", "A", "1");
  EXPECT_FALSE(std::filesystem::exists(folder.Path() + "/missing"));

  // Files the writer may not change, in a folder where it could make and rename a new file: the
  // player's own file made read-only, another user's file, and a read-only file written by the
  // administrator, whom the system would let write it. The player is "nobody" when the tests run
  // as root; an ordinary user's tests cannot make another user's file, and use a read-only one.
  testing::OpenToAnyone(folder.Path(), true);
  const bool nobody = testing::ChecksRunAsNobody();
  struct Case {
    const char* file;
    bool playersOwn;
    mode_t mode;
    bool asPlayer;
  } cases[] = {
      {"own.ini", true, 0444, true},
      {"others.ini", false, nobody ? 0644u : 0444u, true},
      {"mine.ini", false, 0444, false},
      {"mine400.ini", false, 0400, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string path = folder.File(c.file);
    folder.Write(c.file, "[Velm]\nA=1\n");
    testing::OpenToAnyone(path, c.playersOwn);
    ASSERT_EQ(chmod(path.c_str(), c.mode), 0);
    auto write = [&]() -> std::string {
      const WriteOutcome one = Grabar_Ini(path, "A", "2");
      const KeyValue keys[] = {{"B", "3"}, {"A", "4"}};
      const WriteOutcome two = WriteKeys(path, keys);
      if (one.failure != "Could not write " + path + ": Permission denied.") {
        return "one key: " + one.failure;
      }
      return two.Ok() ? "two keys were written" : "";
    };
    EXPECT_EQ(c.asPlayer ? testing::RunAsPlayer(write) : write(), "");
    EXPECT_EQ(folder.Read(c.file), "[Velm]\nA=1\n");
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, c.mode);
  }
  // No temporary file is left behind by any write.
  Grabar_Ini(folder.File("ok.ini"), "A", "1");
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos);
  }
}

// A file with section Velm twice is read and written in its first one, as the profile calls of
// the system key files come from do: a key written is the key read back.
TEST(KeyFile, OnlyTheFirstSectionVelmIsReadAndWritten) {
  const std::string twice = "[Velm]\r\nA=1\r\n[Other]\r\nC=x\r\n[velm]\r\nA=2\r\nC=3\r\n";
  struct Case {
    const char* key;
    const char* before;
    const char* after;
  } cases[] = {
      {"A", "1", "[Velm]\r\nA=5\r\n[Other]\r\nC=x\r\n[velm]\r\nA=2\r\nC=3\r\n"},
      // Only in the second section, or in another one: missing, and added to the first.
      {"C", "-", "[Velm]\r\nA=1\r\nC=5\r\n[Other]\r\nC=x\r\n[velm]\r\nA=2\r\nC=3\r\n"},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    folder.Write("twice.ini", twice);
    const std::string path = folder.File("twice.ini");
    EXPECT_EQ(Leer_Ini(path, c.key, "-"), c.before) << c.key;
    ASSERT_TRUE(Grabar_Ini(path, c.key, "5").Ok());
    EXPECT_EQ(Leer_Ini(path, c.key, "-"), "5") << c.key;
    EXPECT_EQ(folder.Read("twice.ini"), c.after) << c.key;
  }
}

TEST(KeyFile, WritesKeepPermissionBitsAndWriteThroughLinks) {
  namespace fs = std::filesystem;
  TempFolder folder;
  folder.Write("config.ini", "[Velm]\nPlayer=Ana\n");
  ASSERT_EQ(chmod(folder.File("config.ini").c_str(), 0600), 0);
  Grabar_Ini(folder.File("config.ini"), "Language", "Deutsch.lang");
  struct stat info {};
  ASSERT_EQ(stat(folder.File("config.ini").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0600u);
  ASSERT_EQ(chmod(folder.File("config.ini").c_str(), 0640), 0);
  Grabar_Ini(folder.File("config.ini"), "Player", "Bo");
  ASSERT_EQ(stat(folder.File("config.ini").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);

  // A settings file kept elsewhere and linked in: the link stays, its target gets the write.
  folder.Write("dotfiles/velmora.ini", "[Velm]\nPlayer=Ana\n");
  fs::create_directory(folder.File("game"));
  fs::create_symlink("../dotfiles/velmora.ini", folder.File("game/config.ini"));
  fs::create_symlink("config.ini", folder.File("game/again.ini"));  // a link to a link
  Grabar_Ini(folder.File("game/config.ini"), "Player", "Cy");
  Grabar_Ini(folder.File("game/again.ini"), "Language", "x.lang");
  EXPECT_TRUE(fs::is_symlink(folder.File("game/config.ini")));
  EXPECT_TRUE(fs::is_symlink(folder.File("game/again.ini")));
  EXPECT_EQ(folder.Read("dotfiles/velmora.ini"), "[Velm]\nPlayer=Cy\nLanguage=x.lang\r\n");
  EXPECT_EQ(Leer_Ini(folder.File("game/config.ini"), "Player", ""), "Cy");
}

TEST(KeyFile, OnlyRegularFilesAreReadOrWritten) {
  TempFolder folder;
  ASSERT_EQ(mkfifo(folder.File("pipe.dat").c_str(), 0600), 0);
  std::filesystem::create_directory(folder.File("folder.dat"));
  for (const char* name : {"pipe.dat", "folder.dat"}) {
    // A named pipe with no writer would block a plain open for ever.
    EXPECT_EQ(Leer_Ini(folder.File(name), "Name", "none"), "none") << name;
    Grabar_Ini(folder.File(name), "Name", "x");
  }
  EXPECT_EQ(Leer_Ini("/dev/zero", "Name", "none"), "none");
  struct stat info {};
  ASSERT_EQ(lstat(folder.File("pipe.dat").c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  EXPECT_TRUE(std::filesystem::is_directory(folder.File("folder.dat")));
}

TEST(KeyFile, LongestNamesAndEditsKeepTheRestOfTheFile) {
  TempFolder folder;
  // The temporary file of a write must fit beside a file whose name is as long as it may be.
  const std::string name = std::string(250, 'n') + ".prfl";
  Grabar_Ini(folder.File(name), "Map", 3);
  EXPECT_EQ(Leer_Ini(folder.File(name), "Map", 6), "3");
  // A last line without its line end, and lines the game does not know, stay as they were.
  folder.Write("hand.ini", "; note\n[Velm]\nA=1\n\n[Other]\nB=2");
  Grabar_Ini(folder.File("hand.ini"), "C", "3");
  EXPECT_EQ(folder.Read("hand.ini"), "; note\n[Velm]\nA=1\nC=3\r\n\n[Other]\nB=2");
  folder.Write("end.ini", "[Velm]\nA=1");
  Grabar_Ini(folder.File("end.ini"), "A", "22");
  Grabar_Ini(folder.File("end.ini"), "B", "3");
  EXPECT_EQ(folder.Read("end.ini"), "[Velm]\nA=22\r\nB=3\r\n");
}

TEST(KeyFile, ReadsOfManyKeysFromABigFileFindEveryKey) {
  TempFolder folder;
  std::string content = "[Velm]\n";
  for (int i = 0; i < 20000; ++i) content += "\r\n";
  content += "Name=Deep\r\n[Other]\nName=Wrong\n";
  folder.Write("big.dat", content);
  EXPECT_EQ(Leer_Ini(folder.File("big.dat"), "Name", ""), "Deep");
  EXPECT_EQ(Leer_Ini(folder.File("big.dat"), "Missing", "d"), "d");
}

TEST(KeyFile, LinesAreTakenApartWhateverTheyBeginWith) {
  TempFolder folder;
  folder.Write("odd.ini",
               "  [ VELM ]  \n"
               "\t money\t= 12 \n"
               ";Name=Commented\n"
               "  ;Food=Commented\n"
               "=no name\n"
               "[half=open\n"
               "name=Ana\n"
               "Name=Second\n"
               "Happiness\n"
               "\xC9"
               "cu=\xE9\n"
               "[Other]\n"
               "Ecology=Wrong\n");
  struct Case {
    const char* key;
    const char* expected;
  } cases[] = {
      {"Money", "12"},         // blanks and tabs before the name and around the equals sign
      {"MONEY", "12"},         //
      {"Name", "Ana"},         // the first line of the key counts
      {"Food", "-"},           // a note, even indented, is no key line
      {"", "no name"},         // a line with nothing before its equals sign holds the empty key
      {"[half", "open"},       // a bracket that closes no section begins a key name
      {"Happiness", "-"},      // a name without an equals sign holds nothing
      {"\u00C9cu", "\u00E9"},  // a name beyond ASCII goes through the code page
      {"\u00E9cu", "-"},       // and only ASCII letters fold their case
      {"Ecology", "-"},        // another section's keys are not Velm's
      {" Money", "-"},         // the name asked for is matched whole
      {"Money ", "-"},         //
      {"Money=", "-"},         //
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Leer_Ini(folder.File("odd.ini"), c.key, "-"), c.expected) << c.key;
  }
}

TEST(KeyFile, EachReadSeesTheFileAsItIsNow) {
  TempFolder folder;
  // A big file first, then smaller and shorter ones: nothing of an earlier read shows through.
  folder.Write("k.ini", "[Velm]\nPad=" + std::string(200000, 'p') + "\nName=Big\n");
  EXPECT_EQ(Leer_Ini(folder.File("k.ini"), "Name", ""), "Big");
  folder.Write("k.ini", "[Velm]\nName=Small\n");
  EXPECT_EQ(Leer_Ini(folder.File("k.ini"), "Name", ""), "Small");
  EXPECT_EQ(Leer_Ini(folder.File("k.ini"), "Pad", "gone"), "gone");
  folder.Write("k.ini", "[Velm]\nName=S");
  EXPECT_EQ(Leer_Ini(folder.File("k.ini"), "Name", ""), "S");
  folder.Write("k.ini", "");
  EXPECT_EQ(Leer_Ini(folder.File("k.ini"), "Name", "none"), "none");
}

}  // namespace
}  // namespace velmora
