/*
 * Reads the built-in markers' positions once from a resource table, builds a marker's picture,
 * either its own image or a drawn round pin, and places a marker label in pixels from its position
 * in twips.
 */
#include "play/gameplay_window_markers.h"

#include <QFile>
#include <QPainter>

#include "ui/twips.h"
#include "ui/widgets.h"

namespace velmora {

const MarkerPositions& BuiltInMarkerPositions() {
  // Initialised once, on the first call. If the table cannot be opened, the positions stay empty.
  static const MarkerPositions positions = [] {
    QFile table(QStringLiteral(":/data/markers.csv"));
    if (!table.open(QIODevice::ReadOnly)) return MarkerPositions{};
    return ParseMarkerPositions(table.readAll().toStdString());
  }();
  return positions;
}

pictures::Picture MarkerPicture(int owner, int id, const std::string& path) {
  pictures::Picture picture;
  // An empty path falls back to the picture for the realmling id.
  picture.path = path.empty() ? pictures::Marker(id) : ToQString(path);
  picture.standIn = [owner](QPainter& painter, const QRect& place) {
    // The pin is inset 4 pixels on each side. The owner's number is written on it only for owners
    // of 0 and above.
    const QRectF pin = QRectF(place).adjusted(4, 4, -4, -4);
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(owner == 0  ? QColor(230, 170, 20)
                     : owner > 0 ? QColor(190, 30, 40)
                                 : QColor(120, 120, 120));
    painter.drawEllipse(pin);
    if (owner < 0) return;
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(12);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(pin, Qt::AlignCenter, QString::number(owner));
  };
  return picture;
}

void PlaceMarker(QLabel* label, const PlacedMarker& placed) {
  // Positions are converted from twips to pixels, and every marker has the same square size.
  label->setGeometry(PxOfTwips(placed.Left), PxOfTwips(placed.Top), kMarkerPixels, kMarkerPixels);
  pictures::Show(label, MarkerPicture(placed.Owner, placed.RealmlingID, placed.PicturePath));
}

}  // namespace velmora
