#pragma once
// What the window guards of ui/window_guard.h make of a window, read by the view tests.
#include <QObject>
#include <QWidget>

#include "ui/window_guard.h"

namespace velmora::testing {

// Whether a close request that did not come from the program is refused for `window`.
inline bool RefusesUserClose(const QWidget* window) {
  for (QObject* child : window->children()) {
    if (auto* guard = qobject_cast<WindowGuard*>(child)) {
      if (guard->refuseClose()) return true;
    }
  }
  return false;
}

}  // namespace velmora::testing
