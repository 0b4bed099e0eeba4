/*
 * Drives timers, random numbers, the frame loop and the settings through their process-wide
 * instances, and checks what they leave in the event log. Because that state outlives a test, the
 * tests reset or clear what they are about to count and detach callbacks that refer to their own
 * locals. Time is virtual where order matters: the clock is advanced by hand and due timeouts run
 * only when asked for, directly or as part of a frame. Failures such as bad settings or throwing
 * listeners are expected to end as traces, not as exceptions.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Event.h"
#include "platform/core/EventLog.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/ListenerFaults.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"

using namespace platform;

TEST(Clock, VirtualTimeAndTimeoutsInOrder) {
  auto& clock = Clock::instance();
  clock.setVirtual(true);
  auto& to = Timeouts::instance();
  to.reset();
  std::vector<int> order;
  // Registered out of order on purpose: the delays 20, 5 and 10 must decide, not the order of the
  // calls.
  setTimeout(20, [&] { order.push_back(2); });
  auto cancelled = setTimeout(5, [&] { order.push_back(99); });
  setTimeout(10, [&] {
    order.push_back(1);
    setTimeout(0, [&] { order.push_back(3); });  // waits for the next run
  });
  clearTimeout(cancelled);
  // At 25 both remaining timeouts are due, 10 before 20. The nested one is created during the run
  // with delay 0, so it is due at once but stays pending until the second runDue(). Without that
  // rule a timeout that re-arms itself with 0 would keep one run going for ever.
  clock.advance(25);
  to.runDue();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  to.runDue();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(to.pending(), 0u);
}

TEST(Clock, RealClockNeverGoesBack) {
  auto& clock = Clock::instance();
  clock.setVirtual(false);
  double a = clock.now();
  double b = clock.now();
  EXPECT_GE(b, a);
  // Switching to virtual time may not fall behind the last real reading, and it leaves the clock
  // virtual again.
  clock.setVirtual(true);
  EXPECT_GE(clock.now(), b);
}

TEST(Random, SeededSequencesRepeatAndStayInRange) {
  auto& r = Random::instance();
  r.seed(42);
  std::vector<double> a;
  for (int i = 0; i < 100; ++i) a.push_back(r.next());
  r.seed(42);
  for (int i = 0; i < 100; ++i) {
    double v = r.next();
    // Exact comparison is right here, since the same seed must repeat the same computation bit for
    // bit.
    EXPECT_EQ(v, a[i]);
    EXPECT_GE(v, 0.0);
    EXPECT_LT(v, 1.0);
  }
  for (int i = 0; i < 1000; ++i) {
    // Both ends belong to the range, so 1, 2 and 3 are all allowed.
    int v = r.range(1, 3);
    EXPECT_TRUE(v >= 1 && v <= 3);
  }
}

TEST(FrameLoop, PhasesRunInOrder) {
  auto& loop = FrameLoop::instance();
  std::vector<std::string> order;
  loop.setPhase(FrameLoop::Tweens, [&] { order.push_back("tweens"); });
  loop.setPhase(FrameLoop::Clips, [&] { order.push_back("clips"); });
  loop.setPhase(FrameLoop::FrameScripts, [&] { order.push_back("scripts"); });
  loop.setPhase(FrameLoop::Render, [&] { order.push_back("render"); });
  // Added last but expected first: pre-frame callbacks run ahead of the phases. The returned id is
  // what removes it again.
  int pre = loop.addPreFrame([&] { order.push_back("pre"); });
  loop.runFrame();
  loop.removePreFrame(pre);
  // The loop outlives this test and the lambdas hold a reference to the local order, so a later
  // frame would write to a dead vector if they stayed.
  for (auto p : {FrameLoop::Tweens, FrameLoop::Clips, FrameLoop::FrameScripts, FrameLoop::Render}) loop.setPhase(p, nullptr);
  EXPECT_EQ(order, (std::vector<std::string>{"pre", "tweens", "clips", "scripts", "render"}));
}

TEST(Settings, TypesUnknownKeysAndFiles) {
  auto& s = Settings::instance();
  s.reset();
  EventLog::instance().clear();
  EXPECT_EQ(s.getNumber("frameRate"), 24);
  EXPECT_TRUE(s.setFromText("frameRate", "30"));
  EXPECT_EQ(s.getInt("frameRate"), 30);
  // A refused value leaves the previous one in place, so 30 stays and the default 24 does not come
  // back.
  EXPECT_FALSE(s.setFromText("frameRate", "fast"));  // wrong type, ignored
  EXPECT_EQ(s.getInt("frameRate"), 30);
  EXPECT_FALSE(s.set("noSuchKey", 1));
  EXPECT_FALSE(s.set("noSuchKey", 1));
  int reports = 0;
  for (auto& e : EventLog::instance().entries())
    if (e.kind == "trace" && e.fields["text"].get<std::string>().find("noSuchKey") != std::string::npos) ++reports;
  EXPECT_EQ(reports, 1);  // reported once
  std::string path = ::testing::TempDir() + "/settings.json";
  // The temporary stream closes at the end of the statement, so the file is complete before it is
  // loaded. The unknown key does not fail the load, and stageWidth still applies.
  std::ofstream(path) << R"({"stageWidth": 800, "bogus": true})";
  EXPECT_TRUE(s.loadFile(path));
  EXPECT_EQ(s.getInt("stageWidth"), 800);
  std::ofstream(path) << "{not json";
  EXPECT_FALSE(s.loadFile(path));
  EXPECT_FALSE(s.loadFile("/nonexistent/settings.json"));
  s.reset();
  EXPECT_EQ(s.getInt("stageWidth"), 1920);
}

// In the window nothing fails the run: a listener or timeout that throws is traced with its
// name, the others of the same frame still run, and so do the frames after it.
TEST(FrameLoop, AThrowingListenerIsTracedAndTheLoopGoesOn) {
  struct Counter : Object {
    int calls = 0;
    bool throws = false;
    void onFrame(Event&) {
      ++calls;
      if (throws) throw std::runtime_error("bad reply");
    }
    // This name is what the trace shows for the object whose listener threw.
    std::string qualifiedName() const override { return "test::Counter"; }
  };
  Clock::instance().setVirtual(true);
  Timeouts::instance().reset();
  EventLog::instance().clear();
  // Drops a fault left by an earlier test, so that the check at the end speaks of this one.
  ListenerFaults::instance().take();
  auto target = std::make_shared<EventDispatcher>();
  Counter bad, good;
  bad.throws = true;
  // The throwing listener is registered ahead of the good one, and the throwing timeout ahead of
  // the counting one, so the later calls prove that the failure was contained.
  target->addEventListener(Event::ENTER_FRAME, EventListener(&bad, &Counter::onFrame));
  target->addEventListener(Event::ENTER_FRAME, EventListener(&good, &Counter::onFrame));
  int fired = 0;
  setTimeout(0, [] { throw std::logic_error("timeout broke"); });
  setTimeout(0, [&] { ++fired; });
  auto& loop = FrameLoop::instance();
  // Three frames give three listener traces but one timeout trace: a timeout that threw is spent
  // and is not tried again.
  for (int i = 0; i < 3; ++i) {
    Clock::instance().advance(40);
    EXPECT_NO_THROW(loop.runFrame());
  }
  EXPECT_EQ(bad.calls, 3);
  EXPECT_EQ(good.calls, 3);
  EXPECT_EQ(fired, 1);
  int named = 0, timeouts = 0;
  for (auto& e : EventLog::instance().entries()) {
    auto text = e.fields.value("text", "");
    named += text.find("listener of \"enterFrame\" on test::Counter threw: bad reply") != std::string::npos;
    timeouts += text.find("a timeout threw: timeout broke") != std::string::npos;
  }
  EXPECT_EQ(named, 3);
  EXPECT_EQ(timeouts, 1);
  EXPECT_NE(ListenerFaults::instance().take(), std::nullopt);
  // The target is declared before the counters and so outlives them; the listeners go while the
  // counters still exist.
  target->removeEventListener(Event::ENTER_FRAME, EventListener(&bad, &Counter::onFrame));
  target->removeEventListener(Event::ENTER_FRAME, EventListener(&good, &Counter::onFrame));
}

TEST(Settings, SpecialDeepAndOversizeFilesAreRefusedWithATrace) {
  namespace fs = std::filesystem;
  auto dir = fs::path(::testing::TempDir()) / "settings-hostile";
  fs::create_directories(dir);
  // Opening a FIFO for reading normally blocks until a writer appears, so a loader that simply
  // opened it would hang the test.
  ASSERT_EQ(::mkfifo((dir / "fifo.json").c_str(), 0644), 0);
  // Reading through this link never reaches an end, so the size cannot be found by reading to the
  // end of the file.
  fs::create_symlink("/dev/zero", dir / "zero.json");
  std::ofstream(dir / "deep.json") << "{\"frameRate\": 30, \"x\": " << std::string(100000, '[') << std::string(100000, ']') << "}";
  // The filler alone is as long as the limit, and the JSON around it takes the file over.
  std::ofstream(dir / "big.json") << "{\"frameRate\": 30, \"x\": \"" << std::string(Settings::MAX_FILE_BYTES, 'x') << "\"}";
  auto& s = Settings::instance();
  for (const char* f : {"fifo.json", "zero.json", "deep.json", "big.json"}) {
    SCOPED_TRACE(f);
    s.reset();
    EventLog::instance().clear();
    EXPECT_FALSE(s.loadFile((dir / f).string()));
    // The deep and the big file both begin with a valid frameRate of 30; seeing 24 proves that
    // nothing of a refused file was applied.
    EXPECT_EQ(s.getNumber("frameRate"), 24);
    ASSERT_FALSE(EventLog::instance().entries().empty());
    EXPECT_NE(EventLog::instance().entries().back().fields.value("text", "").find("ignored"), std::string::npos);
  }
  s.reset();
  // mkfifo fails on a name that exists, so the directory has to go before the test can run again
  // in the same place.
  fs::remove_all(dir);
}
