// Playing through the frame loop: advancing on or off the tree, wrapping, clips dropping out
// when they die, the order of the loop's phases and of frame scripts.
#include "TimelineTest.h"

using namespace platform;

namespace {

// "Parent" shows its kid from frame 2 on, so creating the parent does not create the kid. "One"
// dispatches from frame 1 and "PlayOnce" stops on its last frame.
const char* kLib = R"({
  "Three": { "frames": 3 },
  "One": { "frames": 1, "actions": { "1": { "dispatch": "one" } } },
  "Parent": { "frames": 3, "children": [
      { "symbol": "Three", "name": "kid", "frames": [2, 3] } ] },
  "PlayOnce": { "frames": 4, "actions": { "4": "stop" } }
})";

class PlayTest : public TimelineTest {
 protected:
  void SetUp() override {
    TimelineTest::SetUp();
    load(kLib);
  }
};

TEST_F(PlayTest, NewClipPlaysFromFrameOneAndWraps) {
  auto clip = create("Three");
  EXPECT_EQ(clip->currentFrame(), 1);
  EXPECT_TRUE(clip->isPlaying());
  std::vector<int> seen;
  for (int i = 0; i < 7; ++i) {
    frames(1);
    seen.push_back(clip->currentFrame());
  }
  // The first step already leaves frame 1, so the list begins with 2, and the step after 3 goes
  // back to 1.
  EXPECT_EQ(seen, (std::vector<int>{2, 3, 1, 2, 3, 1, 2}));
  clip->stop();
  frames(3);
  EXPECT_EQ(clip->currentFrame(), 2);
  // play() goes on from the frame where the clip stopped, so the next step gives 3 and not 1.
  clip->play();
  frames(1);
  EXPECT_EQ(clip->currentFrame(), 3);
}

TEST_F(PlayTest, ArtStopEndsAPlayOnceClip) {
  auto clip = create("PlayOnce");
  // Three steps reach frame 4. If the stop there did nothing, ten steps would wrap round and end
  // on frame 3.
  frames(10);
  EXPECT_EQ(clip->currentFrame(), 4);
  EXPECT_FALSE(clip->isPlaying());
}

TEST_F(PlayTest, ClipsAdvanceOffTheTreeAndNestedOnes) {
  auto parent = create("Parent");
  ASSERT_EQ(parent->stage(), nullptr);
  frames(1);
  EXPECT_EQ(parent->currentFrame(), 2);
  auto* kid = parent->child<MovieClip>("kid");
  ASSERT_NE(kid, nullptr);
  EXPECT_EQ(kid->currentFrame(), 1) << "a child that enters this frame shows its frame 1 first";
  frames(1);
  EXPECT_EQ(parent->currentFrame(), 3);
  EXPECT_EQ(kid->currentFrame(), 2);
  // A clip held by code only, removed from every tree, goes on playing.
  auto held = kid->self();
  parent->removeChild(kid);
  frames(1);
  EXPECT_EQ(static_cast<MovieClip*>(held.get())->currentFrame(), 3);
}

TEST_F(PlayTest, DyingClipsDropOutOfTheRegistry) {
  // The count covers all living clips, so the test compares with a starting value instead of
  // assuming zero.
  size_t before = MovieClip::livingClipCount();
  std::weak_ptr<MovieClip> weak;
  {
    auto parent = create("Parent");
    frames(1);  // the kid is made
    weak = parent;
    // Two more clips are alive, the parent and its kid, and both have to be gone once the parent's
    // last owner lets go.
    EXPECT_EQ(MovieClip::livingClipCount(), before + 2);
  }
  EXPECT_TRUE(weak.expired());
  EXPECT_EQ(MovieClip::livingClipCount(), before);
  frames(2);  // nothing left to advance, nothing to crash on
  EXPECT_EQ(MovieClip::livingClipCount(), before);
}

TEST_F(PlayTest, OneFrameClipDoesNotReenterItsFrame) {
  auto clip = create("One");
  int n = 0;
  clip->addEventListener("one", EventListener::fn(nullptr, [&](Event&) { ++n; }));
  // Stepping a one-frame clip leads back to the frame it is on, which is no new entry, so five
  // steps dispatch nothing.
  frames(5);
  EXPECT_EQ(n, 0) << "frame 1's script ran at creation, before the listener";
  EXPECT_EQ(clip->currentFrame(), 1);
}

