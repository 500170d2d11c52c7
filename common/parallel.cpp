#include "common/parallel.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace velmora {

unsigned UsableCores() {
  // The cores the process is pinned to: a machine's count would start threads that only wait
  // for each other on the two cores a player gave the game.
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) {
    const int count = CPU_COUNT(&set);
    if (count > 0) return static_cast<unsigned>(count);
  }
  return std::max(1u, std::thread::hardware_concurrency());
}

void ForEachIndex(std::size_t count, std::size_t batch, std::size_t least,
                  const std::function<void(std::size_t)>& step) {
  batch = std::max<std::size_t>(batch, 1);
  const std::size_t batches = (count + batch - 1) / batch;
  const std::size_t worth = std::max<std::size_t>(count / std::max<std::size_t>(least, 1), 1);
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  std::exception_ptr failure;
  std::mutex failureLock;
  auto work = [&] {
    try {
      for (std::size_t first = next.fetch_add(batch); first < count && !failed;
           first = next.fetch_add(batch)) {
        const std::size_t end = std::min(count, first + batch);
        for (std::size_t i = first; i < end; ++i) step(i);
      }
    } catch (...) {
      const std::lock_guard<std::mutex> lock(failureLock);
      if (!failure) failure = std::current_exception();
      failed = true;
    }
  };
  const std::size_t helpers =
      std::min<std::size_t>({UsableCores(), batches, worth}) - std::min<std::size_t>(batches, 1);
  std::vector<std::thread> started;
  started.reserve(helpers);
  for (std::size_t h = 0; h < helpers; ++h) {
    try {
      started.emplace_back(work);
    } catch (const std::system_error&) {
      break;  // no more threads to be had: those running and this one share the rest
    }
  }
  work();
  for (std::thread& helper : started) helper.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace velmora
