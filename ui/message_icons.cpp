/*
 * Draws the message and answer icons in code rather than loading images. Each shape is laid out on
 * a 32 by 32 design box, and Drawn scales that box to the requested logical size and device pixel
 * ratio. MessageIconPixmap picks the information, warning or critical drawing. AnswerIcon wraps a
 * tick or a cross in a QIcon.
 */
#include "ui/message_icons.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <cmath>

namespace velmora {
namespace {

// The game's ink for outlines, as on its other icons.
const QColor kInk(0x2d, 0x24, 0x18);

// A disc in a top-to-bottom gradient with an ink rim, filling the 32 by 32 box.
void Disc(QPainter& painter, const QColor& light, const QColor& dark) {
  QLinearGradient fill(0, 2, 0, 30);
  fill.setColorAt(0, light);
  fill.setColorAt(1, dark);
  painter.setPen(QPen(kInk, 1.5));
  painter.setBrush(fill);
  // Inset by 1.75 so the 1.5-wide pen, centred on the outline, ends exactly at 1 and 31 inside the
  // box.
  painter.drawEllipse(QRectF(1.75, 1.75, 28.5, 28.5));
}

void Information(QPainter& painter) {
  Disc(painter, QColor(0x5b, 0x9b, 0xe0), QColor(0x1f, 0x5a, 0xa6));
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  // The dot and the bar below it are both centred on x 16: 13.5 + 2.5 and 13.75 + 2.25.
  painter.drawEllipse(QRectF(13.5, 6.5, 5, 5));
  painter.drawRoundedRect(QRectF(13.75, 13.5, 4.5, 12.5), 1.5, 1.5);
}

void Warning(QPainter& painter) {
  QPainterPath triangle;
  triangle.moveTo(16, 2.5);
  triangle.lineTo(30, 28.5);
  triangle.lineTo(2, 28.5);
  triangle.closeSubpath();
  QLinearGradient fill(0, 3, 0, 28);
  fill.setColorAt(0, QColor(0xf6, 0xd3, 0x5c));
  fill.setColorAt(1, QColor(0xe0, 0x9a, 0x1e));
  // Round joins keep the sharp apex from spiking past the box; a mitred join there would reach
  // well above y 2.5.
  painter.setPen(QPen(kInk, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(fill);
  painter.drawPath(triangle);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kInk);
  painter.drawRoundedRect(QRectF(14, 10, 4, 10.5), 1.5, 1.5);
  painter.drawEllipse(QRectF(13.75, 22, 4.5, 4.5));
}

void Critical(QPainter& painter) {
  Disc(painter, QColor(0xe8, 0x5a, 0x4f), QColor(0xa8, 0x1e, 0x1e));
  painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(10.5, 10.5), QPointF(21.5, 21.5));
  painter.drawLine(QPointF(21.5, 10.5), QPointF(10.5, 21.5));
}

// A stroke in the answer's colour over a slightly wider ink one, on the 32 by 32 box.
void Mark(QPainter& painter, const QPainterPath& path, const QColor& colour) {
  painter.setBrush(Qt::NoBrush);
  // The ink stroke is 8 wide under a 5-wide coloured one, leaving a 1.5 ink edge on each side.
  painter.setPen(QPen(kInk, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(path);
  painter.setPen(QPen(colour, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(path);
}

void Tick(QPainter& painter) {
  QPainterPath tick;
  tick.moveTo(6, 17);
  tick.lineTo(13, 24);
  tick.lineTo(26, 8);
  Mark(painter, tick, QColor(0x3c, 0xa0, 0x3c));
}

void Cross(QPainter& painter) {
  QPainterPath cross;
  cross.moveTo(8, 8);
  cross.lineTo(24, 24);
  cross.moveTo(24, 8);
  cross.lineTo(8, 24);
  Mark(painter, cross, QColor(0xd0, 0x3a, 0x30));
}

// A square of `size` logical pixels at `ratio`, drawn by `draw` on a 32 by 32 box.
template <typename Draw>
QPixmap Drawn(int size, qreal ratio, Draw draw) {
  if (size <= 0) return {};
  // The negated test also catches NaN, which would fail ratio <= 0.
  if (!(ratio > 0)) ratio = 1;
  // For example, size 20 at ratio 1.5 gives a 30-pixel square, drawn at scale 30/32.
  const int side = static_cast<int>(std::ceil(size * ratio));
  QPixmap pixmap(side, side);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(side / 32.0, side / 32.0);
  draw(painter);
  painter.end();
  // Makes the pixmap show at size logical pixels: 30 / 1.5 = 20.
  pixmap.setDevicePixelRatio(ratio);
  return pixmap;
}

}  // namespace

QPixmap MessageIconPixmap(MessageIcon icon, int size, qreal ratio) {
  switch (icon) {
    case MessageIcon::Information:
      return Drawn(size, ratio, Information);
    case MessageIcon::Warning:
      return Drawn(size, ratio, Warning);
    case MessageIcon::Critical:
      return Drawn(size, ratio, Critical);
    case MessageIcon::None:
      break;
  }
  // None, and any value outside the listed cases, gives a null pixmap.
  return {};
}

QIcon AnswerIcon(MessageAnswer answer, int size, qreal ratio) {
  // Every answer other than No gets the tick.
  return QIcon(Drawn(size, ratio, answer == MessageAnswer::No ? Cross : Tick));
}

}  // namespace velmora
