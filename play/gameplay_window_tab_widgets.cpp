#include "play/gameplay_window_tab_widgets.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include "common/codes.h"
#include "play/display.h"
#include "ui/as_typed.h"
#include "ui/pictures.h"
#include "ui/twips.h"

namespace velmora::tabs {

QColor ResourceBoxColour(int resource) {
  // Any index outside 0..kResourceCount-1 gets plain white, so callers can pass -1 for "no
  // resource". The colour's System flag is not consulted here; only its RGB values are used.
  if (resource < 0 || resource >= kResourceCount) return QColor(255, 255, 255);
  const DisplayColour& colour = kResourceBackColours[static_cast<std::size_t>(resource)];
  return QColor(colour.Red, colour.Green, colour.Blue);
}

// Unpacks 0xRRGGBB one byte per channel, e.g. 0x3366CC gives red 51, green 102, blue 204; any bits
// above the low 24 are masked away.
QColor RgbColour(unsigned rgb) {
  return QColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                static_cast<int>(rgb & 0xFF));
}

QLabel* Caption(QWidget* parent, const QString& text, QRect place, bool bold) {
  // Captions also show what the realmlings' files say: their regions, trade blocs and names.
  auto* label = ShowAsTyped(new QLabel(text, parent));
  label->setGeometry(place);
  if (bold) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
  }
  return label;
}

void SetBoxColour(QLineEdit* box, const QColor& colour) {
  QPalette palette = box->palette();
  // Returning early when the base already matches avoids a setPalette call and the repaint that
  // follows it.
  if (palette.color(QPalette::Base) == colour) return;
  palette.setColor(QPalette::Base, colour);
  palette.setColor(QPalette::Text, Qt::black);
  box->setPalette(palette);
}

pictures::Picture ResourceIconPicture(int resource) {
  // Two letters tell Money from Materials and Health from Happiness.
  const QString letters =
      resource >= 0 && resource < kResourceCount
          ? QString::fromUtf8(kResourceNames[static_cast<std::size_t>(resource)].data(), 2)
          : QStringLiteral("?");
  return PictureOrStandIn(pictures::ResourceIcon(resource), ResourceBoxColour(resource), letters);
}

void ShowResourceIcon(QLabel* icon, int resource) {
  pictures::Show(icon, ResourceIconPicture(resource), QSize(16, 16));
}

QLabel* ResourceIconLabel(QWidget* parent, const QString& name, int resource, QPoint place) {
  auto* icon = new QLabel(parent);
  icon->setObjectName(name);
  icon->setGeometry(QRect(place, QSize(16, 16)));
  ShowResourceIcon(icon, resource);
  if (resource >= 0 && resource < kResourceCount) {
    icon->setToolTip(QString::fromUtf8(kResourceNames[static_cast<std::size_t>(resource)].data()));
  }
  return icon;
}

QFrame* BorderFrame(QWidget* parent, const QString& name, QRect place, int width,
                    const QColor& colour) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(name);
  frame->setFrameShape(QFrame::Box);
  frame->setFrameShadow(QFrame::Plain);
  frame->setGeometry(place);
  // The frame is only a drawn border; letting mouse events pass through keeps the widgets it sits
  // over clickable.
  frame->setAttribute(Qt::WA_TransparentForMouseEvents);
  SetBorder(frame, width, colour);
  return frame;
}

void SetBorder(QFrame* frame, int width, const QColor& colour) {
  if (frame->lineWidth() != width) frame->setLineWidth(width);
  QPalette palette = frame->palette();
  if (palette.color(QPalette::WindowText) != colour) {
    palette.setColor(QPalette::WindowText, colour);
    frame->setPalette(palette);
  }
}

pictures::Picture PictureOrStandIn(const QString& path, const QColor& colour, const QString& word) {
  pictures::Picture picture;
  picture.path = path;
  // The closure captures the colour and the word by value, so it stays valid after this function
  // returns.
  picture.standIn = [colour, word](QPainter& painter, const QRect& place) {
    painter.fillRect(place, colour);
    painter.setPen(QColor(96, 96, 96));
    painter.setBrush(Qt::NoBrush);
    // The half-pixel inset keeps the one-pixel outline inside the rectangle instead of half of it
    // being clipped.
    painter.drawRect(QRectF(place).adjusted(0.5, 0.5, -0.5, -0.5));
    if (word.isEmpty()) return;
    QFont font = painter.font();
    // Text height is the tile height minus 7, kept between 8 and 12 px: a 16 px icon gets 9 px, a
    // 12 px tile 8 px, a 72 px picture 12 px.
    font.setPixelSize(std::max(8, std::min(place.height() - 7, 12)));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(place, Qt::AlignCenter | Qt::TextWordWrap, word);
  };
  return picture;
}

pictures::Picture YesNoPicture(bool yes) {
  pictures::Picture picture;
  picture.standIn = [yes](QPainter& painter, const QRect&) {
    painter.setPen(QPen(yes ? QColor(0, 160, 0) : QColor(200, 0, 0), 3));
    if (yes) {
      painter.drawLine(2, 8, 6, 12);
      painter.drawLine(6, 12, 13, 3);
    } else {
      painter.drawLine(3, 3, 12, 12);
      painter.drawLine(12, 3, 3, 12);
    }
  };
  return picture;
}

}  // namespace velmora::tabs
