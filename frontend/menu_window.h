/*
 * Main menu widget: overrides painting and closing, keeps a background pixmap, adds buttons by row
 * and works on a MenuModel.
 */
#pragma once
#include <QPushButton>
#include <QWidget>
#include <memory>

#include "frontend/menu_model.h"

namespace velmora {

class ClickableLabel;

// The main menu: borderless, 721 by 459, centred.
class MenuWindow : public QWidget {
  Q_OBJECT
 public:
  explicit MenuWindow(MenuModel& model, QWidget* parent = nullptr);
  void Refresh();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QPushButton* AddButton(const char* name, int row);

  // Held by reference: the model must outlive the window.
  MenuModel& model_;
  QPixmap background_;
};

}  // namespace velmora
