// Fills a data folder with realmling files as a player's collection looks: each file with its
// own 84 by 84 JPEG portrait and 33 by 33 GIF marker, spread over the five regions. Used by
// bench/setup_files_timing.sh to time the real program's setup window.
//   realmling_folder_window_bench FOLDER COUNT
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/realmling_files.h"

namespace {

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// A portrait of the usual size and detail (a JPEG of a few kilobytes), different per file.
std::string Portrait(int n) {
  QImage image(84, 84, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(QColor::fromHsv(n * 37 % 360, 180, 200));
  painter.drawEllipse(6, 6, 72, 72);
  painter.drawText(image.rect(), Qt::AlignCenter, QString::number(n));
  painter.end();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPG", 85);
  return bytes.toStdString();
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s FOLDER COUNT\n", argv[0]);
    return 2;
  }
  const std::string realmlings = std::string(argv[1]) + "/realmlings";
  std::filesystem::create_directories(realmlings);
  const int count = std::stoi(argv[2]);
  const std::array<const char*, 5> regions = {"Africa", "America", "Oceania", "Asia", "Europe"};
  const std::string marker = velmora::testing::TinyGif(33, 33);
  for (int n = 0; n < count; ++n) {
    const std::string name = "Realm" + std::to_string(100000 + n);
    std::string content = "[Velm]\n";
    for (const auto& [key, value] :
         velmora::testing::RealmlingKeys(name, regions[static_cast<std::size_t>(n) % 5])) {
      content += key + "=" + value + "\n";
    }
    WriteFile(realmlings + "/" + name + ".dat", content);
    WriteFile(realmlings + "/" + name + "_white.jpg", Portrait(n));
    WriteFile(realmlings + "/" + name + "_transparent.gif", marker);
  }
  return 0;
}
