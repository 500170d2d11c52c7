#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <QTreeWidget>

#include "frontend/credits_window.h"
#include "frontend/menu_window.h"
#include "frontend/options_window.h"
#include "common/key_file.h"
#include "support/fake_platform.h"
#include "support/recording_navigator.h"
#include "support/temp_folder.h"
#include "ui/widgets.h"

namespace velmora {
namespace {

using testing::FakePlatform;
using testing::RecordingNavigator;
using testing::TempFolder;

template <typename T>
T* Find(QWidget& window, const char* name) {
  T* widget = window.findChild<T*>(name);
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}

TEST(MenuWindow, ButtonsAreFoundByNameAndClickThroughTheModel) {
  TempFolder temp;
  temp.Write("config.ini", "[Velm]\nLanguage=Mine.lang\n");
  temp.Write("languages/Mine.lang", "[Velm]\nOptions_btn=Opciones\n");
  DataFolder folder(temp.Path());
  GameWide game;
  FakePlatform platform;
  RecordingNavigator navigator;
  MenuModel model(game, folder, platform, navigator);
  MenuWindow window(model);
  ASSERT_TRUE(model.Load());
  window.Refresh();
  EXPECT_EQ(window.size(), QSize(721, 459));
  EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);

  EXPECT_EQ(Find<QPushButton>(window, "Options_btn")->text(), "Opciones");
  EXPECT_EQ(Find<QPushButton>(window, "VelmCreator_btn")->text(), QString::fromUtf8("Velm Creator ©"));
  auto* load = Find<QPushButton>(window, "LoadGame_btn");
  EXPECT_FALSE(load->isEnabled());
  QTest::mouseClick(load, Qt::LeftButton);

  QTest::mouseClick(Find<QPushButton>(window, "NewGame_btn"), Qt::LeftButton);
  QTest::mouseClick(Find<QPushButton>(window, "Options_btn"), Qt::LeftButton);
  QTest::mouseClick(Find<QPushButton>(window, "CreditsAndHelp_btn"), Qt::LeftButton);
  QTest::mouseClick(Find<QPushButton>(window, "QuitVelm_btn"), Qt::LeftButton);
  EXPECT_EQ(navigator.calls, (std::vector<std::string>{"HideMenu", "ShowSetup", "RunOptions",
                                                       "RunCredits", "QuitProgram"}));
  QTest::mouseClick(Find<ClickableLabel>(window, "Label2(0)"), Qt::LeftButton);
  QTest::mouseClick(Find<ClickableLabel>(window, "Label2(1)"), Qt::LeftButton);
  QTest::mouseClick(Find<ClickableLabel>(window, "Ad_img"), Qt::LeftButton);
  EXPECT_EQ(platform.openedLinks.size(), 2u);
}

TEST(MenuWindow, CloseFromTheWindowManagerQuitsLikeQuitVelm) {
  TempFolder temp;
  DataFolder folder(temp.Path());
  GameWide game;
  FakePlatform platform;
  RecordingNavigator navigator;
  MenuModel model(game, folder, platform, navigator);
  ASSERT_TRUE(model.Load());
  MenuWindow window(model);
  window.show();
  game.GameInProgress = 1;
  QCloseEvent fromOutside;  // Alt+F4, the task bar's Close
  QSpontaneKeyEvent::setSpontaneous(&fromOutside);
  QApplication::instance()->notify(&window, &fromOutside);  // as the window system delivers it
  EXPECT_EQ(navigator.calls, (std::vector<std::string>{"QuitProgram"}));
  EXPECT_EQ(game.GameInProgress, 0);

  // The program's own close when it quits does not quit a second time.
  window.show();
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
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->item(0)->text(), "English.lang");
  EXPECT_EQ(list->currentRow(), 0);
  auto* name = Find<QLineEdit>(window, "PlayerName_txt");
  EXPECT_EQ(name->text(), "Ana");

  list->setCurrentRow(1);
  QTest::mouseClick(Find<QPushButton>(window, "SetLanguage_btn"), Qt::LeftButton);
  EXPECT_EQ(Leer_Ini(folder.ConfigIni(), "Language", ""), "Deutsch.lang");
  name->clear();
  QTest::keyClicks(name, "Bea");
  QTest::mouseClick(Find<QPushButton>(window, "Command1"), Qt::LeftButton);
  EXPECT_EQ(Leer_Ini(folder.ConfigIni(), "Player", ""), "Bea");
  EXPECT_EQ(platform.messages.size(), 2u);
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
  for (QPushButton* button : window.findChildren<QPushButton*>()) {
    EXPECT_FALSE(button->isDefault()) << button->objectName().toStdString();
    EXPECT_FALSE(button->autoDefault()) << button->objectName().toStdString();
  }
  auto* name = Find<QLineEdit>(window, "PlayerName_txt");
  name->setFocus();
  QTest::keyClicks(name, " Lee");
  QTest::keyClick(name, Qt::Key_Return);
  QTest::keyClick(name, Qt::Key_Escape);
  QTest::keyClick(Find<QListWidget>(window, "Languages_lst"), Qt::Key_Return);
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(temp.Read("config.ini"), before);
}

TEST(CreditsWindow, ShowsItsHeadersAndOpensEachLink) {
  FakePlatform platform;
  CreditsWindow window(platform);
  EXPECT_EQ(window.size(), QSize(313, 409));
  auto* staff = Find<QTreeWidget>(window, "Staff_lst");
  EXPECT_EQ(staff->topLevelItemCount(), 0);
  ASSERT_EQ(staff->columnCount(), 3);
  EXPECT_EQ(staff->headerItem()->text(0), "Name");
  EXPECT_EQ(staff->headerItem()->text(1), "Contribution Area");
  EXPECT_EQ(staff->headerItem()->text(2), "Website");
  QTest::mouseClick(Find<ClickableLabel>(window, "Image3"), Qt::LeftButton);
  QTest::mouseClick(Find<QPushButton>(window, "Command1"), Qt::LeftButton);
  QTest::mouseClick(Find<ClickableLabel>(window, "Image4"), Qt::LeftButton);
  EXPECT_EQ(platform.openedLinks,
            (std::vector<std::string>{std::string(kOutsideLinks.DonationLink),
                                      std::string(kOutsideLinks.ForumLink),
                                      std::string(kOutsideLinks.CreditsAdLink)}));
}

// The close box is the credits window's only way out.
TEST(CreditsWindow, EnterOpensNoLinkAndEscapeDoesNotClose) {
  FakePlatform platform;
  CreditsWindow window(platform);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  auto* forum = Find<QPushButton>(window, "Command1");
  for (QWidget* focus : {static_cast<QWidget*>(Find<QTreeWidget>(window, "Staff_lst")),
                         static_cast<QWidget*>(forum)}) {
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_Return);
    QTest::keyClick(focus, Qt::Key_Enter);
    QTest::keyClick(focus, Qt::Key_Escape);
  }
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(platform.openedLinks.empty());
  window.close();
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace velmora
