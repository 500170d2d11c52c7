#pragma once
// The main of a benchmark that needs Qt widgets: one QApplication on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>

#define VELMORA_OFFSCREEN_BENCHMARK_MAIN()   \
  int main(int argc, char** argv) {          \
    qputenv("QT_QPA_PLATFORM", "offscreen"); \
    QApplication app(argc, argv);            \
    benchmark::Initialize(&argc, argv);      \
    benchmark::RunSpecifiedBenchmarks();     \
    benchmark::Shutdown();                   \
    return 0;                                \
  }
