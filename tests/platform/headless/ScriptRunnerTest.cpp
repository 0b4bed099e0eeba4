/*
 * Runs small text scripts through a ScriptRunner on a demo root and checks the exit code, the
 * failure text and the state left behind. Code 0 is a pass, 1 a failed expectation and 2 a script
 * error. A Script object keeps its stage, root and runner between calls, so a later script goes on
 * from where an earlier one stopped. Settings, the event log and the random source are shared by
 * the whole process, so tests that depend on their state reset, clear or reseed them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Clock.h"
#include "platform/core/EventLog.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/PointerEvent.h"
#include "platform/core/Settings.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/headless/TreeQuery.h"

using namespace platform;

namespace {
// A root with a button that moves itself on click and counts frames.
struct DemoRoot : Sprite {
  int frames = 0;
  std::shared_ptr<Sprite> button = make<Sprite>();
  // The button starts over stage x 200 to 300 and y 100 to 150; the taps given as coordinates rely
  // on that.
  DemoRoot() {
    name = "root";
    button->name = "btn";
    button->graphics.beginFill(0x3366ff);
    button->graphics.drawRect(0, 0, 100, 50);
    button->setX(200);
    button->setY(100);
    addChild(button);
    button->addEventListener(MouseEvent::CLICK, EventListener(this, &DemoRoot::onClick));
    button->addEventListener(TouchEvent::TOUCH_TAP, EventListener(this, &DemoRoot::onTap));
    addEventListener(Event::ENTER_FRAME, EventListener(this, &DemoRoot::onFrame));
  }
  // Clicks move only x and taps only y, so a script can tell from the position which of the two
  // arrived.
  void onClick(Event&) { button->setX(button->x() + 10); }
  // The mouse stands in for a finger too, so a mouse tap moves it both ways.
  void onTap(Event&) {
    button->setY(button->y() + 10);
    trace("tapped");
  }
  void onFrame(Event&) { ++frames; }
};

// Members are destroyed in reverse order, so the runner goes before the stage it was given. The
// factory captures this, so a Script must stay where it was made. Its root is null until a "start"
// has run.
struct Script {
  Stage stage;
  std::shared_ptr<DemoRoot> root;
  ScriptRunner runner{stage, [this](const std::string& cls) -> DisplayObjectPtr {
                        if (cls != "" && cls != "Demo") return nullptr;
                        root = make<DemoRoot>();
                        return root;
                      },
                      ::testing::TempDir() + "/runner"};
  ~Script() { stage.removeChildren(); }
  int operator()(const std::string& script) { return runner.runText(script); }
};
}  // namespace

TEST(ScriptRunner, TapsDragsAndExpects) {
  Script run;
  // The first tap is both click and touch tap, taking the button from (200, 100) to (210, 110). It
  // then covers (250, 120), so finger 3 hits it as well and y becomes 120.
  int rc = run(R"(
# comments and blank lines are skipped

start Demo
expect @btn x == 200
tap @btn
expect @btn x == 210
expect @btn y == 110
tap 250 120 3
expect @btn y == 120
expect-log tapped
expect-no-log never said
expect @root/btn parent == root
expect @#nothing exists == false
frames 3
)");
  EXPECT_EQ(rc, 0) << run.runner.failure();
  // Only "frames 3" moves time on; neither "start" nor the taps run a frame.
  EXPECT_EQ(run.root->frames, 3);
}

TEST(ScriptRunner, ALogExpectationWrittenAsAnObjectMatchesFieldByField) {
  Script run;
  ASSERT_EQ(run("start\n"), 0) << run.runner.failure();
  // Recorded by hand so that the fields are known exactly. The kind is not among them, yet an
  // object pattern can name it as "kind".
  EventLog::instance().record("sound", Value{{"action", "play"}, {"channel", 7}, {"id", "FX_CLICK"}, {"volume", 0.6}});
  struct Case {
    const char* line;
    int code;
  } cases[] = {
      // fields in any order, others in between, numbers within 1e-6
      {R"(expect-log {"volume": 0.6000000001, "id": "FX_CLICK"})", 0},
      {R"(expect-log {"kind": "sound", "action": "play"})", 0},
      {R"(expect-log {"id": "FX_CLICK", "volume": 0})", 1},
      {R"(expect-log {"id": "FX_CLICK", "loops": 1})", 1},
      {R"(expect-no-log {"id": "FX_CLICK", "volume": 1})", 0},
      {R"(expect-no-log {"channel": 7})", 1},
      {R"(expect-log {"id": )", 2},
      // anything else is a piece of the entry's JSON
      {R"(expect-log "id":"FX_CLICK")", 0},
  };
  // The lines share one started script, so a failed or broken line must not spoil the next. A
  // field the entry lacks, such as "loops", counts as no match, and an object that does not parse
  // is a script error, not a piece of text to search for.
  for (auto& c : cases) EXPECT_EQ(run(c.line), c.code) << c.line << ": " << run.runner.failure();
}

TEST(ScriptRunner, WaitRunsWholeFramesOnTheVirtualClock) {
  Script run;
  // No real second passes: a frame is 1000 / 24 = 41.67 ms of virtual time, and 24 of them fill
  // the wait.
  ASSERT_EQ(run("start\nwait 1000\n"), 0) << run.runner.failure();
  EXPECT_EQ(run.root->frames, 24);  // 1000 ms at 24 frames a second
}

TEST(ScriptRunner, FailuresAndErrorsTable) {
  struct Case {
    const char* script;
    int code;
    const char* message;
  } cases[] = {
      {"start\nexpect @btn x == 5\n", 1, "<script>:2: expect failed: @btn x == 5, found 200"},
      {"start\nexpect @missing x == 5\n", 1, "no node at @missing"},
      {"start\nexpect-log nothing like it\n", 1, "no log entry holds"},
      {"bogus 1\n", 2, "<script>:1: unknown command bogus"},
      {"start\nstage 10 10\n", 2, "must come before start"},
      {"start Other\n", 2, "cannot create root class"},
      {"start\ntap 1\n", 2, "a point needs X and Y"},
      {"start\nexpect @btn sideways == 1\n", 2, "unknown field"},
      {"start\nwait soon\n", 2, "not a number"},
  };
  // Each case needs a new Script, since several check what may happen before or at the first
  // "start". The message is matched as a part of the failure text, whose line numbers count from
  // 1.
  for (auto& c : cases) {
    Script run;
    EXPECT_EQ(run(c.script), c.code) << c.script;
    EXPECT_NE(run.runner.failure().find(c.message), std::string::npos) << run.runner.failure();
  }
}

TEST(ScriptRunner, DumpAndLogFiles) {
  Script run;
  std::string dir = ::testing::TempDir() + "/runner";
  // The log is opened before the tap, so the trace that the tap causes has to reach the file.
  ASSERT_EQ(run("start\nlog events.jsonl\ntap @btn 4\ndump tree.json\n"), 0) << run.runner.failure();
  std::ifstream dump(dir + "/tree.json");
  Value tree = Value::parse(dump);
  // The dump begins at the stage, whose first child is the demo root.
  auto& rootNode = tree["children"][0];
  EXPECT_EQ(rootNode["name"], "root");
  EXPECT_EQ(rootNode["children"][0]["name"], "btn");
  EXPECT_EQ(rootNode["children"][0]["bounds"][0], 210);  // the first finger also clicks
  // Read while the runner is still alive, so the entries must be on disk by the time the run
  // returns.
  std::ifstream log(dir + "/events.jsonl");
  std::string line;
  bool sawTap = false;
  while (std::getline(log, line)) {
    Value v = Value::parse(line);
    EXPECT_TRUE(v.contains("t"));
    sawTap |= v["kind"] == "trace" && v["text"] == "tapped";
  }
  EXPECT_TRUE(sawTap);
}

TEST(ScriptRunner, DragMovesEveryFrameWithOneFinger) {
  struct Follower : Sprite {
    std::vector<Point> moves;
    void onMove(Event& e) { moves.push_back(static_cast<PointerEvent&>(e).stagePoint()); }
  };
  Stage stage;
  auto f = make<Follower>();
  // The follower draws nothing and cannot be hit. It therefore listens on the stage, where the
  // moves arrive whatever they are aimed at.
  stage.addEventListener(TouchEvent::TOUCH_MOVE, EventListener(f.get(), &Follower::onMove));
  ScriptRunner runner(stage, [&](const std::string&) { return f; });
  ASSERT_EQ(runner.runText("start\ndrag 1 0 0 100 0 125\n"), 0) << runner.failure();
  // 125 ms × 24 / 1000 = 3 frames with one move each, and the last move lands on the end point
  // itself.
  ASSERT_EQ(f->moves.size(), 3u);  // 125 ms is three frames
  EXPECT_NEAR(f->moves.back().x, 100, 1e-9);
  stage.removeChildren();
}

// Each start draws anew from the system, whatever state the generator was left in; the
// `randomSeed` setting makes a run repeat its draws.
TEST(ScriptRunner, StartSeedsTheRandomSourceUnlessASeedIsSet) {
  auto firstDraw = [](const std::string& script) {
    Settings::instance().reset();
    // Leaves the generator in the same known state each time. If "start" did not reseed it, both
    // plain runs would draw the same number and the check that they differ would fail.
    Random::instance().seed(1);
    Script run;
    EXPECT_EQ(run(script), 0) << run.runner.failure();
    return Random::instance().next();
  };
  double a = firstDraw("start Demo\n"), b = firstDraw("start Demo\n");
  EXPECT_NE(a, b);
  double fixed = firstDraw("set randomSeed 5\nstart Demo\n");
  EXPECT_EQ(firstDraw("set randomSeed 5\nstart Demo\n"), fixed);
  // Seeding directly with 5 gives the same first draw, so the setting is handed on unchanged and
  // nothing draws between "start" and the end of the script.
  Random::instance().seed(5);
  EXPECT_EQ(Random::instance().next(), fixed);
  Settings::instance().reset();
}

// A listener that throws fails the headless run with exit 2, naming the listener and the line.
TEST(ScriptRunner, AThrowingListenerFailsTheRunNamingIt) {
  struct Thrower : Object {
    int calls = 0;
    void onFrame(Event&) {
      // Throws on the third call only, so later calls show whether frames still run.
      if (++calls == 3) throw std::runtime_error("width is text");
    }
    std::string qualifiedName() const override { return "test::Thrower"; }
  } thrower;
  Script run;
  auto frameListener = EventListener(&thrower, &Thrower::onFrame);
  int rc = run("start Demo\nframes 1\n");
  ASSERT_EQ(rc, 0) << run.runner.failure();
  // Added between two runs because the root exists only after "start".
  run.root->addEventListener(Event::ENTER_FRAME, frameListener);
  rc = run("frames 1\nframes 5\nexpect @btn x == 200\n");
  EXPECT_EQ(rc, 2);
  EXPECT_NE(run.runner.failure().find("<script>:2: listener of \"enterFrame\" on test::Thrower threw: width is text"),
            std::string::npos)
      << run.runner.failure();
  // The frames went on after the throw.
  EXPECT_GE(thrower.calls, 4);
  run.root->removeEventListener(Event::ENTER_FRAME, frameListener);
  // With the listener gone the same runner passes again: an earlier error does not stick to it.
  EXPECT_EQ(run("frames 2\n"), 0);
}

// These are script errors with code 2, not failed expectations. Infinity and NaN are refused as
// not finite, while a finite number such as 1e300 is refused by the range of the argument it
// stands for.
TEST(ScriptRunner, NumbersOutOfTheirRangeAreScriptErrors) {
  struct Case {
    const char* script;
    const char* message;
  } cases[] = {
      {"start\nwait 1e300\n", "wait 1e300 is out of range"},
      {"start\nwait inf\n", "not a finite number"},
      {"start\nwait -5\n", "out of range"},
      {"start\nwait nan\n", "not a finite number"},
      {"start\nframes 2e9\n", "frames 2e9 is out of range"},
      {"start\nframes 2.5\n", "not a whole number"},
      {"start\ntap nan 10\n", "not a finite number"},
      {"start\ntap 10 -nan\n", "not a finite number"},
      {"start\nmove -9999 1e300 5\n", "x 1e300 is out of range"},
      {"start\ndown 4e9 5 5\n", "pointer id 4e9 is out of range"},
      {"start\ntap 5 5 1.5\n", "not a whole number"},
      {"start\ndrag 1 0 0 9 9 1e300\n", "drag time"},
      {"start\ndrag 1 0 0 9 9 inf\n", "not a finite number"},
      {"stage -1920 1080\n", "width -1920 is out of range"},
      {"stage 1920 0\n", "height 0 is out of range"},
      {"stage 1e300 1080\n", "out of range"},
      {"start\nresize 100 -5\n", "out of range"},
      {"start\nexpect @btn x == inf\n", "not a finite number"},
  };
  for (auto& c : cases) {
    Script run;
    EXPECT_EQ(run(c.script), 2) << c.script;
    EXPECT_NE(run.runner.failure().find(c.message), std::string::npos) << c.script << run.runner.failure();
  }
}

TEST(ScriptRunner, SettingsOutOfRangeFallBackToTheirDefaultWithATrace) {
  for (const char* value : {"1e9", "1e308", "0", "-24", "1e-300"}) {
    SCOPED_TRACE(value);
    Settings::instance().reset();
    // Without this the trace left by the previous value would satisfy the search below.
    EventLog::instance().clear();
    Script run;
    // The script itself succeeds: a bad setting is replaced by its default, not refused. The 24
    // frames in 1000 ms show that the default rate was really used.
    ASSERT_EQ(run(std::string("set frameRate ") + value + "\nstart\nwait 1000\n"), 0) << run.runner.failure();
    EXPECT_EQ(Settings::instance().getNumber("frameRate"), 24);
    EXPECT_EQ(run.root->frames, 24);
    bool traced = false;
    for (auto& e : EventLog::instance().entries())
      traced |= e.kind == "trace" && e.fields.value("text", "").find("\"frameRate\" wants a number") != std::string::npos;
    EXPECT_TRUE(traced);
  }
  Settings::instance().reset();
  // set reports success even for a value out of range; the default shows when the setting is read.
  // A value within range, like the 30 below, is kept.
  EXPECT_TRUE(Settings::instance().set("stageWidth", -5));
  EXPECT_EQ(Settings::instance().getInt("stageWidth"), 1920);
  EXPECT_TRUE(Settings::instance().set("webMaxRedirects", 1e300));
  EXPECT_EQ(Settings::instance().getInt("webMaxRedirects"), 5);
  EXPECT_TRUE(Settings::instance().set("frameRate", 30));
  EXPECT_EQ(Settings::instance().getNumber("frameRate"), 30);
  Settings::instance().reset();
}

TEST(ScriptRunner, PointersFarOutsideTheStageArriveAtItsEdge) {
  Script run;
  ASSERT_EQ(run("stage 800 600\nstart\n"), 0) << run.runner.failure();
  std::vector<Point> seen;
  auto listener = EventListener::fn(run.root.get(), [&](Event& e) {
    auto& m = static_cast<PointerEvent&>(e);
    seen.push_back({m.stageX, m.stageY});
  });
  run.stage.addEventListener(MouseEvent::MOUSE_DOWN, listener);
  run.stage.addEventListener(MouseEvent::MOUSE_MOVE, listener);
  run.stage.addEventListener(MouseEvent::MOUSE_UP, listener);
  // Pointer -9999 is the mouse. The numbers are far off the stage but within what a script may
  // give, so they are moved to the nearest edge: x 2147483648 becomes 800 and y -2147483648
  // becomes 0. The last point lies inside and stays as it is.
  ASSERT_EQ(run("down -9999 2147483648 -2147483648\nmove -9999 -5000000 9000000\nup -9999 400 300\n"), 0)
      << run.runner.failure();
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].x, 800);
  EXPECT_EQ(seen[0].y, 0);
  EXPECT_EQ(seen[1].x, 0);
  EXPECT_EQ(seen[1].y, 600);
  EXPECT_EQ(seen[2].x, 400);
}
