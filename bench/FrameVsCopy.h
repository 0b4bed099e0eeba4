#pragma once
// Times a frame side by side with copying one frame buffer of the same size, in the same run,
// and reports frame_ms, memcpy_ms and their ratio frame_per_memcpy.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

// `between` runs untimed before each frame (a wait for the next frame's time, say).
template <class Frame, class Between = void (*)()>
void measureFrameAgainstCopy(benchmark::State& state, int w, int h, Frame&& frame, Between&& between = [] {}) {
  std::vector<uint32_t> from(size_t(w) * h, 0xFF123456u), to(size_t(w) * h);
  using Clock = std::chrono::steady_clock;
  double frameNs = 0, copyNs = 0;
  for (auto _ : state) {
    between();
    auto t0 = Clock::now();
    frame();
    auto t1 = Clock::now();
    std::memcpy(to.data(), from.data(), to.size() * 4);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
    auto t2 = Clock::now();
    frameNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
    copyNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
  }
  double n = double(state.iterations());
  state.counters["frame_ms"] = frameNs / n / 1e6;
  state.counters["memcpy_ms"] = copyNs / n / 1e6;
  state.counters["frame_per_memcpy"] = copyNs > 0 ? frameNs / copyNs : 0;
}
