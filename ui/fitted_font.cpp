#include "ui/fitted_font.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>

namespace velmora {

namespace {

QStringList OwnTexts(const QWidget* control) {
  QStringList texts;
  if (const auto* combo = qobject_cast<const QComboBox*>(control)) {
    for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
  } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
    texts << button->text();
  } else if (const auto* label = qobject_cast<const QLabel*>(control)) {
    texts << label->text();
  } else if (const auto* tabs = qobject_cast<const QTabBar*>(control)) {
    for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
  } else if (const auto* list = qobject_cast<const QListWidget*>(control)) {
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
  }
  return texts;
}

// Each line of each text within `box`, on one line each.
bool LinesFit(const QFontMetricsF& metrics, const QStringList& texts, const QRectF& box) {
  for (const QString& text : texts) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    if (metrics.height() * static_cast<double>(lines.size()) > box.height()) return false;
    for (const QString& line : lines) {
      if (metrics.horizontalAdvance(line) > box.width()) return false;
    }
  }
  return true;
}

// Each word of each text within `width`.
bool WordsFit(const QFontMetricsF& metrics, const QStringList& texts, double width) {
  for (const QString& text : texts) {
    for (const QString& word :
         text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
      if (metrics.horizontalAdvance(word) > width) return false;
    }
  }
  return true;
}

bool LabelFits(const QLabel* label, const QFontMetricsF& metrics, const QStringList& texts) {
  const int margin = label->margin();
  QRectF box = QRectF(label->contentsRect()).adjusted(margin, margin, -margin, -margin);
  // The indent stands on the side the text is aligned to; without one set, a framed label
  // keeps half an "x" there.
  double indent = label->indent();
  if (indent < 0)
    indent = label->frameWidth() > 0 ? metrics.horizontalAdvance(QLatin1Char('x')) / 2 : 0;
  const Qt::Alignment align = label->alignment();
  if (align & Qt::AlignLeft) box.adjust(indent, 0, 0, 0);
  if (align & Qt::AlignRight) box.adjust(0, 0, -indent, 0);
  if (align & Qt::AlignTop) box.adjust(0, indent, 0, 0);
  if (align & Qt::AlignBottom) box.adjust(0, 0, 0, -indent);
  if (!label->wordWrap()) return LinesFit(metrics, texts, box);
  // Wrapped at blanks only: a word wider than the box is cut, not broken.
  if (!WordsFit(metrics, texts, box.width())) return false;
  for (const QString& text : texts) {
    const QRectF needed =
        metrics.boundingRect(box, static_cast<int>(align) | Qt::TextWordWrap, text);
    if (needed.height() > box.height()) return false;
  }
  return true;
}

}  // namespace

bool TextsFit(const QWidget* control, const QStringList& texts) {
  const QStringList wanted = texts.isEmpty() ? OwnTexts(control) : texts;
  const QFontMetricsF metrics(control->font());
  QStyle* style = control->style();
  if (const auto* combo = qobject_cast<const QComboBox*>(control)) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    const QRect field =
        style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    // The entry is drawn a pixel inside the field on either side.
    return LinesFit(metrics, wanted, QRectF(field).adjusted(1, 0, -1, 0));
  }
  if (const auto* button = qobject_cast<const QPushButton*>(control)) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect contents = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    return LinesFit(metrics, wanted, contents);
  }
  if (const auto* label = qobject_cast<const QLabel*>(control)) {
    return LabelFits(label, metrics, wanted);
  }
  if (const auto* list = qobject_cast<const QListWidget*>(control)) {
    // Within the frame, beside a scroll bar that may come, and the entry's own margins.
    const int frame = list->frameWidth();
    const int scrollBar = list->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
                              ? 0
                              : style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const QRectF box(0, 0, list->width() - 2 * frame - scrollBar - 2 * margin,
                     list->height() - 2 * frame);
    if (!list->wordWrap()) return LinesFit(metrics, wanted, box);
    // An entry of a list that wraps takes the lines it needs: only a word wider than the list
    // is cut.
    return WordsFit(metrics, wanted, box.width());
  }
  if (const auto* header = qobject_cast<const QHeaderView*>(control)) {
    // Each caption within its section.
    for (int section = 0; section < header->count(); ++section) {
      if (header->isSectionHidden(section)) continue;
      if (header->sectionSizeHint(section) > header->sectionSize(section)) return false;
    }
    return true;
  }
  if (const auto* tabs = qobject_cast<const QTabBar*>(control)) {
    // Every tab at its full size, side by side, within the strip.
    return tabs->sizeHint().width() <= tabs->width() && tabs->sizeHint().height() <= tabs->height();
  }
  return LinesFit(metrics, wanted, control->contentsRect());
}

double SetFittedFont(QWidget* control, QFont font, const QStringList& texts) {
  // Style sheets take their part of the box (borders, padding) once the control is polished.
  control->ensurePolished();
  control->setFont(font);
  double size = font.pointSizeF();
  if (size <= 0) return size;  // a font sized in pixels is left as it is
  constexpr double kStep = 0.25;
  while (size - kStep >= kSmallestFittedPoints && !TextsFit(control, texts)) {
    size -= kStep;
    font.setPointSizeF(size);
    control->setFont(font);
  }
  return size;
}

}  // namespace velmora
