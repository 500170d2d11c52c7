// Loading the media module: only a module of this program's interface version is loaded, why
// another does not load is logged, and without a module the game goes on in silence.
#include "ui/music_player.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <filesystem>

#include "support/temp_folder.h"
#include "ui/qt_platform.h"

namespace velmora {
namespace {

// The media module's messages while the watch lives.
class MediaLog {
 public:
  MediaLog() {
    lines_ = &lines;
    previous_ = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext& context, const QString& text) {
          if (QLatin1String(context.category) == QLatin1String("velmora.media")) *lines_ << text;
        });
  }
  ~MediaLog() {
    qInstallMessageHandler(previous_);
    lines_ = nullptr;
  }
  MediaLog(const MediaLog&) = delete;
  MediaLog& operator=(const MediaLog&) = delete;

  QStringList lines;

 private:
  static inline QStringList* lines_ = nullptr;
  QtMessageHandler previous_;
};

QString Folder(const testing::TempFolder& folder) { return QString::fromStdString(folder.Path()); }

// No module, a file of that name that is no library, a folder in its place and a module of
// another interface version: no player, one line in the log that says why.
TEST(MusicPlayerModule, WhatIsNotThisVersionsModuleGivesSilenceAndSaysWhy) {
  testing::TempFolder missing;
  testing::TempFolder notLibrary;
  notLibrary.Write(kMediaModuleFile, "not a library");
  testing::TempFolder aFolder;
  std::filesystem::create_directory(aFolder.File(kMediaModuleFile));
  const struct {
    const char* name;
    QString folder;
    QStringList said;
  } cases[] = {
      {"missing", Folder(missing), {"no media module at"}},
      {"not a library", Folder(notLibrary), {"did not load", kMediaModuleFile}},
      {"a folder", Folder(aFolder), {"no media module at"}},
      {"another version",
       VELMORA_OTHER_MEDIA_MODULE_DIR,
       {"org.velmora.MediaModule/1", VELMORA_MEDIA_MODULE_IID}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MediaLog log;
    EXPECT_EQ(LoadMusicPlayer(c.folder), nullptr);
    ASSERT_EQ(log.lines.size(), 1) << log.lines.join('\n').toStdString();
    for (const QString& word : c.said) {
      EXPECT_TRUE(log.lines[0].contains(word)) << log.lines[0].toStdString();
    }
  }
  // The other version's module was judged by its description alone.
  EXPECT_EQ(std::getenv("VELMORA_OLD_MEDIA_MODULE_RAN"), nullptr);
}

// This program's module loads and gives players that answer at once. Its music thread runs
// while a player lives and has ended once the last one is gone.
TEST(MusicPlayerModule, TheModuleOfThisVersionLoadsAndEndsItsMusicWithItsPlayers) {
  MediaLog log;
  std::unique_ptr<MusicPlayer> first = LoadMusicPlayer(VELMORA_MEDIA_MODULE_DIR);
  ASSERT_NE(first, nullptr);
  std::unique_ptr<MusicPlayer> second = LoadMusicPlayer(VELMORA_MEDIA_MODULE_DIR);
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(log.lines.isEmpty()) << log.lines.join('\n').toStdString();
  EXPECT_FALSE(MusicEnded());
  first->Stop();
  first.reset();
  EXPECT_FALSE(MusicEnded());
  second.reset();
  EXPECT_TRUE(MusicEnded());
}

// Without a module the platform plays nothing, tries the module once, and the game goes on.
TEST(MusicPlayerModule, ThePlatformWithoutAModuleGoesOnInSilence) {
  testing::TempFolder folder;
  folder.Write("sound/Main.mp3", "ID3");
  MediaLog log;
  QtPlatform platform(Folder(folder), Folder(folder));
  QWidget window;
  window.show();
  for (int i = 0; i < 3; ++i) {
    platform.PlayMedia(MediaChannel::MenuMusic, folder.File("sound/Main.mp3"), true);
    QTest::qWait(100);  // long enough for the delayed start to run
    platform.StopMedia(MediaChannel::MenuMusic);
  }
  EXPECT_EQ(log.lines.size(), 1) << log.lines.join('\n').toStdString();
}

}  // namespace
}  // namespace velmora
