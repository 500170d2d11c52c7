#include "ui/music_player.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPluginLoader>

namespace velmora {
namespace {

Q_LOGGING_CATEGORY(lcMedia, "velmora.media")

// The module that loaded; it stays loaded until the program ends.
MediaModule* loadedModule = nullptr;

}  // namespace

std::unique_ptr<MusicPlayer> LoadMusicPlayer(const QString& folder) {
  // Only the module at this exact place is loaded: no search along the library path.
  const QString path = QDir(folder).absoluteFilePath(kMediaModuleFile);
  if (!QFileInfo(path).isFile()) {
    qCWarning(lcMedia).noquote() << "No music: there is no media module at" << path;
    return nullptr;
  }
  QPluginLoader loader(path);
  // The players the module makes run its code until the program ends.
  loader.setLoadHints(QLibrary::PreventUnloadHint);
  // The interface id is read from the file without running any of its code.
  const QString iid = loader.metaData().value("IID").toString();
  if (iid.isEmpty()) {
    loader.load();
    qCWarning(lcMedia).noquote() << "No music: the media module did not load:"
                                 << loader.errorString();
    return nullptr;
  }
  if (iid != QLatin1String(VELMORA_MEDIA_MODULE_IID)) {
    qCWarning(lcMedia).noquote() << "No music: the media module at" << path << "is for" << iid
                                 << "and this program needs" << VELMORA_MEDIA_MODULE_IID;
    return nullptr;
  }
  auto* module = qobject_cast<MediaModule*>(loader.instance());
  if (module == nullptr) {
    qCWarning(lcMedia).noquote() << "No music: the media module did not load:"
                                 << loader.errorString();
    return nullptr;
  }
  loadedModule = module;
  return module->MakePlayer();
}

bool MusicEnded() { return loadedModule == nullptr || loadedModule->MusicEnded(); }

}  // namespace velmora
