#include "ui/pictures.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPixmapCache>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <iterator>
#include <limits>
#include <mutex>
#include <span>

#include "ui/picture_header.h"

namespace velmora::pictures {

namespace {

bool IsCarried(const QString& path) { return path.startsWith(QStringLiteral(":/")); }

QString TwinOf(const QString& path) {
  const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
  if (dot <= path.lastIndexOf(QLatin1Char('/'))) return QString();
  return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

// A ratio that can be drawn with: a screen reports at least some positive number.
qreal Usable(qreal ratio) { return std::isfinite(ratio) && ratio > 0.0 ? ratio : 1.0; }

// The device pixels of a logical length, never none.
int DevicePixels(int logical, qreal ratio) {
  return std::max(1, static_cast<int>(std::lround(logical * ratio)));
}

constexpr qint64 kMostDecodedBytes = qint64{kMostPictureMegabytes} << 20;

// The bytes of an open file, read where asked.
class FileBytes : public ByteSource {
 public:
  explicit FileBytes(int fd) : fd_(fd) {}
  std::size_t ReadAt(std::uint64_t offset, unsigned char* into, std::size_t count) override {
    std::size_t got = 0;
    while (got < count) {
      const ssize_t part = pread(fd_, into + got, count - got, static_cast<off_t>(offset + got));
      if (part < 0 && errno == EINTR) continue;
      if (part <= 0) break;
      got += static_cast<std::size_t>(part);
    }
    return got;
  }

 private:
  int fd_;
};

int Clamped(std::int64_t side) {
  return static_cast<int>(std::clamp<std::int64_t>(side, 0, std::numeric_limits<int>::max()));
}

// A player's picture file open for the image reader. Only a regular file is read, checked on
// the open file itself (a player's folder may hold a pipe or a device under a picture's name,
// which would never answer), and only one no bigger than a picture the game would decode; the
// reader takes from it what it needs, never the whole file at once. The picture is what its
// bytes say it is, whatever its name ends in, and its header is held to the game's bounds before
// the decoder sees a byte of it.
class PlayerPicture {
 public:
  explicit PlayerPicture(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    const int fd = open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
      close(fd);
      return;
    }
    if (info.st_size > kMostPictureFileBytes) {
      close(fd);
      fault_ = PictureFault::FileTooLarge;
      return;
    }
    QIODevice* device = ReadSmall(fd, info.st_size);
    PictureHeader header;
    if (device != nullptr) {
      header =
          ReadPictureHeader(std::span(reinterpret_cast<const unsigned char*>(bytes_.constData()),
                                      static_cast<std::size_t>(bytes_.size())));
    } else {
      FileBytes bytes(fd);
      header = ReadPictureHeader(bytes);
    }
    kind_ = header.kind;
    fault_ = header.fault;
    stated_ = QSize(Clamped(header.width), Clamped(header.height));
    // One of the game's kinds beyond a bound, or damaged, goes no further.
    const bool refused = kind_ != PictureKind::None && fault_ != PictureFault::None;
    if (device == nullptr) {
      if (refused || lseek(fd, 0, SEEK_SET) != 0 ||
          !file_.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        close(fd);
        if (!refused) fault_ = PictureFault::NoFile;
        return;
      }
      device = &file_;
    }
    if (refused) return;
    // The decoders check what they allocate themselves too, as a second guard.
    static std::once_flag limitSet;
    std::call_once(limitSet, [] { QImageReader::setAllocationLimit(kMostPictureMegabytes); });
    reader_.setDevice(device);
    if (kind_ != PictureKind::None) {
      reader_.setFormat(kind_ == PictureKind::Gif    ? QByteArrayLiteral("gif")
                        : kind_ == PictureKind::Jpeg ? QByteArrayLiteral("jpeg")
                                                     : QByteArrayLiteral("bmp"));
      reader_.setDecideFormatFromContent(false);
      return;
    }
    // Another kind a window may still show (the game takes none for a realmling): held to the
    // same bounds by the size its decoder reads from its header.
    reader_.setDecideFormatFromContent(true);
    if (reader_.format().isEmpty()) return;
    stated_ = reader_.size();
    if (!stated_.isValid() || stated_.isEmpty()) {
      fault_ = PictureFault::Damaged;
    } else if (stated_.width() > kMostPictureSide || stated_.height() > kMostPictureSide) {
      fault_ = PictureFault::SideTooLong;
    } else if (qint64{stated_.width()} * stated_.height() * 4 > kMostDecodedBytes) {
      fault_ = PictureFault::TooMuchMemory;
    } else {
      fault_ = PictureFault::None;
    }
  }

  // The kind the game takes for a realmling; None for any other, even one that decodes.
  PictureKind Kind() const { return kind_; }
  // None when the picture may be decoded; otherwise why not.
  PictureFault Fault() const { return fault_; }
  // The size its header states; for a picture refused for its size, the most it states.
  QSize Stated() const { return stated_; }

  // Decodes the picture; when the reader can decode it smaller on the way (a JPEG), at the
  // least size that covers `atLeast` with its proportions kept. Null when it does not decode.
  QImage Read(QSize atLeast = {}) {
    if (fault_ != PictureFault::None) return {};
    if (!atLeast.isEmpty() && reader_.supportsOption(QImageIOHandler::ScaledSize)) {
      const QSize wanted = stated_.scaled(atLeast, Qt::KeepAspectRatioByExpanding);
      if (wanted.width() < stated_.width()) reader_.setScaledSize(wanted.expandedTo({1, 1}));
    }
    QImage image = reader_.read();
    if (image.isNull()) fault_ = PictureFault::Damaged;
    // Its own pixels count, one to a pixel: a name ending in "@2x" does not halve it.
    image.setDevicePixelRatio(1.0);
    return image;
  }

 private:
  // A small picture, as realmling pictures are, is taken in with one read and decoded from
  // memory: the reader's many small reads and seeks on a file cost more than the decoding.
  // Closes `fd` and gives the bytes when the file held fewer than the limit; else nothing.
  QIODevice* ReadSmall(int fd, off_t stated) {
    constexpr qsizetype kSmall = 64 * 1024;
    if (stated >= kSmall) return nullptr;
    // One byte more than the file holds: a read that fills it shows the file grew. A read that
    // brings what the file held is the whole file, without a second read to meet its end.
    const qsizetype wanted = static_cast<qsizetype>(stated) + 1;
    bytes_.resize(wanted);
    qsizetype got = 0;
    while (got < wanted) {
      const ssize_t part = read(fd, bytes_.data() + got, static_cast<std::size_t>(wanted - got));
      if (part < 0 && errno == EINTR) continue;
      if (part <= 0) break;
      got += part;
      if (got == stated) break;
    }
    if (got == wanted) return nullptr;  // it grew: read from the file as a big one
    close(fd);
    bytes_.truncate(got);
    buffer_.setBuffer(&bytes_);
    buffer_.open(QIODevice::ReadOnly);
    return &buffer_;
  }

  QByteArray bytes_;
  QBuffer buffer_;
  QFile file_;
  QImageReader reader_;
  QSize stated_;
  PictureKind kind_ = PictureKind::None;
  PictureFault fault_ = PictureFault::NoFile;
};

// A player's picture, decoded no larger than needed to cover `atLeast` where it can be: a
// camera's photo shown as an 84 pixel portrait is never held whole.
QImage ReadFile(const QString& path, QSize atLeast = {}) {
  return PlayerPicture(path).Read(atLeast);
}

// Bytes held by every player's picture kept ahead for a window, against kMostKeptKilobytes.
std::atomic<qint64> keptBytes{0};

// Whether the pixels decoded ahead hold as many as `device` pixels of the picture need: all of
// the picture, or at least what it takes there.
bool Covers(const KeptPixels* kept, Fit fit, QSize device) {
  if (kept == nullptr || kept->Image().isNull() || kept->Whole().isEmpty()) return false;
  const QImage& image = kept->Image();
  if (image.size() == kept->Whole()) return true;
  const QSize needed = fit == Fit::Stretch ? device.boundedTo(kept->Whole())
                                           : kept->Whole().scaled(device, Qt::KeepAspectRatio);
  return image.width() >= needed.width() && image.height() >= needed.height();
}

// Only carried pictures are kept: a player's file may be replaced while the game runs.
QString CacheKey(const Picture& picture, QSize logical, qreal ratio) {
  if (!IsCarried(picture.path)) return QString();
  return QStringLiteral("velmora|%1|%2x%3|%4|%5|%6")
      .arg(picture.path)
      .arg(logical.width())
      .arg(logical.height())
      .arg(ratio)
      .arg(static_cast<int>(picture.fit))
      .arg(picture.fill.rgba());
}

// Keeps a label's picture in step with the screen its window stands on.
class Keeper : public QObject {
 public:
  static constexpr const char* kName = "velmora_picture_keeper";

