#pragma once
// The pictures of the game: where each one is carried, and the one place that decides how a
// picture is loaded and sized for the screen it is shown on.
//
// Every picture has a logical size, the size it has on a screen of one device pixel per pixel
// (a marker 33 by 33, a portrait 84 by 84); windows lay themselves out in those pixels at every
// scale. For a screen of another device pixel ratio the picture is prepared here with as many
// device pixels as the screen gives its logical size: the double-size twin of a carried picture
// above 1 (crisp at 2, smoothly scaled in between), a player's own picture from its own pixels.
// Views ask for a picture at its logical size and never scale one themselves.
#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>

#include "common/picture_refs.h"
#include "common/platform.h"

class QLabel;
class QPainter;
class QWidget;

namespace velmora::pictures {

inline QString Resource(const QString& name) { return QStringLiteral(":/") + name; }

// Realmlings by ID (1 to 195): portrait on white, 84 by 84; marker on transparent, 33 by 33.
inline QString Portrait(int id) { return QString::fromStdString(PortraitRef(id)); }
inline QString Marker(int id) { return QString::fromStdString(MarkerRef(id)); }
// Maps in MapIndex order, 600 by 440.
inline QString Map(int mapIndex) { return QStringLiteral(":/maps/map_%1.png").arg(mapIndex); }
// Resource icons in ResourceIndex order, 16 by 16.
inline QString ResourceIcon(int index) {
  return QStringLiteral(":/icons/resource_%1.png").arg(index);
}
inline QString Building(int kind) {
  return QStringLiteral(":/buildings/building_%1.png").arg(kind);
}
inline QString Unit(int kind) { return QStringLiteral(":/units/unit_%1.png").arg(kind); }
inline QString TabIcon(int tab) { return QStringLiteral(":/tabs/tab_%1.png").arg(tab); }  // 1 to 7
// Region improvements 1 to 12 (99 by 114), religion improvements 1 to 7 (102 by 117),
// the fixed improvements 1 to 6.
inline QString RegionImprovement(int n) {
  return QStringLiteral(":/improvements/region_%1.png").arg(n);
}
inline QString ReligionImprovement(int n) {
  return QStringLiteral(":/improvements/religion_%1.png").arg(n);
}
inline QString FixedImprovement(int n) {
  return QStringLiteral(":/improvements/fixed_%1.png").arg(n);
}

// How a picture fills the place it is given.
enum class Fit {
  Contain,  // whole, proportions kept, centred on the fill
  Stretch,  // the whole place, proportions given up
};

// Draws a stand-in in logical pixels over `place`, for a picture that cannot be loaded.
using StandIn = std::function<void(QPainter& painter, const QRect& place)>;

// What a picture place shows: a carried picture (":/...") or a player's file, or a drawing.
struct Picture {
  QString path;
  Fit fit = Fit::Contain;
  QColor fill = Qt::transparent;  // behind the picture, where it leaves room
  StandIn standIn;                // drawn when the path is empty or gives no picture
};

// The device pixel ratio of the screen the widget is on (the application's without one).
qreal RatioOf(const QWidget* widget);

// The picture at its natural size for a screen of `ratio`: a carried picture from its double-
// size twin above 1, a file from its own pixels whatever its name says. Null when missing.
QPixmap Load(const QString& path, qreal ratio);
// The same for the application's screens.
QPixmap Load(const QString& path);
// The size of a picture at scale 1; empty when it is missing.
QSize NaturalSize(const QString& path);

// A player's picture beyond the bounds of common/platform.h (kMostPictureFileBytes and the
// others), like one whose pixels do not decode, counts as missing; its header is held to them
// before anything is decoded.

// What a look at a player's picture file found.
struct FileLook {
  // The size its header states; empty when it is no picture, except for one refused for its
  // size, which keeps the most it states.
  QSize size;
  PictureFault fault = PictureFault::NoFile;
  // Its pixels, at most as many as were asked for.
  QImage pixels;
};

// Looks at a player's picture file: whether it is a GIF, JPEG or BMP picture by its content
// whose pixels decode within the bounds, and its size. The pixels are decoded once: no larger
// than needed to fit whole in `fitIn` device pixels with their proportions kept (a JPEG decodes
// smaller on the way, the others are scaled down after), or, with `fitIn` empty, as cheaply as
// the decoder can, only to see that they decode. Safe on any thread.
FileLook LookAtFile(const QString& path, QSize fitIn = {});

// The size of a player's picture file when it is a picture within the bounds; empty otherwise
// (missing, no regular file, another kind, beyond a bound, a header without its pixels).
QSize ProbeFile(const QString& path);

// The realmling list's small icon of a realmling, in logical pixels.
inline constexpr QSize kRealmlingListIcon(32, 32);

// The most that players' pictures decoded ahead for a window may hold at once: the list icons of
// the first 256 file realmlings at a pixel ratio of 1, the first screens of them a player scrolls
// to. Beyond it a picture is only checked, as cheaply as it can be, and its window decodes it if
// the player scrolls to it. Memory is dear: kept for a thousand realmlings, the icons made the
// load take 45 per cent more CPU than decoding the few dozen a player looks at.
inline constexpr int kMostKeptKilobytes = 1024;

// A player's picture decoded ahead for the place a window shows it in, held by the rules for
// that window (see Platform::LookAtPictures).
class KeptPixels final : public ShownPixels {
 public:
  // Keeps `image`, decoded from a picture of size `whole`; nothing when it is null or when the
  // pictures kept already hold kMostKeptKilobytes.
  static std::shared_ptr<const KeptPixels> Keep(QImage image, QSize whole);
  // Whether pictures of `bytes` more may still be kept.
  static bool Room(qint64 bytes);
  // The platform's pixels among those the rules hold, or nullptr.
  static const KeptPixels* Of(const std::shared_ptr<const ShownPixels>& pixels);
  ~KeptPixels() override;

  const QImage& Image() const { return image_; }
  QSize Whole() const { return whole_; }

 private:
  KeptPixels(QImage image, QSize whole, qint64 bytes);
  QImage image_;
  QSize whole_;
  qint64 bytes_;
};

class KeptPixels;

// The picture prepared for `logical` pixels on a screen of `ratio`; its device pixel ratio is
// `ratio`. Null when the picture is missing and has no stand-in. Drawn from `kept`, the
// picture's pixels decoded ahead, instead of its file wherever they hold as many pixels as the
// place needs.
QPixmap Render(const Picture& picture, QSize logical, qreal ratio,
               const KeptPixels* kept = nullptr);
// A drawing of `logical` pixels for a screen of `ratio`, drawn in logical pixels.
QPixmap Drawn(QSize logical, qreal ratio, const StandIn& draw);

// Shows the picture in a label at `logical` pixels (the label's own size when empty), for the
// screen the label is on; the label follows its window to a screen of another ratio. True when
// something is shown; a missing picture without a stand-in clears the label.
bool Show(QLabel* label, const Picture& picture, QSize logical = {});
inline bool Show(QLabel* label, const QString& path, Fit fit = Fit::Contain, QSize logical = {}) {
  return Show(label, Picture{path, fit, Qt::transparent, {}}, logical);
}
// Takes the picture out of a label.
void Clear(QLabel* label);

// An icon for tabs and list rows, drawn at `logical` pixels at scale 1 and 2 and at the
// application's own ratio, so that every screen gets device pixels of its own.
QIcon Icon(const Picture& picture, QSize logical);
inline QIcon Icon(const QString& path, QSize logical) {
  return Icon(Picture{path, Fit::Contain, Qt::transparent, {}}, logical);
}

}  // namespace velmora::pictures
