#include "ui/cached_frame_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <cmath>

namespace velmora {
namespace {

// The kept-frame box must look exactly as the plain read-only box it stands for, at every scale
// and for every text the clock shows: both sit side by side on one window, and are drawn at a
// scale of 1 and 2 and compared pixel for pixel.
class CachedFrameBoxTest : public ::testing::Test {
 public:
  CachedFrameBoxTest() {
    window.resize(240, 40);
    for (QLineEdit* box : {static_cast<QLineEdit*>(&kept), &plain}) {
      box->setReadOnly(true);
      box->setAlignment(Qt::AlignCenter);
      box->setFocusPolicy(Qt::NoFocus);  // neither shows a focus frame
    }
    kept.setGeometry(10, 6, 92, 21);
    plain.setGeometry(120, 6, 92, 21);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  // The box as the window shows it, at `ratio`.
  QImage Drawn(QLineEdit& box, qreal ratio) {
    QImage image((QSizeF(box.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);  // a pixel the box leaves unpainted shows
    QPainter painter(&image);
    window.render(&painter, QPoint(), QRegion(box.geometry()));
    painter.end();
    return image;
  }
  void ExpectAlike(const QString& text) {
    kept.setText(text);
    plain.setText(text);
    QApplication::processEvents();
    for (const qreal ratio : {1.0, 2.0}) {
      const QImage a = Drawn(kept, ratio);
      const QImage b = Drawn(plain, ratio);
      EXPECT_EQ(a, b) << "text \"" << text.toStdString() << "\" at scale " << ratio;
    }
  }

  QWidget window;
  CachedFrameBox kept{&window};
  QLineEdit plain{&window};
};

TEST_F(CachedFrameBoxTest, LooksAsThePlainBoxForEveryTickOfTheClock) {
  for (const char* text : {"00:00:00:00", "00:00:10:05", "01:23:45:67", "99:59:59:9", "1", ""}) {
    ExpectAlike(text);
  }
  // A text too wide for the box, and a hint in an empty one, are shown the plain way.
  ExpectAlike("A text much too wide to be seen whole in the box");
  kept.setPlaceholderText("none");
  plain.setPlaceholderText("none");
  ExpectAlike("");
}

// A new text is drawn over the kept frame: the frame itself is drawn once, and again only when
// what it depends on changes.
TEST_F(CachedFrameBoxTest, TheFrameIsDrawnOnceForManyTicks) {
  const qreal ratio = kept.devicePixelRatio();
  if (ratio != std::floor(ratio)) GTEST_SKIP() << "at a fractional scale the frame is not kept";
  kept.setText("00:00:00:00");
  QApplication::processEvents();
  kept.repaint();
  const long long before = kept.FramesDrawn();
  for (int tenth = 1; tenth <= 20; ++tenth) {
    kept.setText(QString("00:00:%1:%2").arg(tenth / 10, 2, 10, QChar('0')).arg(tenth % 10));
    kept.repaint();
  }
  EXPECT_EQ(kept.FramesDrawn(), before);

  kept.setEnabled(false);
  plain.setEnabled(false);
  kept.repaint();
  EXPECT_EQ(kept.FramesDrawn(), before + 1);
  ExpectAlike("00:00:02:01");
}

}  // namespace
}  // namespace velmora
