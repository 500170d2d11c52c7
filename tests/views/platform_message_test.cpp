// The real platform's message boxes: the game's own drawn icons, the standard buttons, and the
// answer each key, click or the close box gives.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <functional>

#include "support/temp_folder.h"
#include "ui/message_icons.h"
#include "ui/qt_platform.h"

namespace velmora {
namespace {

QMessageBox* ShownBox() {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    auto* box = qobject_cast<QMessageBox*>(top);
    if (box != nullptr && box->isVisible()) return box;
  }
  return nullptr;
}

// What the box looked like when it came up.
struct Seen {
  bool shown = false;
  QPixmap icon;
  QStringList buttons;  // in the order the box lays them out
  bool buttonIcons = false;
  QString defaultButton;
};

// Shows a box through the platform; once it is up, notes what it shows and lets `player` answer.
MessageAnswer Show(MessageIcon icon, MessageButtons buttons,
                   const std::function<void(QMessageBox&)>& player, Seen& seen) {
  testing::TempFolder folder;
  QtPlatform platform(QString::fromStdString(folder.Path()));
  QTimer::singleShot(0, [&] {
    QMessageBox* box = ShownBox();
    if (box == nullptr) return;
    seen.shown = true;
    seen.icon = box->iconPixmap();
    for (QAbstractButton* button : box->buttons()) {
      seen.buttons << button->text();
      seen.buttonIcons = seen.buttonIcons || !button->icon().isNull();
    }
    if (box->defaultButton() != nullptr) seen.defaultButton = box->defaultButton()->text();
    player(*box);
  });
  return platform.ShowMessage("Are you sure you want to quit Velm?", "", icon, buttons);
}

void Press(QMessageBox& box, Qt::Key key) { QTest::keyClick(&box, key); }
QAbstractButton* ButtonCalled(QMessageBox& box, const QString& text) {
  for (QAbstractButton* button : box.buttons()) {
    if (button->text() == text) return button;
  }
  return nullptr;
}

TEST(QtPlatformMessages, EachKeyAndButtonGivesItsAnswer) {
  struct Case {
    const char* name;
    MessageIcon icon;
    MessageButtons buttons;
    std::function<void(QMessageBox&)> player;
    MessageAnswer answer;
  };
  const Case cases[] = {
      {"Enter on a notice", MessageIcon::Information, MessageButtons::Ok,
       [](QMessageBox& box) { Press(box, Qt::Key_Return); }, MessageAnswer::Ok},
      {"Escape on a notice", MessageIcon::Critical, MessageButtons::Ok,
       [](QMessageBox& box) { Press(box, Qt::Key_Escape); }, MessageAnswer::Ok},
      {"Enter on a question", MessageIcon::Warning, MessageButtons::YesNo,
       [](QMessageBox& box) { Press(box, Qt::Key_Return); }, MessageAnswer::Yes},
      {"Escape on a question", MessageIcon::Warning, MessageButtons::YesNo,
       [](QMessageBox& box) { Press(box, Qt::Key_Escape); }, MessageAnswer::No},
      {"the close box on a question", MessageIcon::None, MessageButtons::YesNo,
       [](QMessageBox& box) { box.close(); }, MessageAnswer::No},
      {"a click on No", MessageIcon::Information, MessageButtons::YesNo,
       [](QMessageBox& box) { ButtonCalled(box, "&No")->click(); }, MessageAnswer::No},
      {"a click on Yes", MessageIcon::Information, MessageButtons::YesNo,
       [](QMessageBox& box) { ButtonCalled(box, "&Yes")->click(); }, MessageAnswer::Yes},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Seen seen;
    EXPECT_EQ(Show(c.icon, c.buttons, c.player, seen), c.answer);
    ASSERT_TRUE(seen.shown);
    if (c.buttons == MessageButtons::Ok) {
      EXPECT_EQ(seen.buttons, QStringList{"OK"});
      EXPECT_EQ(seen.defaultButton, "OK");
    } else {
      EXPECT_EQ(seen.buttons.size(), 2);
      EXPECT_TRUE(seen.buttons.contains("&Yes") && seen.buttons.contains("&No"));
      EXPECT_EQ(seen.defaultButton, "&Yes");
    }
  }
}

// The box's icon is drawn at the size the style gives message box icons, with the screen's
// device pixels; the buttons carry icons only where the desktop puts them on dialog buttons.
TEST(QtPlatformMessages, TheIconsAreDrawnForTheScreen) {
  Seen seen;
  Show(
      MessageIcon::Information, MessageButtons::Ok, [](QMessageBox& box) { box.accept(); }, seen);
  ASSERT_TRUE(seen.shown);
  QStyle* style = QApplication::style();
  const int size = style->pixelMetric(QStyle::PM_MessageBoxIconSize);
  ASSERT_FALSE(seen.icon.isNull());
  EXPECT_EQ(seen.icon.deviceIndependentSize().toSize(), QSize(size, size));
  EXPECT_GE(seen.icon.width(), size);
  EXPECT_EQ(seen.buttonIcons, style->styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons) != 0);

  Seen plain;
  Show(
      MessageIcon::None, MessageButtons::Ok, [](QMessageBox& box) { box.accept(); }, plain);
  EXPECT_TRUE(plain.icon.isNull());
}

// Each kind of box has an icon of its own, solid in its middle; answers have theirs.
TEST(QtPlatformMessages, EachKindHasItsOwnIcon) {
  const QImage information = MessageIconPixmap(MessageIcon::Information, 32, 1).toImage();
  const QImage warning = MessageIconPixmap(MessageIcon::Warning, 32, 1).toImage();
  const QImage critical = MessageIconPixmap(MessageIcon::Critical, 32, 1).toImage();
  for (const QImage& icon : {information, warning, critical}) {
    ASSERT_EQ(icon.size(), QSize(32, 32));
    EXPECT_EQ(icon.pixelColor(16, 19).alpha(), 255);
    EXPECT_EQ(icon.pixelColor(0, 0).alpha(), 0);
  }
  EXPECT_NE(information, warning);
  EXPECT_NE(warning, critical);
  EXPECT_NE(critical, information);
  EXPECT_TRUE(MessageIconPixmap(MessageIcon::None, 32, 1).isNull());
  EXPECT_EQ(MessageIconPixmap(MessageIcon::Warning, 32, 2).size(), QSize(64, 64));
  EXPECT_NE(AnswerIcon(MessageAnswer::Yes, 16, 1).pixmap(16).toImage(),
            AnswerIcon(MessageAnswer::No, 16, 1).pixmap(16).toImage());
}

}  // namespace
}  // namespace velmora