TEST_F(PlayTest, PhasesRunClipsFirstThenScriptsInTheOrderFramesWereEntered) {
  auto a = create("Three");
  auto b = create("Three");
  std::vector<std::string> log;
  auto holder = make<Sprite>();
  holder->addEventListener(Event::ENTER_FRAME, EventListener::fn(nullptr, [&](Event&) {
                             log.push_back("enter a" + std::to_string(a->currentFrame()) + " b" +
                                           std::to_string(b->currentFrame()));
                           }));
  a->addFrameScript(2, [&] { log.push_back("a2 sees b" + std::to_string(b->currentFrame())); });
  b->addFrameScript(2, [&] { log.push_back("b2 sees a" + std::to_string(a->currentFrame())); });
  frames(1);
  // ENTER_FRAME comes first and still sees both clips on frame 1. Then both advance, and only
  // after that do the scripts run, so a's script already finds b on frame 2. The script of a comes
  // first because a entered its frame first.
  EXPECT_EQ(log, (std::vector<std::string>{"enter a1 b1", "a2 sees b2", "b2 sees a2"}));
}

TEST_F(PlayTest, ParentScriptRunsBeforeTheScriptOfAChildEnteringWithIt) {
  std::vector<std::string> log;
  auto parent = create("Parent");
  parent->addFrameScript(2, [&] {
    auto* kid = parent->child<MovieClip>("kid");
    log.push_back(std::string("parent 2, kid ") + (kid ? "there" : "missing"));
  });
  // The kid is made anew on frame 2; hook its script when it is built (through a class).
  static std::vector<std::string>* sLog = nullptr;
  sLog = &log;
  struct LoggingKid : MovieClip {
    void constructed() override {
      addFrameScript(1, [this] { sLog->push_back(std::string("kid 1, parent ") + (parent() ? "set" : "null")); });
    }
  };
  // Registering after the parent was created is early enough, since its kid is not built until
  // frame 2.
  ClassRegistry::instance().add<LoggingKid>("Three");
  frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"parent 2, kid there", "kid 1, parent set"}));

  // The same order when code sends the parent there.
  log.clear();
  // Frame 1 lies outside the kid's span, so the kid is dropped here and the next goto has to build
  // another, whose frame 1 script runs again.
  parent->gotoAndStop(1);
  parent->gotoAndStop(2);
  EXPECT_EQ(log, (std::vector<std::string>{"parent 2, kid there", "kid 1, parent set"}));
}

TEST_F(PlayTest, ClipMadeDuringAFrameShowsItsFirstFrameThenPlays) {
  std::shared_ptr<MovieClip> late;
  auto holder = make<Sprite>();
  holder->addEventListener(Event::ENTER_FRAME, EventListener::fn(nullptr, [&](Event&) {
                             // The check keeps it to one clip: a second one made on the next frame
                             // would replace the first and start again at frame 1.
                             if (!late) late = create("Three");
                           }));
  // The clip is made during ENTER_FRAME, before clips advance, and still must not be moved on in
  // that same frame.
  frames(1);
  ASSERT_NE(late, nullptr);
  EXPECT_EQ(late->currentFrame(), 1);
  frames(1);
  EXPECT_EQ(late->currentFrame(), 2);
}

TEST_F(PlayTest, ScriptGotoSupersedesTheQueuedScriptOfTheFrameLeft) {
  auto a = create("Three");
  auto b = create("Three");
  int bSecond = 0, bThird = 0;
  b->addFrameScript(2, [&] { ++bSecond; });
  b->addFrameScript(3, [&] { ++bThird; });
  // a's script runs first and moves b on: b's queued frame-2 script no longer applies.
  a->addFrameScript(2, [&] { b->gotoAndStop(3); });
  frames(1);
  EXPECT_EQ(bSecond, 0);
  EXPECT_EQ(bThird, 1);
  EXPECT_EQ(b->currentFrame(), 3);
}

}  // namespace
