#include "ui/window_guard.h"

#include <QCloseEvent>
#include <QEvent>
#include <QMoveEvent>
#include <QWindow>

namespace velmora {

WindowGuard::WindowGuard(QWidget* window, bool refuseClose, bool refuseMove)
    : QObject(window), window_(window), refuseClose_(refuseClose), refuseMove_(refuseMove) {
  window->installEventFilter(this);
}

bool WindowGuard::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_) return false;
  if (event->type() == QEvent::Close && refuseClose_ && event->spontaneous()) {
    // Only the window's own buttons and menus close it.
    event->ignore();
    return true;
  }
  if (refuseMove_ && event->type() == QEvent::Move && !restoring_) {
    // A place is read by the frame's corner, as move() takes it back, and only where the frame
    // is known: before the window manager has framed the window, Qt counts its inner area's
    // corner as the frame's, and a window taken back there stood a title bar lower.
    const QWindow* handle = window_->windowHandle();
    const bool framed = handle != nullptr && !handle->frameMargins().isNull();
    if (!event->spontaneous()) {
      // The program's own placement (centred before it is shown, or put right once framed).
      placed_ = true;
      place_ = window_->pos();
    } else if (!framed) {
      // Not framed yet: no one has dragged it.
    } else if (!placed_) {
      // Placed by the window manager alone: it stays where it was put.
      placed_ = true;
      place_ = window_->pos();
    } else if (window_->pos() != place_) {
      restoring_ = true;
      window_->move(place_);
      restoring_ = false;
    }
  }
  return false;
}

void TrimSystemMenu(QWidget* window, bool removeClose, bool removeSize, bool removeMove) {
  if (window == nullptr) return;
  Qt::WindowFlags flags = window->windowFlags();
  flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (removeClose) flags &= ~Qt::WindowCloseButtonHint;
  if (removeSize) flags &= ~Qt::WindowMaximizeButtonHint;
  bool visible = window->isVisible();
  window->setWindowFlags(flags);
  if (removeSize) window->setFixedSize(window->size());
  if (removeClose || removeMove) new WindowGuard(window, removeClose, removeMove);
  if (visible) window->show();
}

}  // namespace velmora
