#pragma once
// The platform as Qt 6 and the operating system give it.
#include <QPointer>
#include <QWidget>
#include <memory>

#include "common/platform.h"

namespace velmora {

class QtPlatform : public Platform {
 public:
  // `programFolder`: the program's folder, where the single-copy lock lives. `mediaFolder`: where
  // the media module lies; the folder of the running program when empty.
  explicit QtPlatform(QString programFolder, QString mediaFolder = QString());
  ~QtPlatform() override;

  MessageAnswer ShowMessage(const std::string& text, const std::string& title, MessageIcon icon,
                            MessageButtons buttons) override;
  std::string AskText(const std::string& prompt, const std::string& title) override;
  std::optional<std::string> ChooseFile(const std::string& title, const std::string& filter,
                                        const std::string& folder) override;
  void OpenWebAddress(const std::string& link) override;
  void PlayMedia(MediaChannel channel, const std::string& path, bool loop) override;
  void StopMedia(MediaChannel channel) override;
  std::vector<PictureLook> LookAtPictures(const std::vector<PictureRequest>& requests) override;
  bool CopyFileOver(const std::string& from, const std::string& to) override;
  bool AnotherCopyRunning() override;
  std::string TimeOfDayText() override;

 private:
  struct Player;
  Player& PlayerFor(MediaChannel channel);
  void StartNow(MediaChannel channel);
  void StartWhenAWindowIsUp(MediaChannel channel, int waitedMs);

  QString programFolder_;
  QString mediaFolder_;
  // The single-copy lock: an advisory lock that the kernel lets go of when this copy ends, however
  // it ends. -1 until taken, or when no lock could be taken.
  int lockFd_ = -1;
  std::unique_ptr<Player> menuMusic_;
  std::unique_ptr<Player> endSong_;
  // The music's delayed starts die with the platform: a timer never calls a platform that is gone.
  std::unique_ptr<QObject> timerContext_;
};

// The places where the single-copy lock of the program in `programFolder` is taken, in order:
// the program's folder, then the user's runtime folder when there is one.
QStringList SingleCopyLockPlaces(const QString& programFolder);

// Takes the single-copy lock in the first place where its file can be opened. Tells whether
// another live copy holds it; `fd` gets the open lock (-1 when none could be taken at all, in
// which case the game starts: only a live copy ever keeps another one out).
bool TakeSingleCopyLock(const QStringList& places, int& fd);

// Converts a filter in the "Name (*.a)|*.a" form to Qt's "Name (*.a)".
QString QtFileFilter(const std::string& filter);

}  // namespace velmora
