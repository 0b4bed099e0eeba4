// Cost of loading the stand-in art: parsing every library file, then building each symbol's
// frame tables, then making one clip of each.
#include <benchmark/benchmark.h>

#include "platform/timeline/ClassRegistry.h"
#include "platform/timeline/SymbolLibrary.h"

using namespace platform;

static void BM_LibraryParse(benchmark::State& state) {
  auto& lib = SymbolLibrary::instance();
  for (auto _ : state) {
    lib.clear();
    benchmark::DoNotOptimize(lib.loadDirectory(SymbolLibrary::defaultDirectory()));
  }
  state.counters["symbols"] = double(lib.size());
}
BENCHMARK(BM_LibraryParse)->Unit(benchmark::kMillisecond);

static void BM_LibraryBuildAndCreate(benchmark::State& state) {
  auto& lib = SymbolLibrary::instance();
  for (auto _ : state) {
    state.PauseTiming();
    lib.clear();
    lib.loadDirectory(SymbolLibrary::defaultDirectory());
    state.ResumeTiming();
    size_t made = 0;
    for (auto& name : lib.names())
      if (ClassRegistry::instance().create(name)) ++made;
    benchmark::DoNotOptimize(made);
  }
  state.counters["symbols"] = double(lib.size());
}
BENCHMARK(BM_LibraryBuildAndCreate)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
