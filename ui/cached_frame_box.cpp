#include "ui/cached_frame_box.h"

#include <QPaintEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <memory>

namespace velmora {

namespace {

// The plain box's own spacing around its text line.
constexpr int kHorizontalMargin = 2;
constexpr int kVerticalMargin = 1;

}  // namespace

CachedFrameBox::CachedFrameBox(QWidget* parent) : QLineEdit(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QBrush CachedFrameBox::Backdrop() const {
  // Widgets between the box and the one that fills its background draw nothing behind it.
  for (const QWidget* w = parentWidget(); w != nullptr; w = w->parentWidget()) {
    if (w->autoFillBackground() || w->isWindow()) return w->palette().brush(w->backgroundRole());
  }
  return palette().brush(backgroundRole());
}

bool CachedFrameBox::PlainTextOnly() const {
  return echoMode() == QLineEdit::Normal && !hasFocus() && !hasSelectedText() &&
         (!text().isEmpty() || placeholderText().isEmpty());
}

void CachedFrameBox::paintEvent(QPaintEvent* event) {
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  const QBrush backdrop = Backdrop();
  {
    QPainter painter(this);
    const qreal ratio = painter.paintEngine()->paintDevice()->devicePixelRatio();
    Placed placed;
    // A picture at a fractional scale would not fall on the screen's pixels as a drawing does.
    if (ratio == std::floor(ratio) && backdrop.style() == Qt::SolidPattern && PlainTextOnly() &&
        Place(panel, placed)) {
      const Key key{size(),
                    ratio,
                    palette().cacheKey(),
                    style(),
                    static_cast<int>(panel.state),
                    backdrop.color().rgba()};
      if (!(key == key_) || frame_.isNull()) {
        frame_ = QPixmap(size() * ratio);
        frame_.setDevicePixelRatio(ratio);
        QPainter frame(&frame_);
        frame.fillRect(rect(), backdrop);
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &frame, this);
        key_ = key;
        ++framesDrawn_;
      }
      painter.drawPixmap(0, 0, frame_);
      if (placed.layout != nullptr) {
        painter.setClipRect(placed.clip);
        painter.setPen(palette().text().color());
        placed.layout->draw(&painter, placed.topLeft, {}, placed.clip);
      }
      return;
    }
    painter.fillRect(rect(), backdrop);
  }
  ++framesDrawn_;
  QLineEdit::paintEvent(event);
}

// Places the text where the plain box places it, pixel for pixel.
bool CachedFrameBox::Place(const QStyleOptionFrame& panel, Placed& placed) {
  const QString shown = text();
  if (shown.isEmpty()) return true;
  const QRect r = style()
                      ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                      .marginsRemoved(textMargins());

  placed.layout = std::make_unique<QTextLayout>(shown, font());
  QTextLayout& layout = *placed.layout;
  layout.setCacheEnabled(true);  // shaped once, for placing and for drawing
  QTextOption option = layout.textOption();
  option.setTextDirection(layoutDirection());
  option.setFlags(QTextOption::IncludeTrailingSpaces);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();

  const QFontMetrics metrics = fontMetrics();
  const int lineHeight = std::max(metrics.boundingRect(shown).height(), metrics.height());
  const Qt::Alignment aligned = QStyle::visualAlignment(layoutDirection(), alignment());
  int top = r.y() + (r.height() - lineHeight + 1) / 2;
  if (aligned & Qt::AlignBottom) top = r.bottom() + 1 - lineHeight - kVerticalMargin;
  if (aligned & Qt::AlignTop) top = r.y() + kVerticalMargin;
  const QRect lineRect(r.x() + kHorizontalMargin, top, r.width() - 2 * kHorizontalMargin,
                       lineHeight);

  const int widthUsed = qRound(line.naturalTextWidth()) + 1;
  // Too wide to be seen whole: the plain box scrolls it to its cursor.
  if (widthUsed > lineRect.width()) return false;
  int scroll = 0;
  if (aligned & Qt::AlignRight) scroll = widthUsed - lineRect.width() + 1;
  if (aligned & Qt::AlignHCenter) scroll = (widthUsed - lineRect.width()) / 2;
  placed.topLeft = lineRect.topLeft() - QPoint(scroll, qRound(line.ascent()) - metrics.ascent());
  placed.clip = r;
  return true;
}

}  // namespace velmora
