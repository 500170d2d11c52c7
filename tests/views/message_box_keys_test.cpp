// The real platform's message and input boxes under the keys: the focused button answers Enter,
// and with the focus left where the box puts it, Enter gives the designed default.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>

#include "support/temp_folder.h"
#include "ui/qt_platform.h"

namespace velmora {
namespace {

// Runs `keys` on the modal box as soon as it stands on the screen.
void WhenTheBoxIsUp(std::function<void(QWidget* box)> keys) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, keys] {
    QWidget* box = QApplication::activeModalWidget();
    if (box == nullptr || !box->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    keys(box);
  });
  poll->start(5);
}

// A key as the box's control with the focus gets it.
void Press(QWidget* box, Qt::Key key) {
  QWidget* focus = box->focusWidget();
  QTest::keyClick(focus != nullptr ? focus : box, key);
}

TEST(MessageBoxKeys, TheFocusedButtonAnswersEnter) {
  testing::TempFolder folder;
  QtPlatform platform(QString::fromStdString(folder.Path()));
  const struct {
    std::vector<Qt::Key> keys;
    MessageAnswer answer;
  } cases[] = {
      {{Qt::Key_Return}, MessageAnswer::Yes},              // the default: Yes
      {{Qt::Key_Tab, Qt::Key_Return}, MessageAnswer::No},  // the focus moved to No
      {{Qt::Key_Tab, Qt::Key_Enter}, MessageAnswer::No},   // keypad Enter alike
      {{Qt::Key_Tab, Qt::Key_Space}, MessageAnswer::No},
  };
  for (const auto& c : cases) {
    WhenTheBoxIsUp([&c](QWidget* box) {
      for (Qt::Key key : c.keys) Press(box, key);
    });
    EXPECT_EQ(
        platform.ShowMessage("Are you sure?", "", MessageIcon::Warning, MessageButtons::YesNo),
        c.answer)
        << c.keys.size();
  }
  bool closed = false;
  WhenTheBoxIsUp([&closed](QWidget* box) {
    Press(box, Qt::Key_Return);
    closed = !box->isVisible();
  });
  EXPECT_EQ(platform.ShowMessage("Done.", "", MessageIcon::Information, MessageButtons::Ok),
            MessageAnswer::Ok);
  EXPECT_TRUE(closed);
}

// Enter in the input box's text field is its OK; on the focused Cancel it cancels.
TEST(MessageBoxKeys, InputBoxTakesEnterAsOkUnlessCancelHasTheFocus) {
  testing::TempFolder folder;
  QtPlatform platform(QString::fromStdString(folder.Path()));
  WhenTheBoxIsUp([](QWidget* box) {
    QTest::keyClicks(box->focusWidget(), "mine");
    Press(box, Qt::Key_Return);
  });
  EXPECT_EQ(platform.AskText("Choose a name", "Create game profile"), "mine");
  WhenTheBoxIsUp([](QWidget* box) {
    QTest::keyClicks(box->focusWidget(), "mine");
    for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
      if (button->text().remove('&') == "Cancel") button->setFocus();
    }
    Press(box, Qt::Key_Return);
  });
  EXPECT_EQ(platform.AskText("Choose a name", "Create game profile"), "");
}

}  // namespace
}  // namespace velmora
