// Writes of the player's files killed at random moments: settings, a profile, a realmling file
// with all its keys in one write, and a picture, each written over and over by a child process
// that is killed with SIGKILL. After every kill each file must hold the old or the new whole
// content (the realmling file all its keys of one round), and no temporary file may pile up.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "common/file_io.h"
#include "common/key_file.h"
#include "creator/realmling_writer.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

constexpr int kRounds = 300;

// A value that shows at once whether a line was cut: a round number and a fixed tail.
std::string Value(long round) {
  std::string value(1, 'R');
  value += std::to_string(round);
  value += '-';
  value.append(600, 'v');
  return value;
}

bool WholeValue(const std::string& value) {
  std::size_t dash = value.find('-');
  if (value.size() < 2 || value[0] != 'R' || dash == std::string::npos) return false;
  for (std::size_t i = 1; i < dash; ++i) {
    if (value[i] < '0' || value[i] > '9') return false;
  }
  return value.substr(dash + 1) == std::string(600, 'v');
}

std::string ReadAll(const std::string& path) {
  return testing::FileContent(path).value_or("<missing>");
}

// The child: writes every file again and again until it is killed, starting at step `first`
// of a round, so that the kills fall on every kind of write.
std::vector<KeyValue> RealmlingKeys(long round) {
  std::vector<KeyValue> keys;
  for (std::string_view key : kRealmlingKeys) keys.push_back({std::string(key), Value(round)});
  return keys;
}

// The child: writes every file again and again until it is killed, starting at step `first`
// of a round, so that the kills fall on every kind of write.
[[noreturn]] void WriteForEver(const std::string& dir, long seed, std::size_t first) {
  const std::string pictures[2] = {dir + "/source_a.gif", dir + "/source_b.gif"};
  constexpr std::size_t kSteps = 4;
  for (long round = seed;; ++round) {
    for (std::size_t step = first; step < kSteps; ++step) {
      if (step == 0) {
        Grabar_Ini(dir + "/config.ini", "Player", Value(round));
      } else if (step == 1) {
        Grabar_Ini(dir + "/profiles/My game....prfl", "Map", Value(round));
      } else if (step == 2) {
        CopyFileReplacing(pictures[round % 2], dir + "/realmlings/Utopia Inc._white.jpg");
      } else {
        WriteKeys(dir + "/realmlings/Utopia Inc..dat", RealmlingKeys(round));
      }
    }
    first = 0;
  }
}

