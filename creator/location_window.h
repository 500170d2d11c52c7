#pragma once
#include <QDialog>

#include "creator/location_model.h"

class QLabel;
class QLineEdit;

namespace velmora {

class ClickableLabel;

// The location window `Set_Location`: 9000 by 7335 twips, the region map at its top, fixed
// border with a close box, modal over the creator window.
class LocationWindow : public QDialog {
  Q_OBJECT
 public:
  // `model` is loaded already; it lives while the window is open.
  explicit LocationWindow(LocationModel& model, QWidget* parent = nullptr);
  LocationModel& Model() { return model_; }
  void Refresh();

 private:
  template <typename Handler>
  void Run(Handler handler);

  LocationModel& model_;
  QLabel* map_ = nullptr;
  ClickableLabel* marker_ = nullptr;
  QLineEdit* xAxis_ = nullptr;
  QLineEdit* yAxis_ = nullptr;
};

}  // namespace velmora
