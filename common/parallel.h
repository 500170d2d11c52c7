#pragma once
// Work shared among the cores the program may run on, for the few long loops whose steps touch
// nothing but their own results (a big realmling folder's files and pictures).
#include <cstddef>
#include <functional>

namespace velmora {

// How many cores this process may run on: those it is pinned to, at least one.
unsigned UsableCores();

// Runs `step(i)` once for each i below `count` and returns when all are done; the steps are
// shared among up to UsableCores() threads, this one among them, each taking `batch` in a row.
// A thread is started only for every `least` steps: a helper costs more than a few steps take.
// A step that throws stops the others from starting more, and its exception comes out of here
// once every thread has stopped.
void ForEachIndex(std::size_t count, std::size_t batch, std::size_t least,
                  const std::function<void(std::size_t)>& step);

}  // namespace velmora
