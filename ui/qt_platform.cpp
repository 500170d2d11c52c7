#include "ui/qt_platform.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QAudioOutput>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMediaPlayer>
#include <QMessageBox>
#include <QTime>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <cerrno>

#include "common/file_io.h"
#include "ui/pictures.h"
#include "ui/time_text.h"
#include "ui/widgets.h"

namespace velmora {

struct QtPlatform::Player {
  // The media backend is made on first use and after the first window is up: loading it
  // takes a noticeable moment that must not hold up the start.
  std::unique_ptr<QMediaPlayer> player;
  std::unique_ptr<QAudioOutput> output;
  QString path;
  bool loop = false;
  bool wanted = false;
  bool scheduled = false;
};

QtPlatform::QtPlatform(QString programFolder)
    : programFolder_(std::move(programFolder)),
      menuMusic_(std::make_unique<Player>()),
      endSong_(std::make_unique<Player>()),
      timerContext_(std::make_unique<QObject>()) {}

QtPlatform::~QtPlatform() {
  if (lockFd_ >= 0) close(lockFd_);
}

QtPlatform::Player& QtPlatform::PlayerFor(MediaChannel channel) {
  return channel == MediaChannel::MenuMusic ? *menuMusic_ : *endSong_;
}

MessageAnswer QtPlatform::ShowMessage(const std::string& text, const std::string& title,
                                      MessageIcon icon, MessageButtons buttons) {
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(title.empty() ? ToQString(kDefaultTitle) : ToQString(title));
  box.setText(ToQString(text));
  switch (icon) {
    case MessageIcon::Information:
      box.setIcon(QMessageBox::Information);
      break;
    case MessageIcon::Warning:
      box.setIcon(QMessageBox::Warning);
      break;
    case MessageIcon::Critical:
      box.setIcon(QMessageBox::Critical);
      break;
    case MessageIcon::None:
      break;
  }
  if (buttons == MessageButtons::YesNo) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
  } else {
    box.setStandardButtons(QMessageBox::Ok);
  }
  int result = box.exec();
  if (buttons == MessageButtons::Ok) return MessageAnswer::Ok;
  return result == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

std::string QtPlatform::AskText(const std::string& prompt, const std::string& title) {
  bool ok = false;
  QString text = QInputDialog::getText(QApplication::activeWindow(), ToQString(title),
                                       ToQString(prompt), QLineEdit::Normal, QString(), &ok);
  return ok ? text.toStdString() : std::string();
}

QString QtFileFilter(const std::string& filter) {
  QStringList parts = ToQString(filter).split('|');
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString name = parts[i];
    QString patterns = parts[i + 1];
    patterns.replace(';', ' ');
    if (!name.contains('('))
      name += " (" + patterns + ")";
    else
      name = name.left(name.indexOf('(')).trimmed() + " (" + patterns + ")";
    filters << name;
  }
  return filters.join(";;");
}

std::optional<std::string> QtPlatform::ChooseFile(const std::string& title,
                                                  const std::string& filter,
                                                  const std::string& folder) {
  QString file = QFileDialog::getOpenFileName(QApplication::activeWindow(), ToQString(title),
                                              ToQString(folder), QtFileFilter(filter));
  if (file.isEmpty()) return std::nullopt;
  return QDir::toNativeSeparators(file).toStdString();
}

void QtPlatform::OpenWebAddress(const std::string& link) {
  if (!IsWebAddress(link)) return;
  QDesktopServices::openUrl(QUrl(ToQString(link), QUrl::StrictMode));
}

void QtPlatform::StartNow(MediaChannel channel) {
  Player& p = PlayerFor(channel);
  p.scheduled = false;
  if (!p.wanted) return;
  if (!QFileInfo(p.path).isFile()) return;  // a missing file gives silence
  if (!p.player) {
    p.player = std::make_unique<QMediaPlayer>();
    p.output = std::make_unique<QAudioOutput>();
    p.player->setAudioOutput(p.output.get());
  }
  p.player->stop();
  p.player->setSource(QUrl::fromLocalFile(p.path));
  p.player->setLoops(p.loop ? QMediaPlayer::Infinite : 1);
  p.player->play();
}

