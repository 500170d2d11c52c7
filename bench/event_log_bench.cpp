// Adding events to the events list of a long game: 1,000 new events on a list that already
// holds 0, 15,000 or 150,000 (a game of about 10,000 turns with seven opponents). The cost per
// event should not grow with the list.
#include <benchmark/benchmark.h>

#include "play/events.h"

namespace velmora {
namespace {

constexpr int kBatch = 1000;

void AddOne(GameplayState& state, int i) {
  AddEventMessage(state, static_cast<int16_t>(5 + i % 4), "Norland shows recognition", "Received",
                  "Norland", "0");
}

void BM_AddEvents(benchmark::State& bench) {
  const int already = static_cast<int>(bench.range(0));
  GameplayState filled;
  for (int i = 0; i < already; ++i) AddOne(filled, i);
  GameplayState state = filled;
  for (auto _ : bench) {
    for (int i = 0; i < kBatch; ++i) AddOne(state, i);
    benchmark::DoNotOptimize(state.Events.front().ID);
    bench.PauseTiming();
    state = filled;  // back to the list as it stood
    bench.ResumeTiming();
  }
  bench.SetItemsProcessed(bench.iterations() * kBatch);
}
BENCHMARK(BM_AddEvents)->Arg(0)->Arg(15000)->Arg(150000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
