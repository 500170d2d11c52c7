#include "ui/widgets.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace velmora {

namespace {
class EscapeKeeper : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The key reaches the dialog only when the control with the focus left it unused.
    if (watched == parent() && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
      event->accept();
      return true;
    }
    return false;
  }
};
}  // namespace

void KeepDesignedKeys(QDialog* dialog) {
  for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
    if (!button->isDefault()) button->setAutoDefault(false);
  }
  dialog->installEventFilter(new EscapeKeeper(dialog));
}

void CentreOnScreen(QWidget* window) {
  QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  QRect area = screen->availableGeometry();
  QSize size = window->frameGeometry().size();
  if (!window->isVisible()) size = window->size();
  window->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

QString SerifFamily() {
  static const QString family = [] {
    // The game's face travels inside the program, so that every window looks, and keeps its
    // texts in their boxes, the same on any system.
    QString carried;
    for (const char* file : {":/fonts/Yrsa-Regular.ttf", ":/fonts/Yrsa-Bold.ttf"}) {
      const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
      if (carried.isEmpty() && id >= 0) {
        carried = QFontDatabase::applicationFontFamilies(id).value(0);
      }
    }
    if (!carried.isEmpty()) return carried;
    // A build without its resources still draws with a serif of the system.
    const QStringList families = QFontDatabase::families();
    for (const QString& wanted :
         {QStringLiteral("Sylfaen"), QStringLiteral("DejaVu Serif"),
          QStringLiteral("Liberation Serif"), QStringLiteral("Noto Serif")}) {
      if (families.contains(wanted)) return wanted;
    }
    return QStringLiteral("serif");
  }();
  return family;
}

void SetIfChanged(QLineEdit* box, const QString& text) {
  if (box->text() != text) box->setText(text);
}

void SetIfChanged(QLabel* label, const QString& text) {
  if (label->text() != text) label->setText(text);
}

QLineEdit* ReadOnlyBox(QWidget* parent, const QString& name, QRect place) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setReadOnly(true);
  box->setAlignment(Qt::AlignCenter);
  box->setFocusPolicy(Qt::NoFocus);
  if (place.isValid()) box->setGeometry(place);
  return box;
}

}  // namespace velmora
