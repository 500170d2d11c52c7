#include "ui/qt_platform.h"

#include <QApplication>
#include <QAudioOutput>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QInputDialog>
#include <QMediaPlayer>
#include <QMessageBox>
#include <QTime>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include "ui/time_text.h"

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

QtPlatform::QtPlatform(QString lockFile)
    : lockPath_(std::move(lockFile)),
      menuMusic_(std::make_unique<Player>()),
      endSong_(std::make_unique<Player>()),
      timerContext_(std::make_unique<QObject>()) {}

QtPlatform::~QtPlatform() = default;

QtPlatform::Player& QtPlatform::PlayerFor(MediaChannel channel) {
  return channel == MediaChannel::MenuMusic ? *menuMusic_ : *endSong_;
}

static QString Q(const std::string& text) { return QString::fromStdString(text); }

MessageAnswer QtPlatform::ShowMessage(const std::string& text, const std::string& title,
                                      MessageIcon icon, MessageButtons buttons) {
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(title.empty() ? Q(kDefaultTitle) : Q(title));
  box.setText(Q(text));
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
  // Unattended runs (start-up checks, timing) write each box to a log and close it at once.
  const QByteArray log = qgetenv("VELMORA_MESSAGE_LOG");
  if (!log.isEmpty()) {
    QFile file(QString::fromLocal8Bit(log));
    if (file.open(QIODevice::Append | QIODevice::Text)) {
      file.write((box.windowTitle() + "|" + box.text().replace('\n', "\\n") + "\n").toUtf8());
    }
    QTimer::singleShot(300, &box, [&box] { box.done(QMessageBox::No); });
  }
  int result = box.exec();
  if (buttons == MessageButtons::Ok) return MessageAnswer::Ok;
  return result == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

std::string QtPlatform::AskText(const std::string& prompt, const std::string& title) {
  bool ok = false;
  QString text = QInputDialog::getText(QApplication::activeWindow(), Q(title), Q(prompt),
                                       QLineEdit::Normal, QString(), &ok);
  return ok ? text.toStdString() : std::string();
}

QString QtFileFilter(const std::string& filter) {
  QStringList parts = Q(filter).split('|');
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString name = parts[i];
    QString patterns = parts[i + 1];
    patterns.replace(';', ' ');
    if (!name.contains('(')) name += " (" + patterns + ")";
    else name = name.left(name.indexOf('(')).trimmed() + " (" + patterns + ")";
    filters << name;
  }
  return filters.join(";;");
}

std::optional<std::string> QtPlatform::ChooseFile(const std::string& title,
                                                  const std::string& filter,
                                                  const std::string& folder) {
  QString file = QFileDialog::getOpenFileName(QApplication::activeWindow(), Q(title), Q(folder),
                                              QtFileFilter(filter));
  if (file.isEmpty()) return std::nullopt;
  return QDir::toNativeSeparators(file).toStdString();
}

void QtPlatform::OpenWebAddress(const std::string& link) {
  if (!IsWebAddress(link)) return;
  QDesktopServices::openUrl(QUrl(Q(link), QUrl::StrictMode));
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
  p.path = Q(path);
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
  QTimer::singleShot(kStepMs, timerContext_.get(),
                     [this, channel, waitedMs] { StartWhenAWindowIsUp(channel, waitedMs + kStepMs); });
}

void QtPlatform::StopMedia(MediaChannel channel) {
  Player& p = PlayerFor(channel);
  p.wanted = false;
  if (p.player) p.player->stop();
}

PictureSize QtPlatform::PictureFileSize(const std::string& path) {
  QImageReader reader(Q(path));
  reader.setDecideFormatFromContent(true);
  QByteArray format = reader.format().toLower();
  if (format != "gif" && format != "jpeg" && format != "jpg" && format != "bmp") return {};
  QSize size = reader.size();
  if (!size.isValid()) return {};
  return {size.width(), size.height()};
}

bool QtPlatform::CopyFileOver(const std::string& from, const std::string& to) {
  QString source = Q(from);
  QString target = Q(to);
  if (!QFileInfo(source).isFile()) return false;
  if (QFileInfo(source).canonicalFilePath() == QFileInfo(target).canonicalFilePath()) return true;
  QString temporary = target + ".copying";
  QFile::remove(temporary);
  if (!QFile::copy(source, temporary)) return false;
  QFile::remove(target);
  if (!QFile::rename(temporary, target)) {
    QFile::remove(temporary);
    return false;
  }
  return true;
}

bool QtPlatform::AnotherCopyRunning() {
  if (!lock_) {
    lock_ = std::make_unique<QLockFile>(lockPath_);
    lock_->setStaleLockTime(0);  // a lock left by a crashed copy is found stale by its pid
  }
  if (lock_->isLocked()) return false;
  return !lock_->tryLock(0);
}

std::string QtPlatform::TimeOfDayText() {
  return velmora::TimeOfDayText(QTime::currentTime(), QLocale::system()).toStdString();
}

}  // namespace velmora