void QtPlatform::PlayMedia(MediaChannel channel, const std::string& path, bool loop) {
  Player& p = PlayerFor(channel);
  p.path = ToQString(path);
  p.loop = loop;
  p.wanted = true;
  if (p.scheduled) return;
  p.scheduled = true;
  StartWhenAWindowIsUp(channel, 0);
}

// Loading the media backend takes a noticeable moment on the event loop, so the music waits
// until a window of the program is on screen: the player sees the first window at once.
void QtPlatform::StartWhenAWindowIsUp(MediaChannel channel, int waitedMs) {
  constexpr int kStepMs = 20;
  constexpr int kMostMs = 2000;
  bool windowUp = false;
  for (QWindow* window : QGuiApplication::topLevelWindows()) {
    windowUp = windowUp || (window->isVisible() && window->isExposed());
  }
  if (windowUp || waitedMs >= kMostMs) {
    // One more turn of the event loop lets the window paint before the backend loads.
    QTimer::singleShot(kStepMs, timerContext_.get(), [this, channel] { StartNow(channel); });
    return;
  }
  QTimer::singleShot(kStepMs, timerContext_.get(), [this, channel, waitedMs] {
    StartWhenAWindowIsUp(channel, waitedMs + kStepMs);
  });
}

void QtPlatform::StopMedia(MediaChannel channel) {
  Player& p = PlayerFor(channel);
  p.wanted = false;
  if (p.player) p.player->stop();
}

PictureSize QtPlatform::PictureFileSize(const std::string& path) {
  const QSize size = pictures::ProbeFile(ToQString(path));
  if (size.isEmpty()) return {};
  return {size.width(), size.height()};
}

bool QtPlatform::CopyFileOver(const std::string& from, const std::string& to) {
  struct stat source {};
  if (stat(from.c_str(), &source) != 0 || !S_ISREG(source.st_mode)) return false;
  struct stat target {};
  if (stat(to.c_str(), &target) == 0 && source.st_dev == target.st_dev &&
      source.st_ino == target.st_ino) {
    return true;
  }
  // The old picture stays whole until the flushed copy takes its place in one rename.
  return CopyFileReplacing(from, to);
}

QStringList SingleCopyLockPlaces(const QString& programFolder) {
  const QString folder = QDir(programFolder).absolutePath();
  QStringList places{folder + "/.velmora.lock"};
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty()) {
    // One lock per installation: a second copy from the same program folder is refused.
    QByteArray hash =
        QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    places << QString::fromLocal8Bit(runtime) + "/velmora-" + QString::fromLatin1(hash) + ".lock";
  }
  return places;
}

bool TakeSingleCopyLock(const QStringList& places, int& fd) {
  fd = -1;
  for (const QString& place : places) {
    const QByteArray path = QFile::encodeName(place);
    // No link is followed and nothing but a regular file is taken as the lock; opening for
    // reading is enough for the lock, so a read-only lock file still serves.
    int candidate = open(path.constData(),
                         O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
    if (candidate < 0) continue;
    struct stat info {};
    if (fstat(candidate, &info) != 0 || !S_ISREG(info.st_mode)) {
      close(candidate);
      continue;
    }
    int taken = -1;
    do {
      taken = flock(candidate, LOCK_EX | LOCK_NB);
    } while (taken != 0 && errno == EINTR);
    if (taken == 0) {
      fd = candidate;
      return false;
    }
    const bool held = errno == EWOULDBLOCK;
    close(candidate);
    if (held) return true;
    // A file system without locks: try the next place.
  }
  return false;
}

bool QtPlatform::AnotherCopyRunning() {
  if (lockFd_ >= 0) return false;
  return TakeSingleCopyLock(SingleCopyLockPlaces(programFolder_), lockFd_);
}

std::string QtPlatform::TimeOfDayText() {
  return velmora::TimeOfDayText(QTime::currentTime(), QLocale::system()).toStdString();
}

}  // namespace velmora
