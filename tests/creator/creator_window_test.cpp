/*
 * Drives the Qt CreatorWindow through its widgets, found by object name, using a fake platform and
 * temporary data and picture folders. Clicks, key presses and triggered actions reach the model,
 * and results are read back from widgets, window.Model(), the key file and platform.messages. The
 * tests check places in twips, captions and defaults, menu shortcuts and the disabled language
 * tool, squad buttons, generation from what the controls hold, and that the link box shows "None"
 * before the message. They also check Enter and Escape, centring, quitting, and an optional
 * screenshot.
 */
#include "creator/creator_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "common/key_file.h"
#include "creator/location_window.h"
#include "support/fake_platform.h"
#include "support/find_control.h"
#include "support/realmling_files.h"
#include "support/temp_folder.h"
#include "ui/twips.h"
#include "ui/widgets.h"

namespace velmora {
namespace {

using testing::FakePlatform;
using testing::Find;
using testing::TempFolder;

// Members are built in declaration order: data is built from folder's path, and window from data
// and platform, so those must be declared first.
class CreatorWindowTest : public ::testing::Test {
 protected:
  // The data folders and two pictures exist before any test opens a dialog.
  CreatorWindowTest() {
    data.CreateDataFolders();
    pictures.Write("marker.gif", testing::TinyGif(33, 33));
    pictures.Write("portrait.bmp", testing::TinyBmp(8, 8));
  }
  // Each label click takes the next queued path, so every push must come before its click.
  void ChooseBoth() {
    platform.chosenFiles.push_back(pictures.File("marker.gif"));
    QTest::mouseClick(Find<ClickableLabel>(window, "Realmling_transparent_img"), Qt::LeftButton);
    platform.chosenFiles.push_back(pictures.File("portrait.bmp"));
    QTest::mouseClick(Find<ClickableLabel>(window, "Realmling_white_img"), Qt::LeftButton);
  }
  QAction* Action(const char* name) { return window.findChild<QAction*>(name); }

  TempFolder folder;
  TempFolder pictures;
  DataFolder data{folder.Path()};
  FakePlatform platform;
  CreatorWindow window{data, platform};
};

// TwipRect converts twips to pixels. Every listed control must be a child of the realmling panel,
// and the window is the panel's height plus the menu bar.
TEST_F(CreatorWindowTest, ControlsStandAtTheirPlaces) {
  EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Velm Creator ©"));
  EXPECT_EQ(window.objectName(), "Velm_Creator");
  window.show();
  auto* panel = Find<QFrame>(window, "Realmling_frm");
  EXPECT_EQ(panel->size(), QSize(489, 372));
  auto* bar = window.findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(window.size(), QSize(489, 372 + bar->height()));

  struct Place {
    const char* name;
    QRect rect;
  };
  const Place places[] = {
      {"Realmling_transparent_img", TwipRect(120, 120, 2055, 1695)},
      {"Realmling_white_img", TwipRect(2280, 120, 2055, 1695)},
      {"Text1(0)", TwipRect(4440, 480, 2775, 285)},
      {"Map_cmb", TwipRect(4440, 840, 2775, 540)},
      {"SetLocation_btn", TwipRect(4440, 1440, 2775, 375)},
      {"Text1(1)", TwipRect(120, 2280, 1095, 285)},
      {"Text1(10)", TwipRect(1320, 5160, 1095, 285)},
      {"Text1(16)", TwipRect(2520, 2280, 1215, 285)},
      {"Combo1(3)", TwipRect(2520, 3720, 1215, 315)},
      {"Text1(12)", TwipRect(2520, 5160, 1215, 285)},
      {"Combo1(2)", TwipRect(3840, 2280, 3375, 315)},
      {"Text1(15)", TwipRect(3840, 3000, 3375, 285)},
      {"Squads_lst", TwipRect(3840, 3720, 2055, 1000)},
      {"AddSquad_btn", TwipRect(5880, 3735, 1335, 375)},
      {"DeleteSquad_btn", TwipRect(5880, 4215, 1335, 375)},
      {"Combo1(0)", TwipRect(3840, 5115, 1575, 315)},
      {"Combo1(1)", TwipRect(5520, 5115, 1695, 315)},
  };
  for (const Place& place : places) {
    QWidget* widget = Find<QWidget>(window, place.name);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->geometry(), place.rect) << place.name;
    EXPECT_EQ(widget->parentWidget(), panel) << place.name;
  }

