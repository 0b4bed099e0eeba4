// Frame actions written in the art, and code scripts that replace them.
#include "TimelineTest.h"

using namespace platform;

namespace {

// Action keys are frame numbers counted from 1, or "last". A value is one action, an object
// carrying its argument, or a list of them. "Once" and "OnceP" stand on frame 2 of their hosts
// alone, so a host creates them on arriving there and drops them on leaving.
const char* kLib = R"({
  "Stopper": { "frames": 4, "actions": { "2": "stop" } },
  "Player": { "frames": 4, "actions": { "1": "stop", "3": "play" } },
  "Jumper": { "frames": 6, "labels": { "far": 5 },
              "actions": { "2": { "gotoAndStop": 4 }, "3": { "gotoAndPlay": "far" } } },
  "Host": { "frames": 2, "actions": { "1": "stop" },
            "children": [ { "symbol": "Once", "name": "once", "frames": 2 } ] },
  "Once": { "frames": 3, "actions": { "3": ["stop", { "parentGotoAndStop": 1 }] } },
  "HostPlay": { "frames": 3, "actions": { "1": "stop" },
                "children": [ { "symbol": "OnceP", "name": "once", "frames": 2 } ] },
  "OnceP": { "frames": 2, "actions": { "2": { "parentGotoAndPlay": 3 } } },
  "Sender": { "frames": 2, "actions": { "2": [ { "dispatch": "Up", "bubbles": true }, { "dispatch": "Here" } ] } },
  "SenderHost": { "children": [ { "symbol": "Sender", "name": "s" } ] },
  "Marker": { "actions": { "1": "hide" } },
  "Decor": { "actions": { "1": "inputOff" }, "children": [ { "symbol": "Marker", "name": "m" } ] },
  "Star": { "frames": 3, "actions": { "last": ["stop", "removeSelf"] } },
  "Caption": { "frames": 3, "actions": { "1": "languageFrame" } },
  "Noisy": { "frames": 2, "actions": { "2": { "sound": "FX_CLICK" } } }
})";

class ActionsTest : public TimelineTest {
 protected:
  void SetUp() override {
    TimelineTest::SetUp();
    load(kLib);
  }
};

TEST_F(ActionsTest, StopPlayAndGotos) {
  auto stopper = create("Stopper");
  // Five ticks would carry a four-frame clip past its end and round again; the stop on frame 2
  // holds it after the first.
  frames(5);
  EXPECT_EQ(stopper->currentFrame(), 2);
  EXPECT_FALSE(stopper->isPlaying());

  auto player = create("Player");
  // The script of frame 1 has already run when create() returns, so no tick is needed.
  EXPECT_FALSE(player->isPlaying());
  // The clip is stopped before the target frame's action runs, so that action has the last word.
  player->gotoAndStop(3);
  EXPECT_TRUE(player->isPlaying()) << "frame 3 says play";
  frames(1);
  EXPECT_EQ(player->currentFrame(), 4);

  auto jumper = create("Jumper");
  frames(1);  // frame 2 sends it to 4 and stops it
  EXPECT_EQ(jumper->currentFrame(), 4);
  // Frame 3 has a jump of its own, so staying on 4 also shows that the first goto left the clip
  // stopped.
  frames(2);
  EXPECT_EQ(jumper->currentFrame(), 4);
  jumper->gotoAndStop(3);  // frame 3 plays on from the label "far"
  EXPECT_EQ(jumper->currentFrame(), 5);
  EXPECT_TRUE(jumper->isPlaying());
  frames(1);
  EXPECT_EQ(jumper->currentFrame(), 6);
}

TEST_F(ActionsTest, PlayOnceChildSendsItsStoppedParentBackToFrameOne) {
  auto host = create("Host");
  int hostFrameOne = 0;
  // Frame 1 has already been entered, so the count starts at 0. This script also replaces the
  // art's "stop" there, so the host being stopped later is the work of parentGotoAndStop itself.
  host->addFrameScript(1, [&] { ++hostFrameOne; });
  host->gotoAndStop(2);
  // Held weakly, so the test can see that nothing keeps the child alive once the host has dropped
  // it.
  std::weak_ptr<DisplayObject> once = host->getChildByName("once")->self();
  EXPECT_EQ(host->currentFrame(), 2);
  // The child enters on its frame 1. This tick takes it to 2 and the next to 3, where its action
  // moves the host within that same tick.
  frames(1);
  EXPECT_EQ(host->currentFrame(), 2);
  frames(1);  // the child reaches its end frame
  EXPECT_EQ(host->currentFrame(), 1);
  EXPECT_FALSE(host->isPlaying());
  EXPECT_EQ(host->getChildByName("once"), nullptr);
  EXPECT_TRUE(once.expired());
  EXPECT_EQ(hostFrameOne, 1) << "the parent's own frame-1 script runs as usual";
  frames(3);
  EXPECT_EQ(host->currentFrame(), 1);

  auto host2 = create("HostPlay");
  host2->gotoAndStop(2);
  // "OnceP" has two frames, so one tick reaches its action. The host lands on exactly 3, without a
  // further step of its own in that tick.
  frames(1);
  EXPECT_EQ(host2->currentFrame(), 3);
  EXPECT_TRUE(host2->isPlaying());
}

