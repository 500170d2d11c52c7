// A media module built for an earlier version of the module's interface, with the same file name
// as the real one. Were any of its code run, it would leave a mark in the environment.
#include <QObject>
#include <QtPlugin>
#include <cstdlib>

namespace {

struct Mark {
  Mark() { setenv("VELMORA_OLD_MEDIA_MODULE_RAN", "1", 1); }
} mark;

}  // namespace

class OldMediaModule final : public QObject {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "org.velmora.MediaModule/1")
};

#include "other_version_module.moc"