TEST(KillLoop, EveryFileIsOldOrNewAndNothingPilesUp) {
  testing::TempFolder folder;
  const std::string dir = folder.Path();
  std::filesystem::create_directory(dir + "/profiles");
  std::filesystem::create_directory(dir + "/realmlings");
  // Two pictures of different sizes, so that a cut copy can never pass for either.
  const std::string pictureA = "GIF89a" + std::string(300000, 'a');
  const std::string pictureB = "GIF89a" + std::string(120000, 'b');
  folder.Write("source_a.gif", pictureA);
  folder.Write("source_b.gif", pictureB);
  // The first whole state, written before any kill.
  Grabar_Ini(dir + "/config.ini", "Player", Value(0));
  ASSERT_EQ(chmod((dir + "/config.ini").c_str(), 0600), 0);
  Grabar_Ini(dir + "/profiles/My game....prfl", "Map", Value(0));
  ASSERT_TRUE(WriteKeys(dir + "/realmlings/Utopia Inc..dat", RealmlingKeys(0)).Ok());
  ASSERT_TRUE(CopyFileReplacing(dir + "/source_a.gif", dir + "/realmlings/Utopia Inc._white.jpg"));

  std::mt19937 random(20261217);
  // Flushes to disk are slow on a busy machine: pauses up to 25 ms let writes end, too.
  std::uniform_int_distribution<long> pause(0, 25000);  // microseconds
  int realmlingChanges = 0;
  int pictureChanges = 0;
  int configChanges = 0;
  int cutWrites[3] = {0, 0, 0};  // picture copies, realmling key writes, other key writes
  std::string lastConfig = ReadAll(dir + "/config.ini");
  std::string lastPicture = pictureA;
  std::string lastRealmling = ReadAll(dir + "/realmlings/Utopia Inc..dat");
  for (int round = 0; round < kRounds; ++round) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      WriteForEver(dir, (round + 1) * 1000001L, static_cast<std::size_t>(round) % 4);
    }
    timespec wait{0, pause(random) * 1000};
    nanosleep(&wait, nullptr);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);

    std::string config = ReadAll(dir + "/config.ini");
    ASSERT_EQ(config.rfind("[Velm]\r\nPlayer=", 0), 0u) << config.substr(0, 40);
    ASSERT_EQ(config.substr(config.size() - 2), "\r\n");
    ASSERT_TRUE(WholeValue(config.substr(15, config.size() - 17))) << "round " << round;
    configChanges += config != lastConfig ? 1 : 0;
    lastConfig = config;
    struct stat info {};
    ASSERT_EQ(stat((dir + "/config.ini").c_str(), &info), 0);
    ASSERT_EQ(info.st_mode & 07777, 0600u) << "round " << round;

    std::string profile = ReadAll(dir + "/profiles/My game....prfl");
    ASSERT_EQ(profile.rfind("[Velm]\r\nMap=", 0), 0u) << "round " << round;
    ASSERT_TRUE(WholeValue(profile.substr(12, profile.size() - 14))) << "round " << round;

    // The realmling file: every key once, in its order, each value whole, all of one round:
    // its keys are written in one write.
    std::string text = ReadAll(dir + "/realmlings/Utopia Inc..dat");
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
      std::size_t end = text.find("\r\n", start);
      ASSERT_NE(end, std::string::npos) << "round " << round << ": a line without its end";
      lines.push_back(text.substr(start, end - start));
      start = end + 2;
    }
    ASSERT_EQ(lines.size(), kRealmlingKeys.size() + 1) << "round " << round;
    ASSERT_EQ(lines[0], "[Velm]");
    std::string firstRound;
    for (std::size_t k = 0; k < kRealmlingKeys.size(); ++k) {
      const std::string& line = lines[k + 1];
      ASSERT_EQ(line.rfind(std::string(kRealmlingKeys[k]) + "=", 0), 0u) << line.substr(0, 30);
      std::string value = line.substr(kRealmlingKeys[k].size() + 1);
      ASSERT_TRUE(WholeValue(value)) << "round " << round << " key " << kRealmlingKeys[k];
      std::string valueRound = value.substr(0, value.find('-'));
      if (k == 0) firstRound = valueRound;
      ASSERT_EQ(valueRound, firstRound) << "round " << round << ": keys of two rounds";
    }
    realmlingChanges += text != lastRealmling ? 1 : 0;
    lastRealmling = text;

    std::string picture = ReadAll(dir + "/realmlings/Utopia Inc._white.jpg");
    ASSERT_TRUE(picture == pictureA || picture == pictureB)
        << "round " << round << ": picture of " << picture.size() << " bytes";
    pictureChanges += picture != lastPicture ? 1 : 0;
    lastPicture = picture;

    // At most one temporary file per file being written.
    int temporaries = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
      const std::string name = entry.path().filename().string();
      if (!name.ends_with(".tmp")) continue;
      ++temporaries;
      // A temporary file left behind tells where the kill fell: inside that file's write.
      ++cutWrites[name.find("jpg") != std::string::npos    ? 0
                  : name.find(".dat") != std::string::npos ? 1
                                                           : 2];
    }
    ASSERT_LE(temporaries, 4) << "round " << round;
  }
  // The kills fell in many places, also inside the realmling file's write.
  RecordProperty("RealmlingChanges", realmlingChanges);
  std::printf(
      "%d kill rounds: settings changed in %d, the picture in %d, the realmling file in %d; "
      "rounds ending with a write cut short: %d picture copies, %d realmling file writes, "
      "%d settings or profile writes\n",
      kRounds, configChanges, pictureChanges, realmlingChanges, cutWrites[0], cutWrites[1],
      cutWrites[2]);
}

}  // namespace
}  // namespace velmora
