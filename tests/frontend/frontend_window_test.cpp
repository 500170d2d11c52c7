/*
 * Tests the front-end windows (the main menu, the options window and the credits window) through
 * their Qt widgets, found by object name. Menu clicks go through MenuModel to a
 * RecordingNavigator, whose call list shows which screen each click asked for. Opened links land
 * in FakePlatform's openedLinks, and stored choices go to config.ini, read back with Leer_Ini.
 * Several tests check keyboard use: Enter, keypad Enter and Space press only the focused button,
 * and Escape or Enter elsewhere press nothing. Windows are shown and awaited as active or exposed
 * before keys are sent.
 */
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "common/key_file.h"
#include "frontend/credits_window.h"
#include "frontend/menu_window.h"
#include "frontend/options_window.h"
#include "support/fake_platform.h"
#include "support/find_control.h"
#include "support/recording_navigator.h"
#include "support/temp_folder.h"
#include "ui/widgets.h"

namespace velmora {
namespace {

using testing::FakePlatform;
using testing::Find;
using testing::RecordingNavigator;
using testing::TempFolder;

// The menu's model on a fresh program folder with a scripted platform and navigator; each test
// writes what its folder holds before the model's Load.
class MenuWindowTest : public ::testing::Test {
 protected:
  TempFolder temp;
  // A data folder over the temporary path, the same one each test writes into before Load.
  DataFolder folder{temp.Path()};
  GameWide game;
  FakePlatform platform;
  RecordingNavigator navigator;
  // Wired to the fixture's fakes, so each click is recorded rather than carried out.
  MenuModel model{game, folder, platform, navigator};
};

TEST_F(MenuWindowTest, ButtonsAreFoundByNameAndClickThroughTheModel) {
  temp.Write("config.ini", "[Velm]\nLanguage=Mine.lang\n");
  temp.Write("languages/Mine.lang", "[Velm]\nOptions_btn=Opciones\n");
  // Built before Load, so Refresh is needed to show the loaded captions.
  MenuWindow window(model);
  ASSERT_TRUE(model.Load());
  window.Refresh();
  EXPECT_EQ(window.size(), QSize(721, 459));
  EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);

  // Mine.lang supplies this caption; VelmCreator_btn, absent there, keeps its built-in text.
  EXPECT_EQ(Find<QPushButton>(window, "Options_btn")->text(), "Opciones");
  EXPECT_EQ(Find<QPushButton>(window, "VelmCreator_btn")->text(),
            QString::fromUtf8("Velm Creator ©"));
  auto* load = Find<QPushButton>(window, "LoadGame_btn");
  EXPECT_FALSE(load->isEnabled());
  // Clicking the disabled Load Game button adds no navigator call.
  QTest::mouseClick(load, Qt::LeftButton);

