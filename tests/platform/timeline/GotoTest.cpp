// Going to frames from code: which timeline children exist on return, which keep their
// identity and what code set on them, clamping, labels, and code-added children.
#include "TimelineTest.h"
#include "platform/core/EventLog.h"

using namespace platform;

namespace {

// The spans decide the cases below: "ball" lives on frames 1 to 3, "late" on 3 to 5 and "caption"
// on 2 alone. Frame 3 is where both balls overlap, and frame 4 is the nearest one without "ball".
const char* kScene = R"({
  "Scene": { "frames": 5, "labels": { "rest": 1, "open": 3, "end": 5 },
    "children": [
      { "rect": [0, 0, 100, 100], "fill": "#ff0000" },
      { "symbol": "Ball", "name": "ball", "frames": [1, 3], "at": [10, 20] },
      { "symbol": "Ball", "name": "late", "frames": [3, 5] },
      { "text": "hi", "name": "caption", "frames": 2 }
    ] },
  "Ball": { "frames": 2, "children": [ { "circle": [0, 0, 5] } ] }
})";

// Records, on its first frame's script, who its parent was and what frame the parent showed.
class Probe : public MovieClip {
 public:
  DisplayObjectContainer* seenParent = nullptr;
  int parentFrame = 0;
  int runs = 0;
  void constructed() override {
    // Added while the clip is being constructed, so it is in place before frame 1 runs for the
    // first time.
    addFrameScript(1, [this] {
      ++runs;
      seenParent = parent();
      // The cast gives null both for no parent and for a parent that is not a MovieClip;
      // parentFrame then stays 0.
      if (auto* p = dynamic_cast<MovieClip*>(parent())) parentFrame = p->currentFrame();
    });
  }
};

class GotoTest : public TimelineTest {
 protected:
  void SetUp() override {
    TimelineTest::SetUp();
    load(kScene);
  }
};

TEST_F(GotoTest, TargetFrameChildrenExistOnReturnAndSpansKeepIdentity) {
  struct Case {
    int from, to;
    bool ballSame;   // the "ball" of `from` is still the one shown
    bool hasBall, hasLate;
    // The same question for "late".
    bool lateSame;
  };
  // A child is kept when both frames lie in its span, as "late" is from 5 to 3, and is new when
  // the start lies outside it, as "ball" is from 4 to 1. The "same" flags mean nothing in a row
  // where that child is absent at the end.
  const Case cases[] = {
      {1, 2, true, true, false, false},  {1, 3, true, true, true, false},
      {3, 4, false, false, true, true},  {4, 1, false, true, false, false},
      {3, 1, true, true, false, false},  {5, 3, false, true, true, true},
      {2, 5, false, false, true, false},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
    auto scene = create("Scene");
    scene->gotoAndStop(c.from);
    auto* ball = scene->getChildByName("ball");
    auto* late = scene->getChildByName("late");
    scene->gotoAndStop(c.to);
    EXPECT_EQ(scene->currentFrame(), c.to);
    auto* ball2 = scene->getChildByName("ball");
    auto* late2 = scene->getChildByName("late");
    EXPECT_EQ(ball2 != nullptr, c.hasBall);
    EXPECT_EQ(late2 != nullptr, c.hasLate);
    // With no child before or after, two null pointers would compare equal, so identity is checked
    // only for a child that is there.
    if (c.hasBall) {
      EXPECT_EQ(ball2 == ball, c.ballSame);
    }
    if (c.hasLate) {
      EXPECT_EQ(late2 == late, c.lateSame);
    }
    EXPECT_EQ(scene->getChildByName("caption") != nullptr, c.to == 2);
  }
}

TEST_F(GotoTest, ContinuingChildKeepsWhatCodeSetAndANewOneStartsFromTheArt) {
  auto scene = create("Scene");
  auto* ball = scene->child<MovieClip>("ball");
  ASSERT_NE(ball, nullptr);
  EXPECT_EQ(ball->x(), 10);
  EXPECT_EQ(ball->y(), 20);
  ball->setX(77);
  ball->setAlpha(0.5);
  // Frame and playing state belong to what must survive, besides position and alpha.
  ball->gotoAndStop(2);
  scene->gotoAndStop(3);
  EXPECT_EQ(scene->getChildByName("ball"), ball);
  EXPECT_EQ(ball->x(), 77);
  EXPECT_EQ(ball->alpha(), 0.5);
  EXPECT_EQ(ball->currentFrame(), 2);
  EXPECT_FALSE(ball->isPlaying());

  // Frame 4 ends the span, so the scene drops its ball and frame 1 builds another. The old pointer
  // must not be followed from here on.
  scene->gotoAndStop(4);
  scene->gotoAndStop(1);
  auto* fresh = scene->child<MovieClip>("ball");
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->x(), 10);
  EXPECT_EQ(fresh->alpha(), 1);
  EXPECT_EQ(fresh->currentFrame(), 1);
  EXPECT_TRUE(fresh->isPlaying());
}

