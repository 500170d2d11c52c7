// The media module: the one place that uses Qt Multimedia. Built as a module of its own and
// loaded by the program with its first piece of music (see ui/music_player.h).
#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

#include "ui/music_player.h"

namespace velmora {
namespace {

class QtMusicPlayer final : public MusicPlayer {
 public:
  QtMusicPlayer() { player_.setAudioOutput(&output_); }

  void Play(const QString& path, bool loop) override {
    player_.stop();
    player_.setSource(QUrl::fromLocalFile(path));
    player_.setLoops(loop ? QMediaPlayer::Infinite : 1);
    player_.play();
  }
  void Stop() override { player_.stop(); }

 private:
  QAudioOutput output_;  // outlives the player that plays into it
  QMediaPlayer player_;
};

}  // namespace
}  // namespace velmora

extern "C" Q_DECL_EXPORT velmora::MusicPlayer* VelmoraMakeMusicPlayer() {
  return new velmora::QtMusicPlayer;
}
