// The setup window's Load: built-in rows, the realmling files (24 key reads and two pictures
// each), the profile list and the list filled twice. Targets: under 0.1 s with no realmling
// file, under 0.5 s with 100.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "setup/setup_model.h"
#include "support/fake_platform.h"
#include "support/realmling_files.h"
#include "support/recording_navigator.h"
#include "support/temp_folder.h"

namespace {

using namespace velmora;

// One program folder per file count, made once: N valid realmlings, each with its two small
// pictures.
const testing::TempFolder& FolderWith(int files) {
  static std::map<int, std::unique_ptr<testing::TempFolder>> folders;
  auto& folder = folders[files];
  if (!folder) {
    folder = std::make_unique<testing::TempFolder>();
    folder->Write("profiles/Default.prfl", "[Velm]\nMap=6\n");
    static const char* kRegions[] = {
        "Africa", "Central/North America", "South America", "Asia", "Europe", "Oceania"};
    for (int i = 0; i < files; ++i) {
      std::string name = "Realm" + std::to_string(10000 + i);
      testing::WriteRealmlingFile(*folder, name, testing::RealmlingKeys(name, kRegions[i % 6]));
    }
  }
  return *folder;
}

void BM_SetupLoad(benchmark::State& state) {
  const int files = static_cast<int>(state.range(0));
  DataFolder data(FolderWith(files).Path());
  testing::FakePlatform platform;
  testing::RecordingNavigator navigator;
  GameWide game;
  for (auto _ : state) {
    SelectrealmlingModel model(game, data, platform, navigator);
    model.Load();
    if (model.Realmlings().rows.size() != static_cast<std::size_t>(195 + files)) {
      state.SkipWithError("realmling files not all taken");
    }
    benchmark::DoNotOptimize(model.Realmlings().rows.data());
  }
}
BENCHMARK(BM_SetupLoad)->Arg(0)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