TEST_F(ActionsTest, DispatchBubblesWhenAsked) {
  auto host = create("SenderHost");
  std::vector<std::string> heard;
  host->addEventListener("Up", EventListener::fn(nullptr, [&](Event& e) {
                           heard.push_back("host " + e.type());
                           // The target stays the child that dispatched, although the listener
                           // sits on the host.
                           EXPECT_EQ(e.target(), host->getChildByName("s"));
                         }));
  // Listens on the host to show that a dispatch without "bubbles" does not get this far.
  host->addEventListener("Here", EventListener::fn(nullptr, [&](Event& e) { heard.push_back("host " + e.type()); }));
  host->getChildByName("s")->addEventListener(
      "Here", EventListener::fn(nullptr, [&](Event& e) { heard.push_back("s " + e.type()); }));
  frames(1);
  // Comparing the whole list checks the order of the two dispatches and the absence of "host Here"
  // at once.
  EXPECT_EQ(heard, (std::vector<std::string>{"host Up", "s Here"}));
}

TEST_F(ActionsTest, HideInputOffRemoveSelf) {
  auto decor = create("Decor");
  // Both symbols act on frame 1, so their effects are there as soon as create() returns.
  EXPECT_FALSE(decor->mouseEnabled);
  EXPECT_FALSE(decor->mouseChildren);
  auto* marker = decor->getChildByName("m");
  ASSERT_NE(marker, nullptr);
  EXPECT_FALSE(marker->visible());

  auto holder = make<Sprite>();
  auto star = create("Star");
  holder->addChild(star);
  // "last" stands for frame 3 here, which two ticks reach. The test's own pointer keeps the star
  // alive after it leaves its holder.
  frames(2);
  EXPECT_EQ(star->parent(), nullptr);
  EXPECT_FALSE(star->isPlaying());
  EXPECT_EQ(star->currentFrame(), 3);
  // Without a parent the action is harmless.
  star->gotoAndStop(1);
  // gotoAndStop left it stopped, so it must be started again to reach frame 3. It advances with
  // frames() even without a parent.
  star->play();
  frames(2);
  EXPECT_EQ(star->currentFrame(), 3);
}

TEST_F(ActionsTest, LanguageFrameShowsTheCurrentLanguage) {
  for (int lang : {1, 2, 3}) {
    // Set before create(), because the action picks the frame while the clip is being made.
    setLanguageFrame(lang);
    auto caption = create("Caption");
    EXPECT_EQ(caption->currentFrame(), lang);
    EXPECT_FALSE(caption->isPlaying());
  }
  setLanguageFrame(7);  // refused, keeps 3
  EXPECT_EQ(languageFrame(), 3);
}

TEST_F(ActionsTest, SoundGoesThroughTheHook) {
  auto noisy = create("Noisy");
  frames(1);  // no player: nothing happens
  std::vector<std::pair<std::string, const DisplayObject*>> played;
  // The clip already stands on frame 2, whose sound went unheard. Two ticks take it to 1 and back
  // to 2, so one sound is recorded.
  setTimelineSoundPlayer([&](const std::string& id, const DisplayObject& from) { played.emplace_back(id, &from); });
  frames(2);
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0].first, "FX_CLICK");
  EXPECT_EQ(played[0].second, noisy.get());
}

TEST_F(ActionsTest, CodeScriptReplacesTheArtActionAndAnEmptyOneRemovesIt) {
  auto a = create("Stopper");
  int runs = 0;
  a->addFrameScript(2, [&] { ++runs; });
  frames(3);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(a->currentFrame(), 4) << "the art's stop was replaced";
  // Clips "a" and "b" share the counter. Left playing, "a" would pass frame 2 again during the
  // next three ticks and raise it to 2.
  a->stop();

  auto b = create("Stopper");
  b->addFrameScript(2, [&] { ++runs; });
  // A null script empties the frame; it does not bring the art's action back.
  b->addFrameScript(2, nullptr);
  frames(3);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(b->currentFrame(), 4) << "neither the script nor the art's stop ran";

  // A script may replace itself while it runs.
  auto c = create("Stopper");
  int first = 0, second = 0;
  // The running script overwrites its own entry. The replacement must wait for the next entry into
  // frame 2, five ticks from the start, and must not run in the same visit.
  c->addFrameScript(2, [&] {
    ++first;
    c->addFrameScript(2, [&] { ++second; });
  });
  frames(4);  // 2, 3, 4, 1
  frames(1);  // 2 again
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

}  // namespace

namespace {

TEST_F(ActionsTest, ScriptsThatGoToEachOtherForeverAreCutOff) {
  load(R"({"PingPong": {"frames": 2, "actions": {"1": {"gotoAndStop": 2}, "2": {"gotoAndStop": 1}}}})");
  // Each frame sends the clip to the other, so without a limit create() would not return. The
  // frame it ends on is left unchecked; what counts is that it is stopped and traced.
  auto clip = create("PingPong");
  ASSERT_NE(clip, nullptr);
  EXPECT_FALSE(clip->isPlaying());
  EXPECT_NE(traceWith({"PingPong", "keep going"}), "") << allTraces();
}

}  // namespace

// A frame script that throws is traced with its clip and frame; the clip plays on.
TEST_F(ActionsTest, AThrowingFrameScriptIsNamedAndTheClipGoesOn) {
  auto a = create("Stopper");
  // This also replaces the art's stop on frame 2, so reaching frame 4 after three ticks shows that
  // the throw cost the clip neither a step nor its playing state.
  a->addFrameScript(2, [] { throw std::runtime_error("no width"); });
  EXPECT_NO_THROW(frames(3));
  EXPECT_EQ(a->currentFrame(), 4);
  EXPECT_NE(traceWith({"frame script of Stopper at frame 2 threw: no width"}), "") << allTraces();
  a->stop();
}
