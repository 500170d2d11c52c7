#include "ui/as_typed.h"

#include <QLabel>
#include <QTextDocument>

namespace velmora {

QLabel* ShowAsTyped(QLabel* label) {
  label->setTextFormat(Qt::PlainText);
  return label;
}

QString TipAsTyped(const QString& text) {
  // A tooltip has no plain-text setting of its own: Qt guesses, so only a text it would take
  // for markup is escaped, and every other tooltip keeps its plain look.
  if (!Qt::mightBeRichText(text)) return text;
  return Qt::convertFromPlainText(text, Qt::WhiteSpacePre);
}

QString TitleAsTyped(const QString& text) {
  // A window title shows "[*]" only doubled; a lone one is taken out.
  QString title = text;
  title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
  return title;
}

}  // namespace velmora
