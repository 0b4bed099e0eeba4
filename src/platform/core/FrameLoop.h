#pragma once
// One frame of the runtime, in this order: due timeouts; tweens; ENTER_FRAME listeners;
// every playing clip advances one frame; the scripts of the frames entered; EXIT_FRAME;
// render. Modules install their phases; the backends call runFrame() at the stage frame rate.
#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

class FrameLoop {
 public:
  enum Phase { Timeouts, Tweens, EnterFrame, Clips, FrameScripts, ExitFrame, Render, Count };
  static FrameLoop& instance();
  // Installs the work of a phase (replacing what was there); Timeouts, EnterFrame and ExitFrame
  // are built in.
  void setPhase(Phase p, std::function<void()> fn) { phases_[p] = std::move(fn); }
  // Hooks run before the frame starts, in the order added (backends poll input, the web
  // module polls replies), those added `first` before the others. Returns an id for
  // removePreFrame.
  int addPreFrame(std::function<void()> fn, bool first = false);
  void removePreFrame(int id);
  void runFrame();
  // Frames run so far.
  uint64_t frameCount() const { return frames_; }

 private:
  FrameLoop();
  std::array<std::function<void()>, Count> phases_;
  std::vector<std::pair<int, std::function<void()>>> pre_;
  int nextPre_ = 1;
  size_t firstPre_ = 0;  // how many of pre_ were added first
  uint64_t frames_ = 0;
};

}  // namespace platform
