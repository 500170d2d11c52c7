#include "common/parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace velmora {
namespace {

TEST(ForEachIndex, EveryStepRunsOnceWhateverTheBatch) {
  struct Case {
    std::size_t count;
    std::size_t batch;
    std::size_t least;
  };
  for (Case c : {Case{0, 16, 1}, Case{1, 16, 1}, Case{15, 16, 1}, Case{16, 16, 1}, Case{17, 16, 1},
                 Case{1000, 1, 1}, Case{1000, 16, 64}, Case{1000, 5000, 1}, Case{7, 0, 0},
                 Case{1000, 1, 5000}}) {
    SCOPED_TRACE(::testing::Message()
                 << c.count << " in batches of " << c.batch << ", " << c.least << " for a thread");
    std::vector<std::atomic<int>> runs(c.count);
    ForEachIndex(c.count, c.batch, c.least, [&](std::size_t i) { ++runs[i]; });
    for (std::size_t i = 0; i < c.count; ++i) EXPECT_EQ(runs[i], 1) << i;
  }
}

// A big loop is shared among threads when the process may use more than one core; a loop of
// one batch, or too few steps to be worth a thread, stays on the caller's thread.
TEST(ForEachIndex, BigLoopsAreSharedSmallOnesStayHere) {
  const std::thread::id here = std::this_thread::get_id();
  std::atomic<int> elsewhere{0};
  auto count = [&](std::size_t) {
    if (std::this_thread::get_id() != here) ++elsewhere;
  };
  ForEachIndex(16, 16, 1, count);
  ForEachIndex(100, 1, 64, count);
  EXPECT_EQ(elsewhere, 0);
  if (UsableCores() < 2) GTEST_SKIP() << "one core only";
  ForEachIndex(64, 1, 1, [&](std::size_t i) {
    count(i);
    // Each step waits for one on another thread (a while at most), so that the caller cannot
    // take every step before a helper has started.
    for (int wait = 0; wait < 10000 && elsewhere == 0; ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  EXPECT_GT(elsewhere, 0);
}

// A step that throws stops the loop, and its exception comes out once all threads are done.
TEST(ForEachIndex, AThrowingStepComesOutOfTheLoop) {
  std::atomic<int> started{0};
  EXPECT_THROW(ForEachIndex(1000, 1, 1,
                            [&](std::size_t i) {
                              ++started;
                              if (i == 10) throw std::runtime_error("step 10");
                            }),
               std::runtime_error);
  EXPECT_GE(started, 11);
}

TEST(ForEachIndex, ThereIsAlwaysACore) { EXPECT_GE(UsableCores(), 1u); }

}  // namespace
}  // namespace velmora
