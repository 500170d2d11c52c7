#pragma once
// The media player behind a seam of its own. Qt Multimedia and the sound libraries it pulls in
// take a noticeable moment to load, so they live in a module beside the program that is loaded
// when the first piece of music starts, never at the start of the program.
#include <QString>
#include <memory>

namespace velmora {

class MusicPlayer {
 public:
  virtual ~MusicPlayer() = default;
  // Plays the file from its beginning, once or over and over.
  virtual void Play(const QString& path, bool loop) = 0;
  virtual void Stop() = 0;
};

// The module's one entry point, by this name: a new player that the caller owns.
inline constexpr char kMakeMusicPlayerEntry[] = "VelmoraMakeMusicPlayer";
using MakeMusicPlayerFunction = MusicPlayer* (*)();

// The module's file name, as the build places it beside the program.
inline constexpr char kMediaModuleFile[] = "velmora_media.so";

// A player from the module in `folder`; null when the module is missing or does not load, which
// gives silence. The module stays loaded for the rest of the run.
std::unique_ptr<MusicPlayer> LoadMusicPlayer(const QString& folder);

}  // namespace velmora
