// The main menu's creator button runs the creator window modally; the menu goes on once it
// closes, and what was generated there is in the realmlings folder.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/application.h"
#include "creator/creator_window.h"
#include "frontend/menu_window.h"
#include "support/fake_platform.h"
#include "support/realmling_files.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

TEST(ApplicationCreator, MenuButtonRunsTheCreatorModally) {
  testing::TempFolder temp;
  testing::TempFolder pictures;
  pictures.Write("marker.gif", testing::TinyGif(33, 33));
  pictures.Write("portrait.jpg", testing::TinyJpeg());
  // The application takes ownership of the platform, so a reference is kept first to set chosen
  // files and read messages after the move.
  auto owned = std::make_unique<testing::FakePlatform>();
  testing::FakePlatform& platform = *owned;
  Application application(QString::fromStdString(temp.Path()), std::move(owned));
  ASSERT_TRUE(application.Start());

  bool sawModal = false;
  // The click below runs the creator modally, so the creator's steps are queued as a zero-delay
  // timer that runs inside that modal loop.
  QTimer::singleShot(0, [&] {
    CreatorWindow* creator = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (auto* found = qobject_cast<CreatorWindow*>(top); found && found->isVisible()) {
        creator = found;
      }
    }
    // If no visible creator window is found, sawModal stays false and the test fails.
    if (creator == nullptr) return;
    sawModal = QApplication::activeModalWidget() == creator;
    // The two files are taken in order: the marker for the transparent picture, then the portrait
    // for the white one.
    platform.chosenFiles = {pictures.File("marker.gif"), pictures.File("portrait.jpg")};
    creator->Model().ClickTransparentImage();
    creator->Model().ClickWhiteImage();
    auto* name = creator->findChild<QLineEdit*>("Text1(0)");
    name->setText("Menuland");
    creator->findChild<QAction*>("generate")->trigger();
    // Quitting closes the modal window, so the click returns and the checks below run.
    creator->findChild<QAction*>("quitvelmcreator")->trigger();
  });
  QTest::mouseClick(application.Menu()->findChild<QPushButton*>("VelmCreator_btn"), Qt::LeftButton);

  EXPECT_TRUE(sawModal);
  EXPECT_EQ(platform.messages.back().text,
            "Menuland was succesfully generated in the Realmlings folder.");
  // The white picture is copied unchanged into the realmlings folder under the realmling's name.
  EXPECT_EQ(temp.Read("realmlings/Menuland_white.jpg"), testing::TinyJpeg());
  EXPECT_TRUE(application.Menu()->isVisible());
}

}  // namespace
}  // namespace velmora
