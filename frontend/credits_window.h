#pragma once
#include <QDialog>

#include "common/platform.h"

namespace velmora {

// The credits window: 313 by 409, fixed border with a close box, modal. It has no state.
class CreditsWindow : public QDialog {
  Q_OBJECT
 public:
  CreditsWindow(Platform& platform, QWidget* parent = nullptr);

 private:
  Platform& platform_;
};

}  // namespace velmora
