// Key reads: one key from a file of 1,000,000 blank lines (target under 0.05 s), and the 24
// keys the setup window reads from a realmling file, one read each, from a file of 10 MB.
#include <benchmark/benchmark.h>

#include <string>

#include "common/key_file.h"
#include "setup/catalogue.h"
#include "support/temp_folder.h"

namespace {

using namespace velmora;

const testing::TempFolder& Folder() {
  static testing::TempFolder folder;
  static bool made = false;
  if (!made) {
    made = true;
    folder.Write("blank.ini", std::string(1000000, '\n') + "[Velm]\nPlayer=Ana\n");
    // A realmling file of 10 MB: its keys after ten megabytes of lines the game does not know.
    std::string big = "[Velm]\r\n";
    while (big.size() < 10 * 1024 * 1024) big += "; a line the realmling tool never wrote\r\n";
    for (const KeyQuery& query : kRealmlingFileQueries) big += std::string(query.key) + "=1\r\n";
    folder.Write("big.dat", big);
  }
  return folder;
}

void BM_ReadKeyFromMillionBlankLines(benchmark::State& state) {
  const std::string path = Folder().File("blank.ini");
  for (auto _ : state) {
    std::string value = Leer_Ini(path, "Player", "none");
    if (value != "Ana") state.SkipWithError("key not found");
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(BM_ReadKeyFromMillionBlankLines)->Unit(benchmark::kMillisecond);

void BM_ReadMissingKeyFromMillionBlankLines(benchmark::State& state) {
  const std::string path = Folder().File("blank.ini");
  for (auto _ : state) benchmark::DoNotOptimize(Leer_Ini(path, "Missing", "none"));
}
BENCHMARK(BM_ReadMissingKeyFromMillionBlankLines)->Unit(benchmark::kMillisecond);

void BM_Read24KeysOfA10MbRealmlingFile(benchmark::State& state) {
  const std::string path = Folder().File("big.dat");
  for (auto _ : state) {
    for (const KeyQuery& query : kRealmlingFileQueries) {
      benchmark::DoNotOptimize(Leer_Ini(path, query.key, ""));
    }
  }
}
BENCHMARK(BM_Read24KeysOfA10MbRealmlingFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
