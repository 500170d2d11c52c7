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

// Enter and Escape as the game's dialogs are designed: Enter in a text box, list or combo
// presses a button only where one was made the default on purpose (call this after building the
// buttons), and Escape closes nothing, for no window of the game has a Cancel button. Left alone,
// a QDialog lets its push buttons answer Enter and closes on Escape.
void KeepDesignedKeys(QDialog* dialog);

// A push button that has the focus answers Enter (and keypad Enter) as it answers Space, in
// every window of the program, dialogs or not, default or not. Installed once on the
// application, before the first window is shown.
void AnswerEnterOnFocusedButtons();

// A name the player or a realmling file supplies may be longer than the place kept for it:
// then `box` shows the name's beginning ending in "…", and its tooltip gives the whole name (above
// the box's own tooltip, if it has one). The box's text stays the whole name, so what reads or
// copies it gets the name itself; a box with the focus shows its text as usual, from its start.
// For a label or a line edit; a word-wrapped label keeps the lines it has room for, the last
// one ending in "…".
void ElideName(QWidget* box);

// What an elided box shows now, and the tooltip it gives; the text itself when it fits.
QString ShownName(const QWidget* box);
QString NameTip(const QWidget* box);

// Centres a top-level window, with the frame the window manager puts around it, on the screen
// it is on. A window not yet shown takes the frame that the program's framed windows had, and
// is put right once it is on screen if its own frame differs.
void CentreOnScreen(QWidget* window);

// Runs `then` once, when the top-level window is first exposed on screen after its next show
// (under a window manager, once framed).
void AtFirstExposure(QWidget* window, std::function<void()> then);

// The frame (title bar and borders) the window manager put around a top-level window, read
// from the window system; none before it has framed the window, or without a window manager.
QMargins WindowFrame(const QWidget* window);

// Keeps watch on the frames the window manager gives the program's windows, for CentreOnScreen.
// Installed once on the application, before the first window is shown.
void LearnWindowFrames();

// The serif face of the game's texts, carried in the program's resources and registered on the
// first call (once there is an application).
QString SerifFamily();

}  // namespace velmora