  EXPECT_EQ(Find<QLineEdit>(window, "Text1(0)")->text(), "Name");
  EXPECT_EQ(Find<QLabel>(window, "Label2(5)")->text(), "Technology:");
  EXPECT_EQ(Find<QLabel>(window, "Label2(20)")->text(), "State Res.:");
  EXPECT_EQ(Find<QListWidget>(window, "Map_cmb")->currentItem()->text(), "Africa");
  EXPECT_EQ(Find<QListWidget>(window, "Map_cmb")->count(), 6);
  EXPECT_EQ(Find<QComboBox>(window, "Combo1(0)")->currentText(), "Dictatorship");
  EXPECT_EQ(Find<QComboBox>(window, "Combo1(1)")->currentText(), "Christian");
  EXPECT_EQ(Find<QComboBox>(window, "Combo1(2)")->currentText(), "None");
  EXPECT_EQ(Find<QComboBox>(window, "Combo1(2)")->count(), 15);
  EXPECT_EQ(Find<QComboBox>(window, "Combo1(3)")->currentText(), "Yes");
  // The location X box is read-only; the location picker is what fills it.
  EXPECT_TRUE(Find<QLineEdit>(window, "Text1(11)")->isReadOnly());
  EXPECT_EQ(Find<QLabel>(window, "Label2(14)")->text(), "Initial military strength (0)");
  EXPECT_EQ(Find<QTreeWidget>(window, "Squads_lst")->headerItem()->text(0), "Squads");
  EXPECT_EQ(Find<ClickableLabel>(window, "Realmling_white_img")->toolTip(),
            "Image with white background");
  EXPECT_TRUE(panel->isVisible());
  // The language panel exists but stays hidden.
  EXPECT_FALSE(Find<QFrame>(window, "Language_frm")->isVisible());
}

// Ctrl+G generates and Ctrl+F1 quits. Because the language command is disabled, neither triggering
// it nor Ctrl+L shows its panel.
TEST_F(CreatorWindowTest, MenuCommandsAndTheDisabledLanguageTool) {
  ASSERT_NE(Action("generate"), nullptr);
  EXPECT_EQ(Action("generate")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
  EXPECT_EQ(Action("quitvelmcreator")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F1));
  EXPECT_TRUE(Action("realmlingcreator")->isChecked());
  EXPECT_FALSE(Action("languagecreator")->isEnabled());
  EXPECT_FALSE(Action("languagecreator")->isChecked());

  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  Action("languagecreator")->trigger();
  QTest::keyClick(&window, Qt::Key_L, Qt::ControlModifier);
  EXPECT_FALSE(Find<QFrame>(window, "Language_frm")->isVisible());
  EXPECT_TRUE(Find<QFrame>(window, "Realmling_frm")->isVisible());
  EXPECT_FALSE(Action("languagecreator")->isEnabled());

  // The language tool is there all the same, filled with the built-in captions.
  auto* rows = Find<QTreeWidget>(window, "LanguageVariables_lst");
  // The hidden language tool still holds its 52 rows, and the first selected variable is
  // NewGame_btn.
  EXPECT_EQ(rows->topLevelItemCount(), 52);
  EXPECT_EQ(rows->topLevelItem(3)->text(1), "VelmCreator_btn");
  EXPECT_EQ(Find<QLabel>(window, "SelectedVariable_lbl")->text(), "Selected variable: NewGame_btn");
}

TEST_F(CreatorWindowTest, SquadsAreAddedAndTheSelectedOneDeleted) {
  auto* add = Find<QPushButton>(window, "AddSquad_btn");
  for (int i = 0; i < 3; ++i) QTest::mouseClick(add, Qt::LeftButton);
  auto* squads = Find<QTreeWidget>(window, "Squads_lst");
  ASSERT_EQ(squads->topLevelItemCount(), 3);
  EXPECT_EQ(squads->topLevelItem(0)->text(0), "Military Squad");
  EXPECT_EQ(Find<QLabel>(window, "Label2(14)")->text(), "Initial military strength (3)");
  // Delete removes the current item, here the third.
  squads->setCurrentItem(squads->topLevelItem(2));
  QTest::mouseClick(Find<QPushButton>(window, "DeleteSquad_btn"), Qt::LeftButton);
  EXPECT_EQ(squads->topLevelItemCount(), 2);
  EXPECT_EQ(Find<QLabel>(window, "Label2(14)")->text(), "Initial military strength (2)");
}

TEST_F(CreatorWindowTest, GenerateWritesWhatTheControlsHold) {
  ChooseBoth();
  EXPECT_EQ(window.Model().transparentFile, pictures.File("marker.gif"));
  auto* name = Find<QLineEdit>(window, "Text1(0)");
  // Selecting all first makes the typed name replace the default "Name".
  name->selectAll();
  QTest::keyClicks(name, "Atlantis");
  Find<QListWidget>(window, "Map_cmb")->setCurrentRow(kEurope);
  Find<QComboBox>(window, "Combo1(2)")->setCurrentIndex(13);
  Find<QComboBox>(window, "Combo1(0)")->setCurrentIndex(3);
  Find<QComboBox>(window, "Combo1(1)")->setCurrentIndex(6);
  Find<QComboBox>(window, "Combo1(3)")->setCurrentIndex(0);
  QTest::keyClicks(Find<QLineEdit>(window, "Text1(3)"), "5");  // "05": as typed
  QTest::mouseClick(Find<QPushButton>(window, "AddSquad_btn"), Qt::LeftButton);
  Action("generate")->trigger();

  const std::string file = data.Realmlings() + "/Atlantis.dat";
  EXPECT_EQ(Leer_Ini(file, "Map_ID", ""), "4");
  EXPECT_EQ(Leer_Ini(file, "Map_Text", ""), "Europe");
  EXPECT_EQ(Leer_Ini(file, "Food", ""), "05");
  EXPECT_EQ(Leer_Ini(file, "Economic_Block_ID", ""), "13");
  EXPECT_EQ(Leer_Ini(file, "Political_System_ID", ""), "3");
  EXPECT_EQ(Leer_Ini(file, "Religion_ID", ""), "6");
  EXPECT_EQ(Leer_Ini(file, "State_Residence", ""), "0");
  EXPECT_EQ(Leer_Ini(file, "Military", ""), "1");
  // The empty link box is redrawn as "None" after Generate.
  EXPECT_EQ(Find<QLineEdit>(window, "Text1(15)")->text(), "None");
  ASSERT_FALSE(platform.messages.empty());
  EXPECT_EQ(platform.messages.back().text,
            "Atlantis was succesfully generated in the Realmlings folder.");
  // The 8-by-8 BMP chosen as the white picture is copied unchanged.
  EXPECT_EQ(folder.Read("realmlings/Atlantis_white.jpg"), testing::TinyBmp(8, 8));
}

// The empty link box already shows "None" when the message of success appears over it.
TEST_F(CreatorWindowTest, TheLinkBoxSaysNoneBeforeTheMessage) {
  ChooseBoth();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  auto* link = Find<QLineEdit>(window, "Text1(15)");
  ASSERT_EQ(link->text(), "");
  QString shownUnderMessage = "<no message>";
  // onMessage runs when a message is shown, so it captures what the link box held at that moment.
  platform.onMessage = [&](const testing::ShownMessage&) { shownUnderMessage = link->text(); };
  Action("generate")->trigger();
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages.back().icon, MessageIcon::Information);
  EXPECT_EQ(shownUnderMessage, "None");
}