  explicit Keeper(QLabel* label) : QObject(label), label_(label) {
    setObjectName(QString::fromLatin1(kName));
    label->installEventFilter(this);
  }

  static Keeper* Of(QLabel* label) {
    QObject* found =
        label->findChild<QObject*>(QString::fromLatin1(kName), Qt::FindDirectChildrenOnly);
    return static_cast<Keeper*>(found);
  }

  bool Take(const Picture& picture, QSize logical) {
    picture_ = picture;
    logical_ = logical;
    return Draw();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == label_ &&
        (event->type() == QEvent::Show || event->type() == QEvent::ScreenChangeInternal) &&
        RatioOf(label_) != ratio_) {
      Draw();
    }
    return false;
  }

 private:
  bool Draw() {
    ratio_ = RatioOf(label_);
    const QPixmap shown = Render(picture_, logical_, ratio_);
    if (shown.isNull()) return false;
    label_->setPixmap(shown);
    return true;
  }

  QLabel* label_;
  Picture picture_;
  QSize logical_;
  qreal ratio_ = 1.0;
};

// An icon drawn from its picture for whatever size and screen asks, so that a list row or a tab
// gets the device pixels of the screen it is on; the last drawing is kept for the next row.
class PictureIconEngine : public QIconEngine {
 public:
  PictureIconEngine(Picture picture, QSize logical)
      : picture_(std::move(picture)), logical_(logical) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1.0;
    painter->drawPixmap(rect.topLeft(), Drawing(rect.size(), ratio, mode));
  }
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
    return Drawing(size, 1.0, mode);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
    // The size asked for is in device pixels.
    scale = Usable(scale);
    const QSize logical(std::max(1, static_cast<int>(std::lround(size.width() / scale))),
                        std::max(1, static_cast<int>(std::lround(size.height() / scale))));
    return Drawing(logical, scale, mode);
  }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {logical_}; }
  QIconEngine* clone() const override { return new PictureIconEngine(picture_, logical_); }
  QString key() const override { return QStringLiteral("velmora_picture"); }
  bool isNull() override { return false; }

 private:
  QPixmap Drawing(QSize logical, qreal ratio, QIcon::Mode mode) {
    ratio = Usable(ratio);
    if (kept_.isNull() || keptSize_ != logical || kept_.devicePixelRatio() != ratio) {
      kept_ = Render(picture_, logical, ratio);
      keptSize_ = logical;
    }
    if (mode != QIcon::Disabled || kept_.isNull()) return kept_;
    QPixmap faded(kept_.size());
    faded.setDevicePixelRatio(kept_.devicePixelRatio());
    faded.fill(Qt::transparent);
    QPainter painter(&faded);
    painter.setOpacity(0.4);
    painter.drawPixmap(0, 0, kept_);
    return faded;
  }

  Picture picture_;
  QSize logical_;
  QPixmap kept_;
  QSize keptSize_;
};

}  // namespace

