#include "ui/cut_names.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QToolTip>

#include "ui/as_typed.h"

namespace velmora {

namespace {

// The whole name, then the control's own tooltip.
QString TipFor(const QString& name, const QWidget* control) {
  const QString own = control != nullptr ? control->toolTip() : QString();
  return TipAsTyped(own.isEmpty() ? name : name + QLatin1Char('\n') + own);
}

}  // namespace

bool CutNameDelegate::IsCut(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem cell = option;
  initStyleOption(&cell, index);
  if (cell.text.isEmpty() || cell.textElideMode == Qt::ElideNone ||
      (cell.features & QStyleOptionViewItem::WrapText)) {
    return false;
  }
  // The width the cell asks for, with its icon and the style's margins, against the width it
  // has: the style cuts the text exactly when it does not fit.
  return sizeHint(option, index).width() > option.rect.width();
}

bool CutNameDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                const QStyleOptionViewItem& option, const QModelIndex& index) {
  if (event != nullptr && view != nullptr && event->type() == QEvent::ToolTip && index.isValid() &&
      IsCut(option, index)) {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    QToolTip::showText(event->globalPos(), TipFor(cell.text, view), view->viewport(), option.rect);
    return true;
  }
  return QStyledItemDelegate::helpEvent(event, view, option, index);
}

void TipCutNames(QAbstractItemView* view) { view->setItemDelegate(new CutNameDelegate(view)); }

int NameComboBox::Room() const {
  QStyleOptionComboBox option;
  initStyleOption(&option);
  const QRect field =
      style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  // The style draws the entry one pixel in from each side of its field.
  return field.width() - 2;
}

QString NameComboBox::ShownText() const {
  const QString entry = currentText();
  if (isEditable() || QFontMetricsF(font()).horizontalAdvance(entry) <= Room()) return entry;
  return fontMetrics().elidedText(entry, Qt::ElideRight, Room());
}

bool NameComboBox::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip && ShownText() != currentText()) {
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), TipFor(currentText(), this),
                       this);
    return true;
  }
  return QComboBox::event(event);
}

void NameComboBox::paintEvent(QPaintEvent* event) {
  if (isEditable()) {
    QComboBox::paintEvent(event);
    return;
  }
  // As QComboBox paints itself, with the entry as shown.
  QStylePainter painter(this);
  painter.setPen(palette().color(QPalette::Text));
  QStyleOptionComboBox option;
  initStyleOption(&option);
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  if (currentIndex() < 0 && !placeholderText().isEmpty()) {
    option.palette.setBrush(QPalette::ButtonText, option.palette.placeholderText());
    option.currentText = placeholderText();
  } else {
    option.currentText = ShownText();
  }
  painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

}  // namespace velmora
