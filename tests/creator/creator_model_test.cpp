/*
 * Exercises CreatorModel on a CreatorFixture that supplies the model, a temporary folder, its data
 * folder, a fake platform and helpers such as ChooseBoth, Picture and KeyLines. The fake platform
 * records dialogs and messages and hands out queued file choices. Each test sets model fields the
 * way the window would, calls its Click methods, and then checks the realmling key file, the
 * copied pictures and the recorded messages. Generate is checked for key order, the "None" link
 * default, picture copying, refused names, failures and redraw order. Picture choice, squads,
 * location picking, the language command and quitting are checked on their own, and the last test
 * builds its own model over a platform that refuses every picture.
 */
#include "creator/creator_model.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "common/key_file.h"
#include "creator/location_model.h"
#include "creator/realmling_writer.h"
#include "creator_fixture.h"

namespace velmora {
namespace {

using testing::CreatorFixture;

// Mixes gtest with the fixture so TEST_F bodies reach model, folder, data and platform directly,
// and adds two helpers for file existence and the last shown message.
class CreatorModelTest : public ::testing::Test, public CreatorFixture {
 protected:
  bool Exists(const std::string& relative) const {
    // The relative path is resolved through folder.File, so "realmlings/X.dat" names a file in the
    // realmlings folder of the test's data folder.
    return std::filesystem::exists(folder.File(relative));
  }
  // Call this only once at least one message has been shown: back() on an empty vector is
  // undefined.
  const testing::ShownMessage& LastMessage() const { return platform.messages.back(); }
  // Generate for `name` with both pictures chosen, the messages of earlier rounds forgotten.
  void GenerateNamed(const std::string& name) {
    // Clearing first lets each loop round expect exactly one message of its own.
    platform.messages.clear();
    model.name = name;
    ChooseBoth();
    model.ClickGenerate();
  }
};

// These are the values a freshly loaded model holds. State residence starts on index 1 while the
// other lists start on 0, and the language tool is both unchecked and disabled.
TEST_F(CreatorModelTest, LoadSetsTheFirstChoices) {
  EXPECT_EQ(model.name, "Name");
  EXPECT_EQ(model.mapSelected, kAfrica);
  EXPECT_EQ(model.politicalSystemSelected, 0);
  EXPECT_EQ(model.religionSelected, 0);
  EXPECT_EQ(model.tradeBlocSelected, 0);
  EXPECT_EQ(model.stateResidenceSelected, 1);
  for (const std::string& resource : model.resources) EXPECT_EQ(resource, "0");
  EXPECT_EQ(model.farms, "0");
  EXPECT_EQ(model.locationX, "0");
  EXPECT_EQ(model.facebookLink, "");
  EXPECT_EQ(model.MilitaryCaption(), "Initial military strength (0)");
  EXPECT_TRUE(model.realmlingPanelShown);
  EXPECT_FALSE(model.languagePanelShown);
  EXPECT_TRUE(model.realmlingCreatorChecked);
  EXPECT_FALSE(model.languageCreatorEnabled);
  EXPECT_FALSE(model.languageCreatorChecked);
}

// The expected list pins all 25 keys and their order. kEurope is written as Map_ID 4, Military is
// the number of squads (two ClickAddSquad calls give "2"), and the picture names are the realmling
// name with fixed suffixes.
TEST_F(CreatorModelTest, GenerateWritesTheKeysInOrderThenThePictures) {
  model.name = "Atlantis";
  model.mapSelected = kEurope;
  model.tradeBlocSelected = 13;       // European Union
  model.politicalSystemSelected = 3;  // Republic
  model.religionSelected = 6;         // Atheist
  model.stateResidenceSelected = 0;   // No
  // Index i gets 10 * (i + 1), so the resources run 10, 20, … 100 in the order the keys list them,
  // from Money to Happiness.
  for (std::size_t i = 0; i < model.resources.size(); ++i) {
    model.resources[i] = std::to_string(10 * (i + 1));
  }
  model.farms = "3";
  model.hospitals = "abc";  // written as typed
  model.locationX = "4500";
  model.locationY = "3300";
  model.ClickAddSquad();
  model.ClickAddSquad();
  ChooseBoth();

  model.ClickGenerate();

  using Lines = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(KeyLines("Atlantis"), (Lines{{"Name", "Atlantis"},
                                         {"Map_ID", "4"},
                                         {"Map_Text", "Europe"},
                                         {"Money", "10"},
                                         {"Materials", "20"},
                                         {"Food", "30"},
                                         {"Population", "40"},
                                         {"Technology", "50"},
                                         {"Industry", "60"},
                                         {"Culture", "70"},
                                         {"Health", "80"},
                                         {"Ecology", "90"},
                                         {"Happiness", "100"},
                                         {"Farms", "3"},
                                         {"Hospitals", "abc"},
                                         {"State_Residence", "0"},
                                         {"Location_X", "4500"},
                                         {"Location_Y", "3300"},
                                         {"Military", "2"},
                                         {"Political_System_ID", "3"},
                                         {"Religion_ID", "6"},
                                         {"Economic_Block_ID", "13"},
                                         {"Facebook_Page", "None"},
                                         {"Image_Transparent", "Atlantis_transparent.gif"},
                                         {"Image_White", "Atlantis_white.jpg"}}));
  // The empty link is replaced by "None" in the model as well as in the file.
  EXPECT_EQ(model.facebookLink, "None");
  // The pictures are copied byte for byte from the chosen files.
  EXPECT_EQ(folder.Read("realmlings/Atlantis_transparent.gif"), testing::TinyGif(33, 33));
  EXPECT_EQ(folder.Read("realmlings/Atlantis_white.jpg"), testing::TinyJpeg());
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(LastMessage().text, "Atlantis was succesfully generated in the Realmlings folder.");
  EXPECT_EQ(LastMessage().title, "Velmora");
  EXPECT_EQ(LastMessage().icon, MessageIcon::Information);
}

// The window is redrawn with "None" in the link box before the first file is written, and so
// before the message of success or failure stands over it; a typed link is redrawn as it is.
TEST_F(CreatorModelTest, GenerateRedrawsTheLinkBeforeItWritesOrTells) {
  // Each case pairs a typed link with whether pictures are chosen, so the order is checked on the
  // success path and on the path where the copy fails.
  struct Case {
    std::string typed;
    bool pictures;
  };
  for (const Case& c : {Case{"", true}, Case{"", false}, Case{"fb.com/me", true}}) {
    platform.messages.clear();
    model.name = "Order";
    model.facebookLink = c.typed;
    if (c.pictures) ChooseBoth();
    std::vector<std::string> seen;
    // At each redraw the hook records the link, whether the key file exists yet, and how many
    // messages have been shown. A single entry with no "+file" and 0 messages proves exactly one
    // redraw, made before any write or message.
    model.redraw = [&] {
      seen.push_back(model.facebookLink + (Exists("realmlings/Order.dat") ? " +file" : "") +
                     " messages " + std::to_string(platform.messages.size()));
    };
    model.ClickGenerate();
    const std::string link = c.typed.empty() ? "None" : c.typed;
    EXPECT_EQ(seen, std::vector<std::string>{link + " messages 0"}) << c.typed << c.pictures;
    EXPECT_EQ(platform.messages.size(), 1u);
    // Removing the key file lets the next case's redraw find none.
    std::filesystem::remove(folder.File("realmlings/Order.dat"));
  }
}

// The link is neither filtered nor rewritten on its way into the key file.
TEST_F(CreatorModelTest, LinkIsStoredAsTyped) {
  model.name = "Linked";
  model.facebookLink = "javascript:alert(1)";  // opening it is checked where it is opened
  ChooseBoth();
  model.ClickGenerate();
  EXPECT_EQ(Leer_Ini(folder.File("realmlings/Linked.dat"), "Facebook_Page", ""),
            "javascript:alert(1)");
}

// Without chosen pictures the key file is still written and names its pictures, but no picture is
// copied, and the critical message names the transparent one.
TEST_F(CreatorModelTest, GenerateWithoutPicturesKeepsTheKeysAndReportsTheCopy) {
  model.name = "Bare";
  model.ClickGenerate();
  EXPECT_EQ(Leer_Ini(folder.File("realmlings/Bare.dat"), "Image_White", ""), "Bare_white.jpg");
  EXPECT_FALSE(Exists("realmlings/Bare_transparent.gif"));
  EXPECT_FALSE(Exists("realmlings/Bare_white.jpg"));
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(LastMessage().icon, MessageIcon::Critical);
  EXPECT_EQ(LastMessage().title, "Velmora");
  EXPECT_NE(LastMessage().text.find("transparent background"), std::string::npos);
}

// Pictures are copied transparent first, then white; a missing white picture leaves the
// transparent copy in place.
TEST_F(CreatorModelTest, MissingWhitePictureStopsAfterTheFirstCopy) {
  model.name = "Half";
  platform.chosenFiles.push_back(Picture("marker.gif"));
  model.ClickTransparentImage();
  model.ClickGenerate();
  EXPECT_TRUE(Exists("realmlings/Half_transparent.gif"));
  EXPECT_FALSE(Exists("realmlings/Half_white.jpg"));
  EXPECT_EQ(LastMessage().icon, MessageIcon::Critical);
  EXPECT_NE(LastMessage().text.find("white background"), std::string::npos);
}

// A picture deleted between choosing and Generate is reported with its full path.
TEST_F(CreatorModelTest, ChosenFileThatHasGoneIsReported) {
  model.name = "Gone";
  ChooseBoth();
  std::filesystem::remove(Picture("portrait.jpg"));
  model.ClickGenerate();
  EXPECT_EQ(LastMessage().icon, MessageIcon::Critical);
  EXPECT_NE(LastMessage().text.find(Picture("portrait.jpg")), std::string::npos);
}

// A name is the stem of three file names and must come back from the key file unchanged; one
// that cannot writes nothing at all.
TEST_F(CreatorModelTest, NameThatCannotNameFilesWritesNothing) {
  // Each name is refused before anything is written: path separators, a tab, leading or trailing
  // spaces, quotes, letters outside the Western set, and 240 letters.
  const std::string names[] = {"../escape",
                               "a/b",
                               "back\\slash",
                               "tab\there",
                               std::string(240, 'n'),  // its picture names grow too long
                               " lead",
                               "trail ",
                               "'quoted'",
                               "\"quoted\"",
                               "\xD0\xA0\xD0\xBE\xD1\x81"};  // Cyrillic
  for (const std::string& name : names) {
    GenerateNamed(name);
    ASSERT_EQ(platform.messages.size(), 1u) << name;
    EXPECT_EQ(LastMessage().icon, MessageIcon::Critical) << name;
    EXPECT_EQ(LastMessage().title, "Velmora");
    EXPECT_NE(LastMessage().text.find("was not generated"), std::string::npos) << name;
  }
  // After every round, nothing landed in the realmlings folder or in the folder above it, so
  // "../escape" wrote nowhere either.
  EXPECT_EQ(ListFiles(data.Realmlings(), ".dat").size(), 0u);
  EXPECT_EQ(ListFiles(data.Realmlings(), ".gif").size(), 0u);
  EXPECT_EQ(ListFiles(data.Realmlings(), ".jpg").size(), 0u);
  EXPECT_EQ(ListFiles(folder.Path(), ".dat").size(), 0u);
}

// Dots, colons, question marks, pipes, asterisks, accented Latin letters, "." and ".." are all
// accepted and read back unchanged. The adjacent literals join into one name; splitting them keeps
// the hex escape from swallowing the following "a", which is a hex digit.
TEST_F(CreatorModelTest, WesternLettersAndTheDesignNameAreWritten) {
  for (const char* name : {"Name", "Utopia Inc.", "Atlantis...", "v1..2", "x:y", "what?", "a|b",
                           "star*", ".hidden", ".", "..",
                           "Espa\xC3\xB1"
                           "a Nueva",
                           "C\xC3\xB4te d'Or", "R-2 (new)"}) {
    GenerateNamed(name);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(LastMessage().icon, MessageIcon::Information) << name;
    EXPECT_EQ(Leer_Ini(folder.File("realmlings/" + std::string(name) + ".dat"), "Name", ""), name);
  }
}

// A BMP chosen as the white picture is copied unchanged under the .jpg name, with no conversion.
TEST_F(CreatorModelTest, BmpChosenOnWhiteIsCopiedWithItsBytes) {
  model.name = "Bitmap";
  ChooseBoth("marker.gif", "portrait.bmp");
  model.ClickGenerate();
  EXPECT_EQ(folder.Read("realmlings/Bitmap_white.jpg"), testing::TinyBmp(4, 3));
}

// Each dialog records its own title, its filter and the folder it opens in; both open in
// folder.Path().
TEST_F(CreatorModelTest, DialogsAskWithTheirOwnTitleAndFilterInTheProgramFolder) {
  model.ClickTransparentImage();
  model.ClickWhiteImage();
  ASSERT_EQ(platform.dialogs.size(), 2u);
  EXPECT_EQ(platform.dialogs[0].title, "Choose a realmling image with transparent background");
  EXPECT_EQ(platform.dialogs[0].filter, "GIF image files (*.gif)|*.gif");
  EXPECT_EQ(platform.dialogs[1].title, "Choose a realmling image with white background");
  EXPECT_EQ(platform.dialogs[1].filter,
            "All image files (*.jpeg,*.jpg,*.bmp,*.gif)|*.jpeg;*.jpg;*.bmp;*.gif");
  EXPECT_EQ(platform.dialogs[0].folder, folder.Path());
  EXPECT_EQ(platform.dialogs[1].folder, folder.Path());
}

// platform.chosenFiles is consumed in push order, one entry per dialog, and nullopt stands for
// Cancel. A cancel or a refused text file leaves the earlier choice; only the refusal shows a
// critical message naming the file.
TEST_F(CreatorModelTest, CancelledOrRefusedChoiceLeavesThePictureAsItWas) {
  platform.chosenFiles.push_back(Picture("marker.gif"));
  model.ClickTransparentImage();
  platform.chosenFiles.push_back(std::nullopt);  // cancelled
  model.ClickWhiteImage();
  EXPECT_EQ(model.transparentFile, Picture("marker.gif"));
  EXPECT_EQ(model.whiteFile, "");
  EXPECT_TRUE(platform.messages.empty());

  platform.chosenFiles.push_back(Picture("notes.txt"));
  model.ClickTransparentImage();
  EXPECT_EQ(model.transparentFile, Picture("marker.gif"));
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(LastMessage().icon, MessageIcon::Critical);
  EXPECT_NE(LastMessage().text.find("notes.txt"), std::string::npos);
}

// Deleting with no selection does nothing. A delete removes the selected squad and resets
// squadSelected to -1.
TEST_F(CreatorModelTest, SquadsCountInTheCaption) {
  for (int i = 0; i < 3; ++i) model.ClickAddSquad();
  EXPECT_EQ(model.squads, (std::vector<std::string>(3, "Military Squad")));
  EXPECT_EQ(model.MilitaryCaption(), "Initial military strength (3)");
  model.ClickDeleteSquad();  // nothing selected yet
  EXPECT_EQ(model.MilitaryCaption(), "Initial military strength (3)");
  model.squadSelected = 1;
  model.ClickDeleteSquad();
  EXPECT_EQ(model.MilitaryCaption(), "Initial military strength (2)");
  EXPECT_EQ(model.squadSelected, -1);
}

// A second Generate under the same name rewrites the keys in place (still 25 lines), replaces the
// white picture with the BMP bytes, and leaves a single .jpg.
TEST_F(CreatorModelTest, SameNameTwiceKeepsOneFileWithTheLaterValues) {
  model.name = "Twice";
  ChooseBoth();
  model.resources[kMoney] = "100";
  model.ClickGenerate();
  model.resources[kMoney] = "900";
  ChooseBoth("marker.gif", "portrait.bmp");
  model.ClickGenerate();
  EXPECT_EQ(KeyLines("Twice").size(), 25u);
  EXPECT_EQ(Leer_Ini(folder.File("realmlings/Twice.dat"), "Money", ""), "900");
  EXPECT_EQ(folder.Read("realmlings/Twice_white.jpg"), testing::TinyBmp(4, 3));
  EXPECT_EQ(ListFiles(data.Realmlings(), ".jpg").size(), 1u);
  EXPECT_EQ(platform.messages.back().icon, MessageIcon::Information);
}

// A key file the listing shows under the realmling's name with its extension in capitals is the
// one Generate updates: a twin in small letters would be skipped as a realmling already taken.
TEST_F(CreatorModelTest, GenerateUpdatesTheKeyFileTheListingShows) {
  // The key file already exists with an upper-case extension; Generate must update it and write no
  // lower-case twin.
  folder.Write("realmlings/Upper.DAT", "[Velm]\nName=Upper\nMoney=100\n");
  model.name = "Upper";
  model.resources[kMoney] = "900";
  ChooseBoth();
  model.ClickGenerate();
  EXPECT_EQ(ListFiles(data.Realmlings(), ".dat"), std::vector<std::string>{"Upper.DAT"});
  EXPECT_EQ(Leer_Ini(folder.File("realmlings/Upper.DAT"), "Money", ""), "900");
  EXPECT_EQ(LastMessage().icon, MessageIcon::Information);
}

// Pictures picked from the realmlings folder itself, under the names they are copied to.
TEST_F(CreatorModelTest, PicturesAlreadyInPlaceOrCrossedKeepTheirBytes) {
  // The chosen pictures already sit at their destination names, so each copy goes onto itself and
  // must keep its bytes.
  folder.Write("realmlings/Home_transparent.gif", testing::TinyGif(33, 33));
  folder.Write("realmlings/Home_white.jpg", testing::TinyJpeg());
  model.name = "Home";
  platform.chosenFiles.push_back(folder.File("realmlings/Home_transparent.gif"));
  model.ClickTransparentImage();
  platform.chosenFiles.push_back(folder.File("realmlings/Home_white.jpg"));
  model.ClickWhiteImage();
  model.ClickGenerate();
  EXPECT_EQ(platform.messages.back().icon, MessageIcon::Information);
  EXPECT_EQ(folder.Read("realmlings/Home_transparent.gif"), testing::TinyGif(33, 33));
  EXPECT_EQ(folder.Read("realmlings/Home_white.jpg"), testing::TinyJpeg());

  // The two swapped: each file ends where it was meant to go, neither is lost on the way.
  platform.chosenFiles.push_back(folder.File("realmlings/Home_white.jpg"));
  model.ClickTransparentImage();
  platform.chosenFiles.push_back(folder.File("realmlings/Home_transparent.gif"));
  model.ClickWhiteImage();
  model.ClickGenerate();
  EXPECT_EQ(platform.messages.back().icon, MessageIcon::Information);
  EXPECT_EQ(folder.Read("realmlings/Home_transparent.gif"), testing::TinyJpeg());
  EXPECT_EQ(folder.Read("realmlings/Home_white.jpg"), testing::TinyGif(33, 33));
  // After the swap, each picture holds the other's bytes, and no ".staging" file is left in the
  // folder.
  EXPECT_FALSE(Exists("realmlings/Home_white.jpg.staging"));
}

// With the realmlings folder removed, Generate shows a critical message and writes no key file.
TEST_F(CreatorModelTest, MissingRealmlingsFolderIsReported) {
  std::filesystem::remove_all(data.Realmlings());
  model.name = "Nowhere";
  ChooseBoth();
  model.ClickGenerate();
  EXPECT_EQ(LastMessage().icon, MessageIcon::Critical);
  EXPECT_FALSE(Exists("realmlings/Nowhere.dat"));
}

// Where N.dat cannot be written (a named pipe, a folder, a link that loops), Generate says so,
// copies no picture and never shows its success message.
TEST_F(CreatorModelTest, KeyFileThatCannotBeWrittenIsReported) {
  // A FIFO, a directory and a symlink pointing to itself each occupy a key file path; mkfifo
  // returns 0 on success.
  ASSERT_EQ(mkfifo(folder.File("realmlings/Piped.dat").c_str(), 0600), 0);
  std::filesystem::create_directory(folder.File("realmlings/Foldered.dat"));
  std::filesystem::create_symlink("Looped.dat", folder.File("realmlings/Looped.dat"));
  for (const char* name : {"Piped", "Foldered", "Looped"}) {
    GenerateNamed(name);
    ASSERT_EQ(platform.messages.size(), 1u) << name;
    EXPECT_EQ(LastMessage().icon, MessageIcon::Critical) << name;
    // rfind with start position 0 finds the prefix only at the very start, so a result of 0 means
    // the text begins with it.
    EXPECT_EQ(LastMessage().text.rfind("The realmling was not generated. Could not write " +
                                           folder.File("realmlings/" + std::string(name)) + ".dat",
                                       0),
              0u)
        << LastMessage().text;
    // No white picture means copying never began after the failed key write.
    EXPECT_FALSE(Exists("realmlings/" + std::string(name) + "_white.jpg")) << name;
  }
}

// The 25 keys are written in one write: the file holds what 25 single writes would leave, also
// over an older file of the same name with keys of its own.
TEST_F(CreatorModelTest, GenerateWritesTheBytesOfItsKeysOneByOne) {
  // The older file holds a comment line, a key Generate does not write (Own) and a second section
  // with its own Name, all of which must survive exactly as single Grabar_Ini calls would leave
  // them.
  const std::string older = "; kept\n[Velm]\nMoney=1\nOwn=x\n[Other]\nName=y\n";
  for (const std::string& start : {std::string(), older}) {
    // Both files are written and then deleted when start is empty, so the first round begins with
    // no key file at all.
    folder.Write("realmlings/Twice.dat", start);
    folder.Write("expected.dat", start);
    if (start.empty()) std::filesystem::remove(folder.File("realmlings/Twice.dat"));
    if (start.empty()) std::filesystem::remove(folder.File("expected.dat"));
    model.name = "Twice";
    model.resources[0] = "900";
    ChooseBoth();
    model.ClickGenerate();
    EXPECT_EQ(LastMessage().icon, MessageIcon::Information);
    // The record mirrors the model; mapText is "Africa" because mapSelected keeps its loaded
    // value. Fields not set here keep the record's defaults, and the files match only if those
    // equal the model's loaded choices.
    RealmlingRecord record;
    record.name = "Twice";
    record.mapText = "Africa";
    record.resources = model.resources;
    record.farms = model.farms;
    record.hospitals = model.hospitals;
    record.locationX = model.locationX;
    record.locationY = model.locationY;
    record.facebookPage = "None";
    // Writing the keys one at a time with Grabar_Ini builds the reference file that Generate's
    // single write must equal.
    for (const auto& [key, value] : RealmlingKeyValues(record)) {
      ASSERT_TRUE(Grabar_Ini(folder.File("expected.dat"), key, value).Ok());
    }
    EXPECT_EQ(folder.Read("realmlings/Twice.dat"), folder.Read("expected.dat"));
  }
}

// runLocationPicker stands in for showing the picker and drives the LocationModel it receives.
// Confirming copies the clicked position as whole numbers (4500.0f gives "4500"), and going back
// keeps the old position.
TEST_F(CreatorModelTest, SetLocationTakesThePickedPositionOnlyWhenConfirmed) {
  model.mapSelected = kAsia;
  int shownMap = -1;
  model.runLocationPicker = [&shownMap](LocationModel& picker) {
    shownMap = picker.mapIndex;
    picker.MovePointer(4500.0f, 3300.0f);
    picker.ClickMap();
    picker.ClickSetLocation();
  };
  model.ClickSetLocation();
  EXPECT_EQ(shownMap, kAsia);
  EXPECT_EQ(model.locationX, "4500");
  EXPECT_EQ(model.locationY, "3300");

  model.runLocationPicker = [](LocationModel& picker) {
    picker.MovePointer(15.0f, 30.0f);
    picker.ClickMap();
    picker.ClickBack();
  };
  model.ClickSetLocation();
  EXPECT_EQ(model.locationX, "4500");
  EXPECT_EQ(model.locationY, "3300");

  // Another region keeps the position: it applies to the new region's map.
  model.mapSelected = kOceania;
  EXPECT_EQ(model.locationX, "4500");
}

// The language command is disabled, so clicking it changes no panel or check, and Generate still
// writes a realmling, with no .lang file.
TEST_F(CreatorModelTest, LanguageCommandStaysDisabledAndGenerateWritesARealmling) {
  model.ClickLanguageCreator();
  EXPECT_FALSE(model.languagePanelShown);
  EXPECT_TRUE(model.realmlingPanelShown);
  EXPECT_TRUE(model.realmlingCreatorChecked);
  model.name = "Still";
  ChooseBoth();
  model.ClickGenerate();
  EXPECT_EQ(LastMessage().text, "Still was succesfully generated in the Realmlings folder.");
  EXPECT_TRUE(ListFiles(data.Languages(), ".lang").empty());
}

// Quit sets closed without showing a message or writing a file.
TEST_F(CreatorModelTest, QuitClosesWithoutWriting) {
  model.name = "Left";
  model.ClickQuit();
  EXPECT_TRUE(model.closed);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_FALSE(Exists("realmlings/Left.dat"));
}

// A picture the platform refuses is refused with the platform's reason, in the player's words.
TEST(CreatorPictureReasons, ARefusedPictureSaysWhy) {
  // Refusing answers every request with the same size and a null picture, so each case ends in the
  // refusal message.
  struct Refusing : testing::FakePlatform {
    PictureSize answer;
    std::vector<PictureLook> LookAtPictures(const std::vector<PictureRequest>& requests) override {
      return std::vector<PictureLook>(requests.size(), PictureLook{answer, nullptr});
    }
  };
  struct Case {
    PictureSize size;
    std::string reason;
  };
  // Each fault maps to one sentence. A None fault with zero size is worded like NotAPicture, and
  // SideTooLong quotes both sides along with the 16384 limit.
  const Case cases[] = {
      {{0, 0, PictureFault::NotAPicture}, "it is no GIF, JPEG or BMP image."},
      {{0, 0, PictureFault::None}, "it is no GIF, JPEG or BMP image."},
      {{18220, 20, PictureFault::SideTooLong},
       "it is 18220 by 20 pixels, and no side of a picture may be longer than 16384 pixels."},
      {{16000, 16000, PictureFault::TooMuchMemory},
       "its 16000 by 16000 pixels would take more than 256 MB of memory."},
      {{0, 0, PictureFault::FileTooLarge}, "the file is larger than 256 MB."},
      {{0, 0, PictureFault::NoFile}, "it is no file that can be read."},
      {{0, 0, PictureFault::Damaged}, "it is damaged or cut short: its pixels do not decode."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    // Each case gets a fresh folder, platform and model, so messages[0] belongs to that case
    // alone.
    testing::TempFolder folder;
    DataFolder data(folder.Path());
    Refusing platform;
    platform.answer = c.size;
    CreatorModel model(data, platform);
    model.Load();
    platform.chosenFiles.push_back("/pictures/chosen.gif");
    model.ClickWhiteImage();
    EXPECT_EQ(model.whiteFile, "");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              "/pictures/chosen.gif cannot be loaded as a picture: " + c.reason);
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Critical);
  }
}

}  // namespace
}  // namespace velmora
