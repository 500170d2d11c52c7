#pragma once
// Small widgets shared by the windows.
#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QRect>
#include <string_view>

class QLineEdit;

namespace velmora {

// A label or picture that answers a click, as the game's links and markers do.
class ClickableLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
      emit clicked();
    }
    QLabel::mouseReleaseEvent(event);
  }
};

// A text of the rules (UTF-8) as the toolkit shows it.
inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Sets a control's text only when it differs from what it shows, so that a timer redrawing the
// same value costs no repaint and leaves a selection alone.
void SetIfChanged(QLineEdit* box, const QString& text);
void SetIfChanged(QLabel* label, const QString& text);

// A box that shows a value and takes no typing: named, read-only, centred and out of the tab
// order; placed at `place` when one is given.
QLineEdit* ReadOnlyBox(QWidget* parent, const QString& name, QRect place = QRect());

// A dialog with a fixed single border and a close box, but no minimise or maximise box.
inline constexpr Qt::WindowFlags kFixedDialogFlags =
    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
    Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;

// Enter and Escape as the game's dialogs are designed: Enter presses a button only where one was
// made the default on purpose (call this after building the buttons), and Escape closes
// nothing, for no window of the game has a Cancel button. Left alone, a QDialog lets its push
// buttons answer Enter and closes on Escape.
void KeepDesignedKeys(QDialog* dialog);

// Centres a top-level window on the screen it is on.
void CentreOnScreen(QWidget* window);

// The serif face of the game's texts, carried in the program's resources and registered on the
// first call (once there is an application).
QString SerifFamily();

}  // namespace velmora