  QTest::mouseClick(Find<QPushButton>(window, "NewGame_btn"), Qt::LeftButton);
  QTest::mouseClick(Find<QPushButton>(window, "Options_btn"), Qt::LeftButton);
  QTest::mouseClick(Find<QPushButton>(window, "CreditsAndHelp_btn"), Qt::LeftButton);
  QTest::mouseClick(Find<QPushButton>(window, "QuitVelm_btn"), Qt::LeftButton);
  // New Game hides the menu and then opens setup; each other button makes one call.
  EXPECT_EQ(navigator.calls, (std::vector<std::string>{"HideMenu", "ShowSetup", "RunOptions",
                                                       "RunCredits", "QuitProgram"}));
  QTest::mouseClick(Find<ClickableLabel>(window, "Label2(0)"), Qt::LeftButton);
  QTest::mouseClick(Find<ClickableLabel>(window, "Label2(1)"), Qt::LeftButton);
  QTest::mouseClick(Find<ClickableLabel>(window, "Ad_img"), Qt::LeftButton);
  // Three clicks, on the two labels and the ad picture, open two links.
  EXPECT_EQ(platform.openedLinks.size(), 2u);
}

// Each menu button with the focus answers Enter and keypad Enter as its click; a disabled one
// answers nothing.
TEST_F(MenuWindowTest, TheFocusedButtonAnswersEnter) {
  MenuWindow window(model);
  ASSERT_TRUE(model.Load());
  window.Refresh();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  // LoadGame_btn is disabled, so its expected call list is empty.
  const struct {
    const char* button;
    Qt::Key key;
    std::vector<std::string> calls;
  } cases[] = {
      {"NewGame_btn", Qt::Key_Return, {"HideMenu", "ShowSetup"}},
      {"Options_btn", Qt::Key_Enter, {"RunOptions"}},
      {"VelmCreator_btn", Qt::Key_Return, {"RunCreator"}},
      {"CreditsAndHelp_btn", Qt::Key_Return, {"RunCredits"}},
      {"LoadGame_btn", Qt::Key_Return, {}},
      {"QuitVelm_btn", Qt::Key_Return, {"QuitProgram"}},
  };
  // Calls are cleared for each case, so each check sees only its own key.
  for (const auto& c : cases) {
    navigator.calls.clear();
    auto* button = Find<QPushButton>(window, c.button);
    button->setFocus();
    // Keypad Enter is sent with KeypadModifier, as Qt reports it from the keypad.
    QTest::keyClick(button, c.key, c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    EXPECT_EQ(navigator.calls, c.calls) << c.button;
  }
  // The focused button is marked, for a look by eye: VELMORA_SCREENSHOTS=<folder>.
  if (const QByteArray shots = qgetenv("VELMORA_SCREENSHOTS"); !shots.isEmpty()) {
    Find<QPushButton>(window, "Options_btn")->setFocus();
    window.grab().save(QString::fromUtf8(shots) + "/menu_focus.png");
  }
}

TEST_F(MenuWindowTest, CloseFromTheWindowManagerQuitsLikeQuitVelm) {
  ASSERT_TRUE(model.Load());
  MenuWindow window(model);
  window.show();
  // Set here so the test can see the quit clear it.
  game.GameInProgress = 1;
  QCloseEvent fromOutside;  // Alt+F4, the task bar's Close
  // Marked spontaneous so the window treats it as coming from outside the program.
  QSpontaneKeyEvent::setSpontaneous(&fromOutside);
  QApplication::instance()->notify(&window, &fromOutside);  // as the window system delivers it
  EXPECT_EQ(navigator.calls, (std::vector<std::string>{"QuitProgram"}));
  // Quitting from outside ends the game in progress, as Quit Velm does.
  EXPECT_EQ(game.GameInProgress, 0);

  // The program's own close when it quits does not quit a second time.
  window.show();
  // A non-spontaneous close, as when the program closes its own window.
  window.close();
  EXPECT_EQ(navigator.Count("QuitProgram"), 1);
}

TEST(OptionsWindow, ShowsTheStoredNameAndStoresWhatIsChosen) {
  TempFolder temp;
  temp.Write("config.ini", "[Velm]\nPlayer=Ana\n");
  temp.Write("languages/Deutsch.lang", "");
  DataFolder folder(temp.Path());
  FakePlatform platform;
  OptionsWindow window(folder, platform);
  EXPECT_EQ(window.size(), QSize(273, 232));
  auto* list = Find<QListWidget>(window, "Languages_lst");
  // English.lang comes first, then Deutsch.lang from the folder.
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->item(0)->text(), "English.lang");
  // With no Language in config, the first row is current.
  EXPECT_EQ(list->currentRow(), 0);
  auto* name = Find<QLineEdit>(window, "PlayerName_txt");
  EXPECT_EQ(name->text(), "Ana");

  list->setCurrentRow(1);
  QTest::mouseClick(Find<QPushButton>(window, "SetLanguage_btn"), Qt::LeftButton);
  // Set language writes the chosen file name to config's Language key.
  EXPECT_EQ(Leer_Ini(folder.ConfigIni(), "Language", ""), "Deutsch.lang");
  name->clear();
  QTest::keyClicks(name, "Bea");
  QTest::mouseClick(Find<QPushButton>(window, "Command1"), Qt::LeftButton);
  EXPECT_EQ(Leer_Ini(folder.ConfigIni(), "Player", ""), "Bea");
  // One message for each stored choice.
  EXPECT_EQ(platform.messages.size(), 2u);
}

// With the focus on a button, Enter is that button's click: Tab from the name box to "Set player
// name" and Enter stores the typed name; on "Set language", the chosen language.
TEST(OptionsWindow, EnterOnTheFocusedButtonStores) {
  TempFolder temp;
  temp.Write("config.ini", "[Velm]\nPlayer=Ana\n");
  temp.Write("languages/Deutsch.lang", "");
  DataFolder folder(temp.Path());
  FakePlatform platform;
  OptionsWindow window(folder, platform);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  auto* name = Find<QLineEdit>(window, "PlayerName_txt");
  name->setFocus();
  name->selectAll();
  QTest::keyClicks(name, "Bea");
  // Tab moves the focus from the name box to Command1, the Set player name button.
  QTest::keyClick(name, Qt::Key_Tab);
  auto* setName = Find<QPushButton>(window, "Command1");
  ASSERT_TRUE(setName->hasFocus());
  QTest::keyClick(setName, Qt::Key_Return);
  EXPECT_EQ(Leer_Ini(folder.ConfigIni(), "Player", ""), "Bea");
  ASSERT_EQ(platform.messages.size(), 1u);

  Find<QListWidget>(window, "Languages_lst")->setCurrentRow(1);
  auto* setLanguage = Find<QPushButton>(window, "SetLanguage_btn");
  setLanguage->setFocus();
  // Keypad Enter on Set language stores row 1's file.
  QTest::keyClick(setLanguage, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(Leer_Ini(folder.ConfigIni(), "Language", ""), "Deutsch.lang");
  EXPECT_EQ(platform.messages.size(), 2u);

  auto* done = Find<QPushButton>(window, "Back_btn");
  done->setFocus();
  // Enter on Back closes the window.
  QTest::keyClick(done, Qt::Key_Return);
  EXPECT_FALSE(window.isVisible());
}

// Enter in the name box presses no button: it stores neither the language nor the name.
TEST(OptionsWindow, EnterAndEscapeStoreAndCloseNothing) {
  TempFolder temp;
  temp.Write("config.ini", "[Velm]\nPlayer=Ana\nLanguage=Deutsch.lang\n");
  temp.Write("languages/Deutsch.lang", "");
  const std::string before = temp.Read("config.ini");
  DataFolder folder(temp.Path());
  FakePlatform platform;
  OptionsWindow window(folder, platform);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // No button is default or auto-default, so Enter in a box or list presses none.
  for (QPushButton* button : window.findChildren<QPushButton*>()) {
    EXPECT_FALSE(button->isDefault()) << button->objectName().toStdString();
    EXPECT_FALSE(button->autoDefault()) << button->objectName().toStdString();
  }
  auto* name = Find<QLineEdit>(window, "PlayerName_txt");
  name->setFocus();
  QTest::keyClicks(name, " Lee");
  QTest::keyClick(name, Qt::Key_Return);
  // Escape does not close the window.
  QTest::keyClick(name, Qt::Key_Escape);
  QTest::keyClick(Find<QListWidget>(window, "Languages_lst"), Qt::Key_Return);
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(platform.messages.empty());
  // The config file's bytes are unchanged, so nothing was stored.
  EXPECT_EQ(temp.Read("config.ini"), before);
}

TEST(CreditsWindow, ShowsItsHeadersAndOpensEachLink) {
  FakePlatform platform;
  CreditsWindow window(platform);
  EXPECT_EQ(window.size(), QSize(313, 409));
  auto* staff = Find<QTreeWidget>(window, "Staff_lst");
  // The staff list starts empty, with only its three column headers.
  EXPECT_EQ(staff->topLevelItemCount(), 0);
  ASSERT_EQ(staff->columnCount(), 3);
  EXPECT_EQ(staff->headerItem()->text(0), "Name");
  EXPECT_EQ(staff->headerItem()->text(1), "Contribution Area");
  EXPECT_EQ(staff->headerItem()->text(2), "Website");
  QTest::mouseClick(Find<ClickableLabel>(window, "Image3"), Qt::LeftButton);
  QTest::mouseClick(Find<QPushButton>(window, "Command1"), Qt::LeftButton);
  QTest::mouseClick(Find<ClickableLabel>(window, "Image4"), Qt::LeftButton);
  // Image3, Command1 and Image4 open the donation, forum and ad links, in click order.
  EXPECT_EQ(platform.openedLinks,
            (std::vector<std::string>{std::string(kOutsideLinks.DonationLink),
                                      std::string(kOutsideLinks.ForumLink),
                                      std::string(kOutsideLinks.CreditsAdLink)}));
}

// The close box is the credits window's only way out. Enter in the staff list opens nothing;
// the focused forum button answers Enter, keypad Enter and Space as a click.
TEST(CreditsWindow, OnlyTheFocusedButtonAnswersEnterAndEscapeDoesNotClose) {
  FakePlatform platform;
  CreditsWindow window(platform);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  auto* staff = Find<QTreeWidget>(window, "Staff_lst");
  staff->setFocus();
  // None of the three keys opens a link or closes the window.
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) QTest::keyClick(staff, key);
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(platform.openedLinks.empty());

  auto* forum = Find<QPushButton>(window, "Command1");
  forum->setFocus();
  QTest::keyClick(forum, Qt::Key_Return);
  QTest::keyClick(forum, Qt::Key_Enter, Qt::KeypadModifier);
  // Return, keypad Enter and Space each click once, giving three forum links; Escape adds none.
  QTest::keyClick(forum, Qt::Key_Space);
  QTest::keyClick(forum, Qt::Key_Escape);
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(platform.openedLinks,
            std::vector<std::string>(3, std::string(kOutsideLinks.ForumLink)));
  // close(), like the close box, is what closes it.
  window.close();
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace velmora
