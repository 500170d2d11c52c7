#pragma once
// The media player behind a seam of its own. Qt Multimedia and the sound libraries it pulls in
// take a noticeable moment to load, so they live in a module beside the program that is loaded
// when the first piece of music starts, never at the start of the program.
#include <QObject>
#include <QString>
#include <memory>

namespace velmora {

// Calls return at once: the module builds and starts its players on a thread of its own, so a
// sound device that hangs costs the music and nothing else.
class MusicPlayer {
 public:
  virtual ~MusicPlayer() = default;
  // Plays the file from its beginning, once or over and over.
  virtual void Play(const QString& path, bool loop) = 0;
  virtual void Stop() = 0;
};

// What the media module offers. A module whose interface id differs was built for another
// version of this interface and is not loaded.
class MediaModule {
 public:
  virtual ~MediaModule() = default;
  virtual std::unique_ptr<MusicPlayer> MakePlayer() = 0;
  // False while music of the module still runs, or was left behind held in a sound device
  // that never answered, once its players are gone.
  virtual bool MusicEnded() const = 0;
};

// The module's file name, as the build places it beside the program.
inline constexpr char kMediaModuleFile[] = "velmora_media.so";

// A player from the module in `folder`; null when the module is missing, is not a module of this
// interface or does not load, which gives silence. Why it did not load goes to the log. The
// module stays loaded for the rest of the run.
std::unique_ptr<MusicPlayer> LoadMusicPlayer(const QString& folder);

// Whether the music has ended: true when no module was loaded. Asked at the end of the program,
// once every player is gone.
bool MusicEnded();

}  // namespace velmora

// Raise the number whenever MediaModule or MusicPlayer changes.
#define VELMORA_MEDIA_MODULE_IID "org.velmora.MediaModule/2"
Q_DECLARE_INTERFACE(velmora::MediaModule, VELMORA_MEDIA_MODULE_IID)
