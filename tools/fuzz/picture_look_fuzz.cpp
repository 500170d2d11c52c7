// libFuzzer: the game's whole look at a player's picture file, header check and Qt's decoders
// together, on any bytes at all. Run it with -timeout and -rss_limit_mb: a file the header lets
// through must decode in little time and memory, and what it says must hold.
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "ui/pictures.h"

namespace {

QString path;

void Require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static QCoreApplication app(*argc, *argv);
  // One file, rewritten for every input, in a folder of this run's own.
  const QByteArray folder = qgetenv("TMPDIR").isEmpty() ? QByteArray("/tmp") : qgetenv("TMPDIR");
  path = QString::fromLocal8Bit(folder) + QStringLiteral("/picture_look_fuzz.%1").arg(getpid());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    QFile file(path);
    Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    Require(file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) ==
            static_cast<qint64>(size));
  }
  for (const QSize fitIn : {QSize(), QSize(32, 32)}) {
    const velmora::pictures::FileLook look = velmora::pictures::LookAtFile(path, fitIn);
    if (look.fault == velmora::PictureFault::None) {
      Require(!look.pixels.isNull());
      Require(look.size.width() > 0 && look.size.width() <= velmora::kMostPictureSide);
      Require(look.size.height() > 0 && look.size.height() <= velmora::kMostPictureSide);
      Require(look.pixels.width() <= look.size.width());
      Require(look.pixels.height() <= look.size.height());
    } else {
      Require(look.pixels.isNull());
    }
  }
  return 0;
}
