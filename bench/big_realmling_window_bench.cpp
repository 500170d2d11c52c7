// The setup window from "New Game" to shown with one realmling file of 10 MB in the folder
// (target under 1 s): the file's 24 key reads, its pictures and the window's first drawing.
#include <benchmark/benchmark.h>

#include "offscreen_main.h"
#include "setup_window_runs.h"
#include "support/realmling_files.h"
#include "support/temp_folder.h"

namespace {

using namespace velmora;

const testing::TempFolder& FolderWithBigFile() {
  static testing::TempFolder folder;
  static bool made = false;
  if (!made) {
    made = true;
    testing::WriteRealmlingFile(folder, "Big", testing::RealmlingKeys("Big", "Europe"));
    // Ten megabytes of lines the game does not know, before its keys.
    std::string filler = "[Notes]\r\n";
    while (filler.size() < 10 * 1024 * 1024) filler += "; a long note left in the file by hand\r\n";
    folder.Write("realmlings/Big.dat", filler + folder.Read("realmlings/Big.dat"));
  }
  return folder;
}

void BM_SetupWindowWithA10MbRealmlingFile(benchmark::State& state) {
  RunSetupWindow(state, FolderWithBigFile().Path(), SetupWindowRun::Shown);
}
BENCHMARK(BM_SetupWindowWithA10MbRealmlingFile)->Unit(benchmark::kMillisecond);

}  // namespace

VELMORA_OFFSCREEN_BENCHMARK_MAIN()
