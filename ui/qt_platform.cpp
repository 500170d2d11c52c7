#include "ui/qt_platform.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTime>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <cerrno>

#include "common/file_io.h"
#include "ui/as_typed.h"
#include "ui/message_icons.h"
#include "ui/music_player.h"
#include "ui/pictures.h"
#include "ui/time_text.h"
#include "ui/widgets.h"

namespace velmora {

struct QtPlatform::Player {
  // The media module is loaded on first use and after the first window is up: loading it
  // takes a noticeable moment that must not hold up the start. A module that did not load is
  // not tried again.
  std::unique_ptr<MusicPlayer> player;
  bool loadTried = false;
  QString path;
  bool loop = false;
  bool wanted = false;
  bool scheduled = false;
};

QtPlatform::QtPlatform(QString programFolder, QString mediaFolder)
    : programFolder_(std::move(programFolder)),
      mediaFolder_(std::move(mediaFolder)),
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
  // Names in a message (a realmling's, a language file's, a profile's) read as typed.
  box.setWindowTitle(TitleAsTyped(title.empty() ? ToQString(kDefaultTitle) : ToQString(title)));
  box.setTextFormat(Qt::PlainText);
  box.setText(ToQString(text));
  // The icons are the game's own, drawn: the style's standard ones are looked up in the desktop's
  // icon theme, which holds up the edition notice, the first window of the program.
  QStyle* style = box.style();
  const qreal ratio = box.devicePixelRatioF();
  if (icon != MessageIcon::None) {
    const int size = style->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    box.setIconPixmap(MessageIconPixmap(icon, size, ratio));
  }
  // The buttons carry the standard texts and roles, and icons only where the desktop shows them
  // on dialog buttons; the roles give Escape and the close box to OK, or to No.
  const bool buttonIcons =
      style->styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons, nullptr, &box) != 0;
  const int iconSize = style->pixelMetric(QStyle::PM_ButtonIconSize, nullptr, &box);
  auto add = [&](const char* text, QMessageBox::ButtonRole role, MessageAnswer answer) {
    QPushButton* button = box.addButton(QCoreApplication::translate("QPlatformTheme", text), role);
    if (buttonIcons) button->setIcon(AnswerIcon(answer, iconSize, ratio));
    return button;
  };
  if (buttons == MessageButtons::Ok) {
    box.setDefaultButton(add("OK", QMessageBox::AcceptRole, MessageAnswer::Ok));
    box.exec();
    return MessageAnswer::Ok;
  }
  QPushButton* yes = add("&Yes", QMessageBox::YesRole, MessageAnswer::Yes);
  add("&No", QMessageBox::NoRole, MessageAnswer::No);
  box.setDefaultButton(yes);
  box.exec();
  return box.clickedButton() == yes ? MessageAnswer::Yes : MessageAnswer::No;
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
  if (!p.player && !p.loadTried) {
    p.loadTried = true;
    p.player = LoadMusicPlayer(mediaFolder_.isEmpty() ? QCoreApplication::applicationDirPath()
                                                      : mediaFolder_);
  }
  if (!p.player) return;  // no media module: silence
  p.player->Play(p.path, p.loop);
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
  if (p.player) p.player->Stop();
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
