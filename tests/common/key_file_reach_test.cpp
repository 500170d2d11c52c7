// Key files beyond the usual: sparse files far larger than memory, big files read in small
// memory, files that cannot be written (each says so and is left as it was), and a read-only
// program folder, where a file that may be written is written in place.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "common/file_io.h"
#include "common/key_file.h"
#include "support/as_player.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

using testing::TempFolder;

constexpr off_t kFarBeyondMemory = 30LL * 1024 * 1024 * 1024;

void WriteAt(const std::string& path, off_t at, const std::string& bytes) {
  int fd = open(path.c_str(), O_WRONLY | O_CREAT, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(pwrite(fd, bytes.data(), bytes.size(), at), static_cast<ssize_t>(bytes.size()));
  close(fd);
}

std::string ReadAt(const std::string& path, off_t at, std::size_t size) {
  std::string bytes(size, '?');
  int fd = open(path.c_str(), O_RDONLY);
  ssize_t got = pread(fd, bytes.data(), size, at);
  close(fd);
  bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  return bytes;
}

struct stat Info(const std::string& path) {
  struct stat info {};
  stat(path.c_str(), &info);
  return info;
}

TEST(KeyFileReach, SparseFilesFarLargerThanMemoryAreReadAndWritten) {
  TempFolder folder;
  // Nothing but a hole: no key, so every read gives its default.
  const std::string hole = folder.File("config.ini");
  WriteAt(hole, 0, "");
  ASSERT_EQ(truncate(hole.c_str(), kFarBeyondMemory), 0);
  EXPECT_EQ(Leer_Ini(hole, "Language", "English.lang"), "English.lang");
  // A write adds the section after the zeros and keeps the hole a hole.
  ASSERT_TRUE(Grabar_Ini(hole, "Player", "Bo").Ok());
  const std::string added = "\r\n[Velm]\r\nPlayer=Bo\r\n";
  EXPECT_EQ(Info(hole).st_size, kFarBeyondMemory + static_cast<off_t>(added.size()));
  EXPECT_LT(Info(hole).st_blocks * 512, 1024 * 1024);
  EXPECT_EQ(ReadAt(hole, kFarBeyondMemory, 100), added);
  EXPECT_EQ(Leer_Ini(hole, "Player", "Player1"), "Bo");

  // Keys at both ends of a hole: the zeros between are one line that holds no key.
  const std::string edges = folder.File("realmlings/Huge.dat");
  std::filesystem::create_directories(folder.File("realmlings"));
  WriteAt(edges, 0, "[Velm]\r\nName=Huge\r\n");
  WriteAt(edges, kFarBeyondMemory, "\r\nMoney=900\r\nFood=5");
  const KeyQuery keys[] = {{"Name", ""}, {"Money", "0"}, {"Food", "0"}, {"Materials", "0"}};
  EXPECT_EQ(ReadKeys(edges, keys), (std::vector<std::string>{"Huge", "900", "5", "0"}));
  const KeyValue written[] = {{"Name", "Hugo"}, {"Food", "6"}, {"Materials", "70"}};
  ASSERT_TRUE(WriteKeys(edges, written).Ok());
  EXPECT_EQ(ReadKeys(edges, keys), (std::vector<std::string>{"Hugo", "900", "6", "70"}));
  EXPECT_EQ(ReadAt(edges, 0, 19), "[Velm]\r\nName=Hugo\r\n");
  EXPECT_EQ(ReadAt(edges, kFarBeyondMemory, 100), "\r\nMoney=900\r\nFood=6\r\nMaterials=70\r\n");
  EXPECT_LT(Info(edges).st_blocks * 512, 1024 * 1024);
}

// A file of `size` bytes with the key Name at its very end, behind one long line.
void WriteBigFile(const std::string& path, std::size_t size) {
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  const std::string head = "[Velm]\nPad=";
  const std::string tail = "\nName=Deep\n";
  ASSERT_EQ(write(fd, head.data(), head.size()), static_cast<ssize_t>(head.size()));
  const std::string piece(1 << 20, 'p');
  for (std::size_t written = head.size() + tail.size(); written < size; written += piece.size()) {
    std::size_t part = std::min(piece.size(), size - written);
    ASSERT_EQ(write(fd, piece.data(), part), static_cast<ssize_t>(part));
  }
  ASSERT_EQ(write(fd, tail.data(), tail.size()), static_cast<ssize_t>(tail.size()));
  close(fd);
}

long ResidentKilobytes() {
  long pages = 0;
  long resident = 0;
  FILE* statm = std::fopen("/proc/self/statm", "r");
  if (statm == nullptr) return 0;
  if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
  std::fclose(statm);
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

TEST(KeyFileReach, BigFilesAreReadAndWrittenInSmallMemory) {
  TempFolder folder;
  const std::string path = folder.File("big.lang");
  constexpr std::size_t kSize = 40u << 20;
  WriteBigFile(path, kSize);
  // In a child, whose highest resident size tells what the read and the write took.
  std::fflush(nullptr);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const long before = ResidentKilobytes();
    if (Leer_Ini(path, "Name", "") != "Deep") _exit(3);
    if (!Grabar_Ini(path, "Name", "Deeper").Ok()) _exit(4);
    if (Leer_Ini(path, "Name", "") != "Deeper") _exit(5);
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("resident before %ld kB, at most %ld kB\n", before, usage.ru_maxrss);
    _exit(usage.ru_maxrss - before < 16 * 1024 ? 0 : 6);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "3: not found, 4-5: not written, 6: too much memory";
  EXPECT_EQ(Info(path).st_size, static_cast<off_t>(kSize + 2));
}

TEST(KeyFileReach, WritesThatCannotBeDoneSaySoAndChangeNothing) {
  namespace fs = std::filesystem;
  TempFolder folder;
  ASSERT_EQ(mkfifo(folder.File("pipe.dat").c_str(), 0600), 0);
  fs::create_directory(folder.File("folder.dat"));
  fs::create_symlink("loop.dat", folder.File("loop.dat"));
  fs::create_symlink("b.dat", folder.File("a.dat"));
  fs::create_symlink("a.dat", folder.File("b.dat"));
  struct Case {
    std::string file;
    std::string reason;
  } cases[] = {
      {"pipe.dat", "it is no regular file"},
      {"folder.dat", "Is a directory"},
      {"loop.dat", "Too many levels of symbolic links"},
      {"a.dat", "Too many levels of symbolic links"},
      {"missing/x.ini", "No such file or directory"},
      {"pipe.dat/x.ini", "Not a directory"},
  };
  for (const Case& c : cases) {
    const WriteOutcome outcome = Grabar_Ini(folder.File(c.file), "Name", "x");
    EXPECT_EQ(outcome.failure, "Could not write " + folder.File(c.file) + ": " + c.reason + ".");
    const KeyValue keys[] = {{"Name", "x"}, {"Money", "1"}};
    EXPECT_FALSE(WriteKeys(folder.File(c.file), keys).Ok()) << c.file;
  }
  struct stat info {};
  ASSERT_EQ(lstat(folder.File("pipe.dat").c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  EXPECT_TRUE(fs::is_directory(folder.File("folder.dat")));
  EXPECT_TRUE(fs::is_empty(folder.File("folder.dat")));
  EXPECT_TRUE(fs::is_symlink(folder.File("loop.dat")));
  EXPECT_FALSE(fs::exists(folder.File("missing")));
  for (const auto& entry : fs::directory_iterator(folder.Path())) {
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos);
  }
}

TEST(KeyFileReach, InAReadOnlyFolderAFileThatMayBeWrittenIsWrittenInPlace) {
  TempFolder folder;
  const std::string game = folder.File("game");
  std::filesystem::create_directories(game);
  folder.Write("game/config.ini", "[Velm]\r\nLanguage=Deutsch.lang\r\nPlayer=Ann\r\n");
  folder.Write("game/locked.ini", "[Velm]\r\nPlayer=Ann\r\n");
  folder.Write("game/picture.gif", "GIF89a, shorter");
  testing::OpenToAnyone(folder.Path());
  testing::OpenToAnyone(game);
  testing::OpenToAnyone(game + "/config.ini", true);
  chmod((game + "/config.ini").c_str(), 0644);
  chmod((game + "/locked.ini").c_str(), 0444);
  chmod((game + "/picture.gif").c_str(), 0444);
  chmod(game.c_str(), 0555);
  const std::string failure = testing::RunAsPlayer([&]() -> std::string {
    const std::string config = game + "/config.ini";
    // Longer, then shorter than before, then a key of its own: each as the file should be.
    if (!Grabar_Ini(config, "Player", "Annabelle Lee").Ok()) return "the longer name failed";
    if (!Grabar_Ini(config, "Player", "Bo").Ok()) return "the shorter name failed";
    const KeyValue keys[] = {{"Language", "English.lang"}, {"Extra", "1"}};
    if (!WriteKeys(config, keys).Ok()) return "the two keys failed";
    std::string content = testing::FileContent(config).value_or("");
    if (content != "[Velm]\r\nLanguage=English.lang\r\nPlayer=Bo\r\nExtra=1\r\n") {
      return "config.ini holds " + content;
    }
    // No file can be made in the folder, and a read-only file keeps its content.
    const WriteOutcome created = Grabar_Ini(game + "/new.ini", "Player", "Bo");
    if (created.failure != "Could not write " + game + "/new.ini: Permission denied.") {
      return "a new file: " + created.failure;
    }
    if (Grabar_Ini(game + "/locked.ini", "Player", "Bo").Ok())
      return "a read-only file was written";
    content = testing::FileContent(game + "/locked.ini").value_or("");
    if (content != "[Velm]\r\nPlayer=Ann\r\n") return "locked.ini holds " + content;
    // A picture copy likewise: over a file the player may write, in place; no new file.
    if (!CopyFileReplacing(game + "/picture.gif", game + "/config.ini")) return "no copy in place";
    content = testing::FileContent(game + "/config.ini").value_or("");
    if (content != "GIF89a, shorter") return "the copy holds " + content;
    if (CopyFileReplacing(game + "/picture.gif", game + "/new.gif")) return "a new copy was made";
    return {};
  });
  chmod(game.c_str(), 0755);
  EXPECT_EQ(failure, "");
  EXPECT_FALSE(std::filesystem::exists(game + "/new.ini"));
  for (const auto& entry : std::filesystem::directory_iterator(game)) {
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos);
  }
}

// Runs `check` in a child with mounts of its own, which go with it however it ends: a file system
// it mounts is never left behind. What the check returned, or why the child failed.
std::string RunWithOwnMounts(const std::function<std::string()>& check) {
  return testing::RunInChild(
      [] {
        const bool own = unshare(CLONE_NEWNS) == 0 &&
                         mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        return own ? std::string() : std::string("skip: no mounts of its own");
      },
      check);
}

// Fills the file system of `folder` to its last byte.
void FillUp(const std::string& folder) {
  int fd = open((folder + "/filler").c_str(), O_WRONLY | O_CREAT, 0644);
  const std::string block(1024, 'f');
  while (write(fd, block.data(), block.size()) > 0) {
  }
  while (write(fd, "f", 1) > 0) {
  }
  close(fd);
}

// A disk that fills up halfway through a write: the file keeps its bytes and its length,
// whether it is written through a new file beside it or, in a folder the player may not write,
// where it stands, on a file system that takes no room ahead of a write (ext2, as FAT). A small
// file system of the test's own: root only, as CI runs.
TEST(KeyFileReach, AWriteThatFillsTheDiskLeavesTheFileAsItWas) {
  if (geteuid() != 0) GTEST_SKIP() << "a file system of the test's own needs root";
  TempFolder folder;
  const std::string image = folder.File("disk.img");
  const std::string disk = folder.File("disk");
  std::filesystem::create_directory(disk);
  testing::OpenToAnyone(folder.Path());
  testing::OpenToAnyone(disk);
  // Nearly a page of the system's page cache, which a write fills whole before it takes room
  // for the next: the write that fills the disk has then changed the first page.
  const std::string old =
      "[Velm]\r\nPlayer=Ann\r\nLanguage=English.lang\r\nNotes=" + std::string(3900, 'x') + "\r\n";
  const std::string longName(6000, 'n');
  const std::string bigPicture = "GIF89a" + std::string(6000, 'p');
  folder.Write("big.gif", bigPicture);
  testing::OpenToAnyone(folder.File("big.gif"));
  struct Case {
    const char* name;
    bool inPlace;  // as the player, in a folder the player may not write
    bool copy;     // a picture copied over the file rather than a key written
  } cases[] = {
      {"a key through a new file", false, false},
      {"a key in place", true, false},
      {"a picture through a new file", false, true},
      {"a picture in place", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string answer = RunWithOwnMounts([&]() -> std::string {
      const std::string make = "truncate -s 1M '" + image + "' && mke2fs -q -t ext2 -m 0 -F '" +
                               image + "' >/dev/null 2>&1 && mount -o loop '" + image + "' '" +
                               disk + "' 2>/dev/null";
      if (std::system(make.c_str()) != 0) return "skip: no small file system could be mounted";
      const std::string game = disk + "/game";
      const std::string config = game + "/config.ini";
      std::filesystem::create_directory(game);
      testing::OpenToAnyone(game, c.inPlace);
      int fd = open(config.c_str(), O_WRONLY | O_CREAT, 0644);
      if (write(fd, old.data(), old.size()) != static_cast<ssize_t>(old.size())) return "no file";
      close(fd);
      testing::OpenToAnyone(config, c.inPlace);
      chmod(config.c_str(), 0644);
      FillUp(disk);
      if (c.inPlace) chmod(game.c_str(), 0555);
      auto attempt = [&]() -> std::string {
        if (c.copy) {
          return CopyFileReplacing(folder.File("big.gif"), config) ? "the copy was made" : "";
        }
        const std::string failure = Grabar_Ini(config, "Player", longName).failure;
        return failure == "Could not write " + config + ": No space left on device."
                   ? ""
                   : "the write said: " + failure;
      };
      std::string result = c.inPlace ? testing::RunAsPlayer(attempt) : attempt();
      const std::string now = testing::FileContent(config).value_or("(none)");
      if (now != old) result += " config.ini holds " + std::to_string(now.size()) + " bytes";
      for (const auto& entry : std::filesystem::directory_iterator(game)) {
        if (entry.path() != config) result += " left " + entry.path().filename().string();
      }
      chmod(game.c_str(), 0755);
      umount(disk.c_str());
      return result;
    });
    if (answer.rfind("skip: ", 0) == 0) GTEST_SKIP() << answer;
    EXPECT_EQ(answer, "");
  }
}

}  // namespace
}  // namespace velmora
