#pragma once
// The pictures carried in the program's resources, by role.
#include <QGuiApplication>
#include <QPixmap>
#include <QString>

#include "common/picture_refs.h"

namespace velmora::pictures {

inline QString Resource(const QString& name) { return QStringLiteral(":/") + name; }

// Realmlings by ID (1 to 195): portrait on white, 84 by 84; marker on transparent, 33 by 33.
inline QString Portrait(int id) { return QString::fromStdString(PortraitRef(id)); }
inline QString Marker(int id) { return QString::fromStdString(MarkerRef(id)); }
// Maps in MapIndex order, 600 by 440.
inline QString Map(int mapIndex) { return QStringLiteral(":/maps/map_%1.png").arg(mapIndex); }
// Resource icons in ResourceIndex order: 16 by 16, and 32 by 32 for the cards.
inline QString ResourceIcon(int index) { return QStringLiteral(":/icons/resource_%1.png").arg(index); }
inline QString ResourceIconLarge(int index) { return QStringLiteral(":/icons/resource_%1_32.png").arg(index); }
inline QString Building(int kind) { return QStringLiteral(":/buildings/building_%1.png").arg(kind); }
inline QString Unit(int kind) { return QStringLiteral(":/units/unit_%1.png").arg(kind); }
inline QString TabIcon(int tab) { return QStringLiteral(":/tabs/tab_%1.png").arg(tab); }  // 1 to 7
// Region improvements 1 to 12 (99 by 114), religion improvements 1 to 7 (102 by 117),
// the fixed improvements 1 to 6.
inline QString RegionImprovement(int n) { return QStringLiteral(":/improvements/region_%1.png").arg(n); }
inline QString ReligionImprovement(int n) { return QStringLiteral(":/improvements/religion_%1.png").arg(n); }
inline QString FixedImprovement(int n) { return QStringLiteral(":/improvements/fixed_%1.png").arg(n); }

// Loads a picture; a missing one gives a null pixmap, never an error. On a high-density
// screen a carried picture comes from its double-size twin, drawn at the same size.
inline QPixmap Load(const QString& path) {
  if (qApp != nullptr && qApp->devicePixelRatio() > 1.0 && path.startsWith(QStringLiteral(":/")) &&
      path.endsWith(QStringLiteral(".png"))) {
    QPixmap sharp(path.left(path.size() - 4) + QStringLiteral("@2x.png"));
    if (!sharp.isNull()) {
      sharp.setDevicePixelRatio(2.0);
      return sharp;
    }
  }
  return QPixmap(path);
}

}  // namespace velmora::pictures
