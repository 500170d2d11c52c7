#include "ui/widgets.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

namespace velmora {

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
    const QStringList families = QFontDatabase::families();
    for (const QString& wanted : {QStringLiteral("Sylfaen"), QStringLiteral("DejaVu Serif"),
                                  QStringLiteral("Liberation Serif"), QStringLiteral("Noto Serif")}) {
      if (families.contains(wanted)) return wanted;
    }
    return QStringLiteral("serif");
  }();
  return family;
}

}  // namespace velmora