TEST_F(GotoTest, CodeAddedChildrenSurviveAndStayAboveTimelineChildren) {
  auto scene = create("Scene");
  auto extra = make<Sprite>();
  extra->name = "extra";
  scene->addChild(extra);
  scene->gotoAndStop(3);
  // "late" enters after "extra" was added, yet is placed below it: entering timeline children go
  // next to their timeline siblings and not on top of everything.
  EXPECT_EQ(childNames(*scene), (std::vector<std::string>{"ball", "late", "extra"}));
  scene->gotoAndStop(4);
  scene->gotoAndStop(1);
  EXPECT_EQ(childNames(*scene), (std::vector<std::string>{"ball", "extra"}));
  EXPECT_EQ(scene->getChildByName("extra"), extra.get());
  // A child added below the timeline's stays where code put it.
  auto under = make<Sprite>();
  under->name = "under";
  // At index 0 it lies below "ball". The caption entering on frame 2 must land above "ball"
  // without disturbing either code-added sprite.
  scene->addChildAt(under, 0);
  scene->gotoAndStop(2);
  EXPECT_EQ(childNames(*scene), (std::vector<std::string>{"under", "ball", "caption", "extra"}));
}

TEST_F(GotoTest, ChildRemovedByCodeStaysAwayUntilItsSpanStartsAgain) {
  auto scene = create("Scene");
  // Owning the ball keeps it alive after removal, so its address cannot be reused and the later
  // comparison with the new ball means something.
  auto ball = scene->getChildByName("ball")->self();
  scene->removeChild(ball.get());
  // Frame 2 is still inside the ball's span, so the timeline must remember the removal instead of
  // filling the gap.
  scene->gotoAndStop(2);
  EXPECT_EQ(scene->getChildByName("ball"), nullptr);
  // Leaving the span and coming back starts it afresh, which ends the effect of the removal.
  scene->gotoAndStop(4);
  scene->gotoAndStop(1);
  ASSERT_NE(scene->getChildByName("ball"), nullptr);
  EXPECT_NE(scene->getChildByName("ball"), ball.get());
  // Moved elsewhere by code counts as taken away too.
  auto other = make<Sprite>();
  auto* moved = scene->getChildByName("ball");
  // Adding it to another container takes it out of the scene; from then on the new parent keeps it
  // alive.
  other->addChild(moved->self());
  scene->gotoAndStop(2);
  EXPECT_EQ(scene->getChildByName("ball"), nullptr);
  EXPECT_EQ(moved->parent(), other.get());
}

TEST_F(GotoTest, FramesClampAndLabelsResolve) {
  struct Case {
    int frame;
    int expect;
  };
  for (auto c : {Case{0, 1}, Case{-4, 1}, Case{6, 5}, Case{1000, 5}, Case{3, 3}}) {
    auto scene = create("Scene");
    // Starting from 2 makes each case a real move; from frame 1, the cases expecting 1 would pass
    // without any goto.
    scene->gotoAndStop(2);
    scene->gotoAndStop(c.frame);
    EXPECT_EQ(scene->currentFrame(), c.expect) << c.frame;
  }
  auto scene = create("Scene");
  scene->gotoAndStop("open");
  EXPECT_EQ(scene->currentFrame(), 3);
  EXPECT_EQ(scene->currentFrameLabel(), "open");
  scene->gotoAndStop(4);
  // Frame 4 has no label. currentLabel() reports the latest one reached, "open" from frame 3,
  // while currentFrameLabel() answers only for a label on the very frame.
  EXPECT_EQ(scene->currentLabel(), "open");
  EXPECT_EQ(scene->currentFrameLabel(), "");
  scene->gotoAndPlay("end");
  EXPECT_EQ(scene->currentFrame(), 5);
  EXPECT_TRUE(scene->isPlaying());
  ASSERT_EQ(scene->labels().size(), 3u);
  EXPECT_EQ(scene->labels()[1].name, "open");

  // Cleared so that the trace found below comes from the unknown label.
  EventLog::instance().clear();
  scene->gotoAndStop("nowhere");
  EXPECT_EQ(scene->currentFrame(), 5);
  EXPECT_TRUE(scene->isPlaying()) << "an unknown label changes nothing";
  EXPECT_NE(traceWith({"Scene", "nowhere"}), "") << allTraces();
}

