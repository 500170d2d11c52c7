#pragma once
// What a view test needs to see painting: the paints one widget is asked for, and the pixels
// the window's backing store holds for a widget (what the screen shows), as against a fresh
// drawing of it. Header-only: the support sources also build into the Qt-free rules tests.
#include <QCoreApplication>
#include <QImage>
#include <QObject>
#include <QPaintEvent>
#include <QPixmap>
#include <QRegion>
#include <QScreen>
#include <QWidget>

namespace velmora::testing {

// Counts the paints of one widget, and the region they cover, while it lives.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
  ~PaintWatch() override { widget_->removeEventFilter(this); }
  int paints = 0;
  QRegion region;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++paints;
      region += static_cast<QPaintEvent*>(event)->region();
    }
    return false;
  }

 private:
  QWidget* widget_;
};

// The pixels the window's backing store holds for `widget`.
inline QImage OnScreen(QWidget* widget) {
  QWidget* window = widget->window();
  const QPoint at = widget->mapTo(window, QPoint(0, 0));
  return window->screen()
      ->grabWindow(window->winId(), at.x(), at.y(), widget->width(), widget->height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

// Runs what the events so far set off, to the paints their layouts ask for: a list lays itself
// out after a change, and only then asks its viewport and scroll bar to be painted.
inline void Settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

// `widget` drawn afresh, as `OnScreen` gives it.
inline QImage DrawnAfresh(QWidget* widget) {
  return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace velmora::testing
