/*
 * Puts the shared clock in virtual mode and empties the tween list and the event log before each
 * test, so a tween moves only when a test calls frame or frames. Tweens are killed again
 * afterwards because the list outlives a single test.
 */
#pragma once
// Tweens on the virtual clock: each frame moves time on and runs the frame loop.
#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/core/DisplayObject.h"
#include "platform/core/EventLog.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"

class TweenFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Clock::instance().setVirtual(true);
    platform::Tweens::killAll();
    platform::EventLog::instance().clear();
  }
  void TearDown() override { platform::Tweens::killAll(); }

  // One frame `ms` after the last.
  static void frame(double ms) {
    // The clock moves first, so the frame that follows already sees the new time.
    platform::Clock::instance().advance(ms);
    platform::FrameLoop::instance().runFrame();
  }
  static void frames(int n, double ms) {
    for (int i = 0; i < n; ++i) frame(ms);
  }
  static bool traced(const std::string& part) {
    for (auto& e : platform::EventLog::instance().entries())
      if (e.kind == "trace" && e.fields.value("text", "").find(part) != std::string::npos) return true;
    return false;
  }

  static platform::TweenOptions linear() {
    platform::TweenOptions o;
    o.ease = platform::Ease::linear();
    return o;
  }
};
