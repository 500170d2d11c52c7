#pragma once
// The platform as Qt 6 and the operating system give it.
#include <QLockFile>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "ui/platform.h"

class QMediaPlayer;
class QAudioOutput;

namespace velmora {

class QtPlatform : public Platform {
 public:
  // `lockFile`: where the single-copy lock lives.
  explicit QtPlatform(QString lockFile);
  ~QtPlatform() override;

  MessageAnswer ShowMessage(const std::string& text, const std::string& title, MessageIcon icon,
                            MessageButtons buttons) override;
  std::string AskText(const std::string& prompt, const std::string& title) override;
  std::optional<std::string> ChooseFile(const std::string& title, const std::string& filter,
                                        const std::string& folder) override;
  void OpenWebAddress(const std::string& link) override;
  void PlayMedia(MediaChannel channel, const std::string& path, bool loop) override;
  void StopMedia(MediaChannel channel) override;
  PictureSize PictureFileSize(const std::string& path) override;
  bool CopyFileOver(const std::string& from, const std::string& to) override;
  bool AnotherCopyRunning() override;
  std::string TimeOfDayText() override;

 private:
  struct Player;
  Player& PlayerFor(MediaChannel channel);
  void StartNow(MediaChannel channel);
  void StartWhenAWindowIsUp(MediaChannel channel, int waitedMs);

  QString lockPath_;
  std::unique_ptr<QLockFile> lock_;
  std::unique_ptr<Player> menuMusic_;
  std::unique_ptr<Player> endSong_;
  // The music's delayed starts die with the platform: a timer never calls a platform that is gone.
  std::unique_ptr<QObject> timerContext_;
};

// Converts a filter in the "Name (*.a)|*.a" form to Qt's "Name (*.a)".
QString QtFileFilter(const std::string& filter);

}  // namespace velmora
