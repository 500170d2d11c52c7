#pragma once
// Linux has no per-window system menu, so taking away a window's Close, Size or Move command
// is done with window flags and an event filter: the title bar loses its close box, the size
// is fixed, a close request from the window manager is refused and a moved window goes back.
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

namespace velmora {

void TrimSystemMenu(QWidget* window, bool removeClose, bool removeSize, bool removeMove);

class WindowGuard : public QObject {
  Q_OBJECT
 public:
  WindowGuard(QWidget* window, bool refuseClose, bool refuseMove);
  bool refuseClose() const { return refuseClose_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void TakePlaceOnScreen();

  QPointer<QWidget> window_;
  bool refuseClose_;
  bool refuseMove_;
  bool placed_ = false;
  bool restoring_ = false;
  QPoint place_;
};

}  // namespace velmora
