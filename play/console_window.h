#pragma once
// The console Command_Console: a small log window that closing only hides.
#include <QDialog>

#include "play/console_model.h"

class QPlainTextEdit;
class QPushButton;

namespace velmora {

class ConsoleWindow : public QDialog {
  Q_OBJECT
 public:
  explicit ConsoleWindow(ConsoleModel& model, QWidget* parent = nullptr);
  ConsoleModel& Model() { return model_; }
  void Refresh();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Send();

  ConsoleModel& model_;
  QPlainTextEdit* log_;
  QPlainTextEdit* command_;
};

}  // namespace velmora
