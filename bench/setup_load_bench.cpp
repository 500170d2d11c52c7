// The setup window's Load: built-in rows, the realmling files (24 key reads and two pictures
// each), the profile list and the list filled twice. Targets: under 0.1 s with no realmling
// file, under 0.5 s with 100.
#include <benchmark/benchmark.h>

#include "realmling_folders.h"
#include "setup/setup_model.h"
#include "support/fake_platform.h"
#include "support/recording_navigator.h"
#include "support/temp_folder.h"

namespace {

using namespace velmora;

void BM_SetupLoad(benchmark::State& state) {
  const int files = static_cast<int>(state.range(0));
  const testing::TempFolder& folder = FolderWithRealmlings(files);
  folder.Write("profiles/Default.prfl", "[Velm]\nMap=6\n");
  DataFolder data(folder.Path());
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
