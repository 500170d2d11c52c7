#include "ui/music_player.h"

#include <dlfcn.h>

#include <QDir>
#include <QFile>

namespace velmora {

std::unique_ptr<MusicPlayer> LoadMusicPlayer(const QString& folder) {
  // Only the module at this exact place is loaded: no search along the library path.
  const QByteArray path = QFile::encodeName(QDir(folder).absoluteFilePath(kMediaModuleFile));
  void* module = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) return nullptr;
  // The module stays loaded: the players it makes run its code until the program ends.
  auto make = reinterpret_cast<MakeMusicPlayerFunction>(dlsym(module, kMakeMusicPlayerEntry));
  if (make == nullptr) return nullptr;
  return std::unique_ptr<MusicPlayer>(make());
}

}  // namespace velmora
