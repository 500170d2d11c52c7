#pragma once
#include <QDialog>

#include "frontend/options_model.h"

class QListWidget;
class QLineEdit;

namespace velmora {

// The options window: 273 by 232, fixed border with a close box, modal.
class OptionsWindow : public QDialog {
  Q_OBJECT
 public:
  OptionsWindow(const DataFolder& folder, Platform& platform, QWidget* parent = nullptr);
  OptionsModel& Model() { return model_; }
  void Refresh();

 private:
  OptionsModel model_;
  QListWidget* languages_;
  QLineEdit* playerName_;
};

}  // namespace velmora
