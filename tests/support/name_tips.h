#pragma once
// What a view test needs to see cut names as a player does: the tooltip that resting the pointer
// on a place brings up, the text a tooltip label reads, and whether Qt cuts a list cell's text.
// Header-only: the support sources also build into the Qt-free rules tests.
#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QTextDocument>
#include <QToolTip>

namespace velmora::testing {

// What a tooltip label shows of `tip`: Qt shows a tip that looks like markup as markup.
inline QString ReadAsTyped(const QString& tip) {
  QTextDocument document;
  if (Qt::mightBeRichText(tip)) {
    document.setHtml(tip);
  } else {
    document.setPlainText(tip);
  }
  return document.toPlainText();
}

// Takes a tooltip off the screen at once (Qt lets one linger a moment after it is hidden).
inline void HideTip() {
  for (QWidget* widget : QApplication::allWidgets()) {
    if (widget->objectName() == QLatin1String("qtooltip_label")) widget->hide();
  }
}

// The tooltip that resting the pointer at `pos` of `widget` brings up; empty when none.
inline QString TipAt(QWidget* widget, QPoint pos) {
  HideTip();
  QHelpEvent help(QEvent::ToolTip, pos, widget->mapToGlobal(pos));
  QApplication::sendEvent(widget, &help);
  const QString tip = QToolTip::isVisible() ? QToolTip::text() : QString();
  HideTip();
  return tip;
}

// The tooltip of a list's cell.
inline QString CellTip(QAbstractItemView* view, const QModelIndex& cell) {
  return TipAt(view->viewport(), view->visualRect(cell).center());
}

// Whether Qt cuts the cell's text short: the cell drawn with the text whole differs from the
// cell as the list draws it.
inline bool CutByQt(QAbstractItemView* view, const QModelIndex& cell) {
  const QRect place = view->visualRect(cell);
  const Qt::TextElideMode mode = view->textElideMode();
  view->setTextElideMode(Qt::ElideNone);
  const QImage whole = view->viewport()->grab(place).toImage();
  view->setTextElideMode(mode);
  return view->viewport()->grab(place).toImage() != whole;
}

}  // namespace velmora::testing