// "Add squad" and "Delete squad" with the focus answer Enter; Enter in the name box still
// presses nothing (below).
TEST_F(CreatorWindowTest, TheFocusedButtonAnswersEnter) {
  window.show();
  // Waiting for the window to become active lets setFocus give real key focus, which the Return
  // presses depend on.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  auto* add = Find<QPushButton>(window, "AddSquad_btn");
  add->setFocus();
  QTest::keyClick(add, Qt::Key_Return);
  // Keypad Enter adds a squad just as Return does, giving two squads.
  QTest::keyClick(add, Qt::Key_Enter, Qt::KeypadModifier);
  auto* squads = Find<QTreeWidget>(window, "Squads_lst");
  ASSERT_EQ(squads->topLevelItemCount(), 2);
  squads->setCurrentItem(squads->topLevelItem(0));
  auto* remove = Find<QPushButton>(window, "DeleteSquad_btn");
  remove->setFocus();
  QTest::keyClick(remove, Qt::Key_Return);
  EXPECT_EQ(squads->topLevelItemCount(), 1);
  EXPECT_EQ(Find<QLabel>(window, "Label2(14)")->text(), "Initial military strength (1)");
}

TEST_F(CreatorWindowTest, SetLocationOpensThePickerOnTheChosenRegion) {
  Find<QListWidget>(window, "Map_cmb")->setCurrentRow(kSouthAmerica);
  window.show();
  int shownMap = -1;
  // The zero-delay timer fires once the picker is showing, finds the visible LocationWindow,
  // records its map, clicks at (300, 220) and confirms. The test expects that click to read back
  // as 4500 and 3300.
  QTimer::singleShot(0, [&shownMap] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      auto* picker = qobject_cast<LocationWindow*>(top);
      if (picker == nullptr || !picker->isVisible()) continue;
      shownMap = picker->Model().mapIndex;
      QTest::mouseClick(picker->findChild<QWidget*>("Map_extended_img"), Qt::LeftButton, {},
                        QPoint(300, 220));
      QTest::mouseClick(picker->findChild<QPushButton*>("SetLocation_btn"), Qt::LeftButton);
    }
  });
  QTest::mouseClick(Find<QPushButton>(window, "SetLocation_btn"), Qt::LeftButton);
  EXPECT_EQ(shownMap, kSouthAmerica);
  EXPECT_EQ(Find<QLineEdit>(window, "Text1(11)")->text(), "4500");
  EXPECT_EQ(Find<QLineEdit>(window, "Text1(12)")->text(), "3300");
}

