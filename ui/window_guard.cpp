#include "ui/window_guard.h"

#include <QCloseEvent>
#include <QEvent>
#include <QMoveEvent>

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
  if (refuseMove_) {
    if (event->type() == QEvent::Show) {
      placed_ = true;
      place_ = window_->pos();
    } else if (event->type() == QEvent::Move && placed_ && !restoring_ && event->spontaneous()) {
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
