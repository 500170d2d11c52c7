#include "play/gameplay_window_tab_widgets.h"

#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include "common/codes.h"
#include "play/display.h"
#include "ui/pictures.h"
#include "ui/twips.h"

namespace velmora::tabs {

QColor ResourceBoxColour(int resource) {
  if (resource < 0 || resource >= kResourceCount) return QColor(255, 255, 255);
  const DisplayColour& colour = kResourceBackColours[static_cast<std::size_t>(resource)];
  return QColor(colour.Red, colour.Green, colour.Blue);
}

QColor RgbColour(unsigned rgb) {
  return QColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                static_cast<int>(rgb & 0xFF));
}

QLabel* Caption(QWidget* parent, const QString& text, QRect place, bool bold) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(place);
  if (bold) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
  }
  return label;
}

QLineEdit* LockedBox(QWidget* parent, const QString& name, QRect place) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setReadOnly(true);
  box->setAlignment(Qt::AlignCenter);
  box->setFocusPolicy(Qt::NoFocus);
  box->setGeometry(place);
  return box;
}

void SetBoxColour(QLineEdit* box, const QColor& colour) {
  QPalette palette = box->palette();
  if (palette.color(QPalette::Base) == colour) return;
  palette.setColor(QPalette::Base, colour);
  palette.setColor(QPalette::Text, Qt::black);
  box->setPalette(palette);
}

QPixmap ResourceIconPixmap(int resource) {
  // Drawn once per resource: the boxes and panels ask for the same few icons again and again.
  static QHash<int, QPixmap> cache;
  auto found = cache.constFind(resource);
  if (found != cache.constEnd()) return *found;
  QPixmap icon = pictures::Load(pictures::ResourceIcon(resource));
  if (icon.isNull()) {
    // Two letters tell Money from Materials and Health from Happiness.
    QString letter =
        resource >= 0 && resource < kResourceCount
            ? QString::fromUtf8(kResourceNames[static_cast<std::size_t>(resource)].data(), 2)
            : QStringLiteral("?");
    icon = PictureOrStandIn(QString(), QSize(16, 16), ResourceBoxColour(resource), letter);
  }
  cache.insert(resource, icon);
  return icon;
}

QLabel* ResourceIconLabel(QWidget* parent, const QString& name, int resource, QPoint place) {
  auto* icon = new QLabel(parent);
  icon->setObjectName(name);
  icon->setGeometry(QRect(place, QSize(16, 16)));
  icon->setPixmap(ResourceIconPixmap(resource));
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

QPixmap PictureOrStandIn(const QString& path, QSize size, const QColor& colour,
                         const QString& word) {
  if (!path.isEmpty()) {
    QPixmap picture = pictures::Load(path);
    if (!picture.isNull()) return picture;
  }
  QPixmap standIn(size);
  standIn.fill(colour);
  QPainter painter(&standIn);
  painter.setPen(QColor(96, 96, 96));
  painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
  if (!word.isEmpty()) {
    QFont font = painter.font();
    font.setPixelSize(std::max(8, std::min(size.height() - 7, 12)));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(standIn.rect(), Qt::AlignCenter | Qt::TextWordWrap, word);
  }
  return standIn;
}

QPixmap YesNoPixmap(bool yes) {
  static const QPixmap pictures[2] = {[] {
                                        QPixmap no(16, 16);
                                        no.fill(Qt::transparent);
                                        QPainter painter(&no);
                                        painter.setRenderHint(QPainter::Antialiasing);
                                        painter.setPen(QPen(QColor(200, 0, 0), 3));
                                        painter.drawLine(3, 3, 12, 12);
                                        painter.drawLine(12, 3, 3, 12);
                                        return no;
                                      }(),
                                      [] {
                                        QPixmap yes(16, 16);
                                        yes.fill(Qt::transparent);
                                        QPainter painter(&yes);
                                        painter.setRenderHint(QPainter::Antialiasing);
                                        painter.setPen(QPen(QColor(0, 160, 0), 3));
                                        painter.drawLine(2, 8, 6, 12);
                                        painter.drawLine(6, 12, 13, 3);
                                        return yes;
                                      }()};
  return pictures[yes ? 1 : 0];
}

void SetIfChanged(QLineEdit* box, const QString& text) {
  if (box->text() != text) box->setText(text);
}

void SetIfChanged(QLabel* label, const QString& text) {
  if (label->text() != text) label->setText(text);
}

}  // namespace velmora::tabs