TEST_F(GotoTest, TargetFrameScriptRunsBeforeReturnWithItsChildrenPresent) {
  auto scene = create("Scene");
  bool lateThere = false;
  int runs = 0;
  scene->addFrameScript(3, [&] {
    ++runs;
    lateThere = scene->getChildByName("late") != nullptr;
  });
  scene->gotoAndStop(3);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(lateThere);
  // Going to the frame already shown is no new entry.
  scene->gotoAndStop(3);
  // Only the playing state changes here; the script count stays at 1.
  scene->gotoAndPlay(3);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(scene->isPlaying());
}

TEST_F(GotoTest, EnteringChildIsAttachedBeforeItsFirstFrameScript) {
  // Both "ball" and "late" show the symbol "Ball", so each is now made as a Probe.
  ClassRegistry::instance().add<Probe>("Ball");
  auto scene = create("Scene");
  auto* first = scene->child<Probe>("ball");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->runs, 1);
  EXPECT_EQ(first->seenParent, scene.get());

  scene->gotoAndStop(3);
  auto* late = scene->child<Probe>("late");
  ASSERT_NE(late, nullptr);
  EXPECT_EQ(late->runs, 1) << "its frame 1 script ran within the goto";
  EXPECT_EQ(late->seenParent, scene.get());
  // Seeing 3 shows that the scene had already moved when the child's script ran; the old frame
  // would have given 1.
  EXPECT_EQ(late->parentFrame, 3);

  // Entering through playing: scripts run in the frame loop, after attachment.
  scene->gotoAndPlay(5);
  frames(1);  // wraps to 1: a new "ball" enters
  auto* again = scene->child<Probe>("ball");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->runs, 1);
  EXPECT_EQ(again->seenParent, scene.get());
  // The wrap to frame 1 is complete before the entering child's script looks at its parent.
  EXPECT_EQ(again->parentFrame, 1);
}

TEST_F(GotoTest, NextAndPrevFrameStopAtTheEnds) {
  auto scene = create("Scene");
  // There is no frame before 1, so the clip stays where it is, but the call still stops it.
  scene->prevFrame();
  EXPECT_EQ(scene->currentFrame(), 1);
  EXPECT_FALSE(scene->isPlaying());
  scene->nextFrame();
  EXPECT_EQ(scene->currentFrame(), 2);
  scene->gotoAndStop(5);
  scene->nextFrame();
  EXPECT_EQ(scene->currentFrame(), 5);
  scene->prevFrame();
  EXPECT_EQ(scene->currentFrame(), 4);
}

TEST_F(GotoTest, FramePropertyGoesToTheRoundedFrameAndCurrentFrameIsReadOnly) {
  auto scene = create("Scene");
  // 2.6 goes to 3, where cutting off the fraction would give 2. Setting the property also stops
  // the clip, which was playing after create().
  EXPECT_TRUE(scene->setNumber("frame", 2.6));
  EXPECT_EQ(scene->currentFrame(), 3);
  EXPECT_FALSE(scene->isPlaying());
  double v = 0;
  ASSERT_TRUE(scene->getNumber("currentFrame", v));
  EXPECT_EQ(v, 3);
  ASSERT_TRUE(scene->getNumber("frame", v));
  EXPECT_EQ(v, 3);
  ASSERT_TRUE(scene->getNumber("totalFrames", v));
  EXPECT_EQ(v, 5);
  // The refusal is reported by the return value, and the clip does not move.
  EXPECT_FALSE(scene->setNumber("currentFrame", 1));
  EXPECT_EQ(scene->currentFrame(), 3);
  EXPECT_TRUE(scene->setNumber("x", 12));  // the display properties still work
  EXPECT_EQ(scene->x(), 12);
}

}  // namespace

namespace {

TEST_F(GotoTest, GotoAskedWhileTheTimelineRebuildsHappensAfterIt) {
  auto scene = create("Scene");
  auto* ball = scene->getChildByName("ball");
  // Leaving frame 3 for 4 drops the ball, whose listener sends the scene back to frame 1.
  ball->addEventListener(Event::REMOVED, EventListener::fn(nullptr, [&](Event& e) {
                           // Ignores a removal event that started at something inside the ball, so
                           // the scene is sent back only when the ball itself is removed.
                           if (e.target() == e.currentTarget()) scene->gotoAndStop(1);
                         }));
  // The listener asks for frame 1 while frame 4 is still being set up. The request waits until
  // that is finished, then is carried out before this call returns, so "late", which belongs to
  // frame 4, is gone again.
  scene->gotoAndStop(4);
  EXPECT_EQ(scene->currentFrame(), 1);
  ASSERT_NE(scene->getChildByName("ball"), nullptr);
  EXPECT_NE(scene->getChildByName("ball"), ball);
  EXPECT_EQ(scene->getChildByName("late"), nullptr);
}

}  // namespace