TEST_F(CreatorWindowTest, EnterClicksNothingAndEscapeKeepsTheWindow) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  auto* name = Find<QLineEdit>(window, "Text1(0)");
  name->setFocus();
  // Return adds no squad and generates nothing, and Escape leaves the window open.
  QTest::keyClick(name, Qt::Key_Return);
  QTest::keyClick(name, Qt::Key_Escape);
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(Find<QTreeWidget>(window, "Squads_lst")->topLevelItemCount(), 0);
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(CreatorWindowTest, OpensCentredAtItsRealSize) {
  const QSize size = window.size();
  // Px converts twips to pixels: the width is the inner area's 7335 twips, and the height adds the
  // menu bar.
  EXPECT_EQ(size.width(), Px(7335));
  EXPECT_GT(size.height(), Px(5580));  // the menu bar stands above the inner area
  CentreOnScreen(&window);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(window.size(), size);
  const QPoint middle = window.screen()->availableGeometry().center();
  // Within the window frame's few pixels (made before the frame is known).
  EXPECT_LE((window.frameGeometry().center() - middle).manhattanLength(), 8);
}

TEST_F(CreatorWindowTest, QuitClosesTheWindow) {
  window.show();
  Action("quitvelmcreator")->trigger();
  EXPECT_FALSE(window.isVisible());
  // Quitting hides the window and writes no key file.
  EXPECT_TRUE(ListFiles(data.Realmlings(), ".dat").empty());
}

// Saves what the window shows when VELMORA_SCREENSHOTS names a folder.
TEST_F(CreatorWindowTest, Screenshot) {
  const QByteArray shots = qgetenv("VELMORA_SCREENSHOTS");
  // When the variable is empty the test fails, pointing to the script that sets it.
  if (shots.isEmpty()) GTEST_FAIL() << "scripts/screenshots names the folder";
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_TRUE(window.grab().save(QString::fromUtf8(shots) + "/creator.png"));
  // Two added squads give the second screenshot a filled squad list.
  for (int i = 0; i < 2; ++i)
    QTest::mouseClick(Find<QPushButton>(window, "AddSquad_btn"), Qt::LeftButton);
  EXPECT_TRUE(window.grab().save(QString::fromUtf8(shots) + "/creator_squads.png"));
}

}  // namespace
}  // namespace velmora
