#pragma once
// Runs frames of the one frame loop until a condition holds, bounded in frames and in real
// time, sleeping a little between frames so background servers get to answer.
#include <chrono>
#include <functional>
#include <thread>

#include "platform/core/FrameLoop.h"

namespace testsupport {

inline bool runFramesUntil(const std::function<bool()>& done, int maxFrames = 2000, int maxMs = 5000) {
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
  for (int i = 0; i < maxFrames && std::chrono::steady_clock::now() < until; ++i) {
    if (done()) return true;
    platform::FrameLoop::instance().runFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return done();
}

// Runs a fixed number of frames (hooks and phases), without waiting.
inline void runFrames(int n) {
  for (int i = 0; i < n; ++i) platform::FrameLoop::instance().runFrame();
}

}  // namespace testsupport