qreal RatioOf(const QWidget* widget) {
  if (widget != nullptr) return Usable(widget->devicePixelRatioF());
  return qApp != nullptr ? Usable(qApp->devicePixelRatio()) : 1.0;
}

QPixmap Load(const QString& path, qreal ratio) {
  if (path.isEmpty()) return {};
  if (IsCarried(path)) {
    if (Usable(ratio) > 1.0) {
      const QString twin = TwinOf(path);
      QImage sharp(twin.isEmpty() ? QString() : twin);
      if (!sharp.isNull()) {
        sharp.setDevicePixelRatio(2.0);
        return QPixmap::fromImage(std::move(sharp));
      }
    }
    QImage plain(path);
    plain.setDevicePixelRatio(1.0);
    return QPixmap::fromImage(std::move(plain));
  }
  return QPixmap::fromImage(ReadFile(path));
}

QPixmap Load(const QString& path) { return Load(path, RatioOf(nullptr)); }

FileLook LookAtFile(const QString& path, QSize fitIn) {
  PlayerPicture picture(path);
  FileLook look;
  look.size = picture.Stated();
  look.fault = picture.Kind() == PictureKind::None && picture.Fault() != PictureFault::NoFile &&
                       picture.Fault() != PictureFault::FileTooLarge
                   ? PictureFault::NotAPicture
                   : picture.Fault();
  if (look.fault != PictureFault::None) {
    if (look.fault != PictureFault::SideTooLong && look.fault != PictureFault::TooMuchMemory) {
      look.size = QSize();
    }
    return look;
  }
  // A header alone is no picture: the pixels must decode too, which reads all of them. Decoded
  // once, for the place they are to be shown in; only to be checked, a JPEG decodes at an eighth
  // of its size, which reads all its data for a fraction of the work, and the others are small
  // enough to decode whole.
  if (fitIn.isEmpty()) {
    look.pixels = picture.Read(look.size / 8);
  } else {
    const QSize wanted = look.size.scaled(fitIn, Qt::KeepAspectRatio).expandedTo({1, 1});
    look.pixels = picture.Read(wanted.width() < look.size.width() ? wanted : QSize());
    if (!look.pixels.isNull() && look.pixels.width() > wanted.width()) {
      look.pixels = look.pixels.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
  }
  if (look.pixels.isNull()) {
    look.fault = PictureFault::Damaged;
    look.size = QSize();
  }
  return look;
}

QSize ProbeFile(const QString& path) {
  const FileLook look = LookAtFile(path);
  return look.fault == PictureFault::None ? look.size : QSize();
}

KeptPixels::KeptPixels(QImage image, QSize whole, qint64 bytes)
    : image_(std::move(image)), whole_(whole), bytes_(bytes) {}

KeptPixels::~KeptPixels() { keptBytes -= bytes_; }

std::shared_ptr<const KeptPixels> KeptPixels::Keep(QImage image, QSize whole) {
  if (image.isNull()) return nullptr;
  const qint64 bytes = image.sizeInBytes();
  if (keptBytes.fetch_add(bytes) + bytes > qint64{kMostKeptKilobytes} << 10) {
    keptBytes -= bytes;
    return nullptr;
  }
  return std::shared_ptr<const KeptPixels>(new KeptPixels(std::move(image), whole, bytes));
}

bool KeptPixels::Room(qint64 bytes) {
  return keptBytes.load() + bytes <= qint64{kMostKeptKilobytes} << 10;
}

const KeptPixels* KeptPixels::Of(const std::shared_ptr<const ShownPixels>& pixels) {
  return dynamic_cast<const KeptPixels*>(pixels.get());
}

QSize NaturalSize(const QString& path) {
  if (path.isEmpty()) return {};
  if (!IsCarried(path)) return ReadFile(path).size();
  QImageReader reader(path);
  const QSize size = reader.size();
  return size.isValid() ? size : QSize();
}

QPixmap Drawn(QSize logical, qreal ratio, const StandIn& draw) {
  if (logical.isEmpty()) return {};
  ratio = Usable(ratio);
  QPixmap canvas(DevicePixels(logical.width(), ratio), DevicePixels(logical.height(), ratio));
  canvas.setDevicePixelRatio(ratio);
  canvas.fill(Qt::transparent);
  if (draw) {
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    draw(painter, QRect(QPoint(0, 0), logical));
  }
  return canvas;
}

QPixmap Render(const Picture& picture, QSize logical, qreal ratio, const KeptPixels* kept) {
  if (logical.isEmpty()) return {};
  ratio = Usable(ratio);
  const QString key = CacheKey(picture, logical, ratio);
  QPixmap cached;
  if (!key.isEmpty() && QPixmapCache::find(key, &cached)) return cached;

  const QSize device(DevicePixels(logical.width(), ratio), DevicePixels(logical.height(), ratio));
  QImage source = Covers(kept, picture.fit, device) ? kept->Image()
                  : IsCarried(picture.path)         ? Load(picture.path, ratio).toImage()
                  : picture.path.isEmpty()          ? QImage()
                                                    : ReadFile(picture.path, device);
  if (source.isNull()) {
    if (!picture.standIn) return {};
    return Drawn(logical, ratio, [&picture](QPainter& painter, const QRect& place) {
      if (picture.fill.alpha() > 0) painter.fillRect(place, picture.fill);
      picture.standIn(painter, place);
    });
  }

  source.setDevicePixelRatio(1.0);
  const QSize target = picture.fit == Fit::Stretch
                           ? device
                           : source.size().scaled(device, Qt::KeepAspectRatio).expandedTo({1, 1});
  QPixmap result;
  if (target == device && source.size() == device && picture.fill.alpha() == 0) {
    // Already the pixels the screen wants: shown as they are.
    result = QPixmap::fromImage(std::move(source));
  } else {
    const QImage scaled = source.size() == target ? source
                                                  : source.scaled(target, Qt::IgnoreAspectRatio,
                                                                  Qt::SmoothTransformation);
    QImage canvas(device, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(picture.fill);
    QPainter painter(&canvas);
    painter.drawImage(
        QPoint((device.width() - target.width()) / 2, (device.height() - target.height()) / 2),
        scaled);
    painter.end();
    result = QPixmap::fromImage(std::move(canvas));
  }
  result.setDevicePixelRatio(ratio);
  if (!key.isEmpty()) QPixmapCache::insert(key, result);
  return result;
}

bool Show(QLabel* label, const Picture& picture, QSize logical) {
  if (label == nullptr) return false;
  if (logical.isEmpty()) logical = label->size();
  Keeper* keeper = Keeper::Of(label);
  if (keeper == nullptr) keeper = new Keeper(label);
  if (keeper->Take(picture, logical)) return true;
  // Nothing to show, now or on another screen: the label is left to its own text.
  Clear(label);
  return false;
}

void Clear(QLabel* label) {
  if (label == nullptr) return;
  delete Keeper::Of(label);
  label->clear();
}

QIcon Icon(const Picture& picture, QSize logical) {
  if (logical.isEmpty() || Render(picture, logical, 1.0).isNull()) return QIcon();
  return QIcon(new PictureIconEngine(picture, logical));
}

}  // namespace velmora::pictures
