#pragma once
// Times a frame against copying one frame buffer of the same size, both in the same run, and
// reports frame_ms, copy_ms and their ratio frame_per_copy. The copy is a hot one: its buffers
// are touched first and it is timed in a tight loop of its own before and after the frames
// (the faster of the two), since a copy right after a frame would pay for the frame's evictions.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

class HotCopy {
 public:
  HotCopy(int w, int h) : from_(size_t(w) * h, 0xFF123456u), to_(size_t(w) * h) {}
  // Milliseconds of one copy, the mean of a tight loop after a warm-up.
  double measureMs(int rounds = 30) {
    for (int i = 0; i < 3; ++i) copy();
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i) copy();
    auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(t1 - t0).count() / rounds;
  }

 private:
  void copy() {
    std::memcpy(to_.data(), from_.data(), to_.size() * 4);
    benchmark::DoNotOptimize(to_.data());
    benchmark::ClobberMemory();
  }
  std::vector<uint32_t> from_, to_;
};

// `between` runs untimed before each frame (a wait for the next frame's time, say).
template <class Frame, class Between = void (*)()>
void measureFrameAgainstCopy(benchmark::State& state, int w, int h, Frame&& frame, Between&& between = [] {}) {
  HotCopy copy(w, h);
  double before = copy.measureMs();
  using Clock = std::chrono::steady_clock;
  double frameNs = 0;
  for (auto _ : state) {
    between();
    auto t0 = Clock::now();
    frame();
    auto t1 = Clock::now();
    frameNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
  }
  double copyMs = std::min(before, copy.measureMs());
  double frameMs = frameNs / double(state.iterations()) / 1e6;
  state.counters["frame_ms"] = frameMs;
  state.counters["copy_ms"] = copyMs;
  state.counters["frame_per_copy"] = copyMs > 0 ? frameMs / copyMs : 0;
}
