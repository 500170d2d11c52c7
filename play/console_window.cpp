#include "play/console_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include "ui/twips.h"
#include "ui/widgets.h"

namespace velmora {

ConsoleWindow::ConsoleWindow(ConsoleModel& model, QWidget* parent)
    : QDialog(parent, kFixedDialogFlags), model_(model) {
  setObjectName("Command_Console");
  setWindowTitle("Console");
  setFixedSize(TwipSize(5775, 4455));

  log_ = new QPlainTextEdit(this);
  log_->setObjectName("Console_txt");
  log_->setReadOnly(true);
  log_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // &H0000FF00& on &H00000000&.
  log_->setStyleSheet("QPlainTextEdit { color: rgb(0, 255, 0); background: rgb(0, 0, 0); }");
  log_->setGeometry(QRect(TwipPoint(0, 0), TwipSize(5775, 3855)));

  command_ = new QPlainTextEdit(this);
  command_->setObjectName("Command_txt");
  command_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  command_->setGeometry(QRect(TwipPoint(0, 4455 - 615), TwipSize(4575, 615)));
  command_->installEventFilter(this);

  auto* send = new QPushButton("Send", this);
  send->setObjectName("Send_btn");
  send->setDefault(true);
  send->setStyleSheet(
      "QPushButton#Send_btn { background: rgb(192, 255, 192); "
      "border: 2px solid #404040; }");
  send->setGeometry(QRect(TwipPoint(4620, 3900), TwipSize(1110, 510)));

  connect(command_, &QPlainTextEdit::textChanged, this,
          [this] { model_.CommandText = command_->toPlainText().toStdString(); });
  connect(send, &QPushButton::clicked, this, &ConsoleWindow::Send);
  // Send stays the default; Escape does not hide the console, only a close request does.
  KeepDesignedKeys(this);
  Refresh();
}

void ConsoleWindow::Send() {
  model_.CommandText = command_->toPlainText().toStdString();
  model_.ClickSend();
  Refresh();
}

void ConsoleWindow::Refresh() {
  QString log = QString::fromStdString(model_.ConsoleLog);
  log.replace("\r\n", "\n");
  if (log_->toPlainText() != log) {
    log_->setPlainText(log);
    log_->verticalScrollBar()->setValue(log_->verticalScrollBar()->maximum());
  }
  const QString command = QString::fromStdString(model_.CommandText);
  if (command_->toPlainText() != command) command_->setPlainText(command);
  if (isVisible() != model_.visible) setVisible(model_.visible);
}

void ConsoleWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The player opens the console to type: the focus starts in the typing box every time, not
  // in the log above it (the first in the tab order) nor where it was when the console was hidden.
  command_->setFocus(Qt::OtherFocusReason);
}

void ConsoleWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  model_.RequestClose();
  hide();
}

void ConsoleWindow::reject() {
  model_.RequestClose();
  hide();
}

bool ConsoleWindow::eventFilter(QObject* watched, QEvent* event) {
  // Enter in the typing box presses the default button; Ctrl or Shift with Enter breaks the line.
  if (watched == command_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter && !(key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier))) {
      Send();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace velmora
