// The record of presented frames: intervals are measured against the frames they span.
#include <gtest/gtest.h>

#include "platform/sdl/FramePacer.h"

using platform::sdl::PresentTimes;

TEST(PresentTimes, SkippedFramesCountAsPeriodsNotAsJitter) {
  PresentTimes t;
  const double p = 40;
  t.add(1, 1000);
  t.add(2, 1041);      // 1 late
  t.add(5, 1041 + 120);  // three frames later, none presented between: on time
  t.add(6, 1161 + 46);   // 6 late
  EXPECT_EQ(t.intervals(), 3u);
  EXPECT_DOUBLE_EQ(t.shareWithin(p, 4), 2.0 / 3);
  EXPECT_DOUBLE_EQ(t.deviationAt(p, 0.5), 1);
  EXPECT_DOUBLE_EQ(t.deviationAt(p, 0.95), 6);
  EXPECT_NE(t.summary(p).find("3 intervals"), std::string::npos);
  // Nothing presented twice: nothing to judge, and nothing fails.
  PresentTimes none;
  EXPECT_EQ(none.deviationAt(p, 0.95), 0);
  EXPECT_EQ(none.shareWithin(p, 4), 1);
}
