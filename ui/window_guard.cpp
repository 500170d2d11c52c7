#include "ui/window_guard.h"

#include <QCloseEvent>
#include <QEvent>
#include <QMoveEvent>
#include <QTimer>
#include <QWindow>

#include "ui/widgets.h"

namespace velmora {

WindowGuard::WindowGuard(QWidget* window, bool refuseClose, bool refuseMove)
    : QObject(window), window_(window), refuseClose_(refuseClose), refuseMove_(refuseMove) {
  window->installEventFilter(this);
  if (refuseMove) TakePlaceOnScreen();
}

// The place is taken once the window stands on screen, framed, and after the program has put
// it right at that same moment (CentreOnScreen); moves before that are its placing, not a drag.
void WindowGuard::TakePlaceOnScreen() {
  if (window_ == nullptr) return;
  QPointer<WindowGuard> guard(this);
  AtFirstExposure(window_, [guard] {
    QTimer::singleShot(0, guard, [guard] {
      if (guard == nullptr || guard->window_ == nullptr) return;
      guard->placed_ = true;
      guard->place_ = guard->window_->geometry().topLeft();
    });
  });
}

bool WindowGuard::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_) return false;
  if (event->type() == QEvent::Close && refuseClose_ && event->spontaneous()) {
    // Only the window's own buttons and menus close it.
    event->ignore();
    return true;
  }
  if (refuseMove_ && event->type() == QEvent::Hide) {
    // Shown again, it is placed again. (A filter is not installed from within a filter.)
    placed_ = false;
    QTimer::singleShot(0, this, [this] { TakePlaceOnScreen(); });
  } else if (refuseMove_ && event->type() == QEvent::Move && placed_ && !restoring_) {
    // The window is read and put back by its inner area, as Qt and the window manager both read
    // it whatever either knows of the frame at that moment.
    if (!event->spontaneous()) {
      place_ = window_->geometry().topLeft();  // the program's own placement
    } else if (window_->geometry().topLeft() != place_) {
      restoring_ = true;
      window_->setGeometry(QRect(place_, window_->size()));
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
