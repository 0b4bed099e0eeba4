// Tap-to-play props and lamps: a tap is a release by the pressing finger under 30 stage pixels
// from the press; props go to frame 2 and come back through their play-once clip.
#include "app/clips/GenericClips.h"
#include "engine/EngineTest.h"
#include "engine/base/BaseLamp.h"
#include "engine/base/Click2Play.h"
#include "platform/core/EventLog.h"

using engine::base::BaseLamp;
using engine::base::Click2Play;

class TapToPlay : public EngineTest {
 protected:
  std::shared_ptr<Click2Play> prop(double x = 500, double y = 500) {
    auto p = create<Click2Play>(Click2Play::CLASS_NAME);
    p->setX(x), p->setY(y);
    world_->addChild(p);
    return p;
  }
  void useFingers() {
    app::MouseTouch::reset();
    app::MouseTouch::init("Android", true);
  }
};

TEST_F(TapToPlay, TapsTable) {
  struct Case {
    const char* lines;
    bool tap;
  } cases[] = {
      {"down -9999 470 470\nup -9999 499 470", true},    // 29 apart
      {"down -9999 470 470\nup -9999 500 470", false},   // 30 apart
      {"down -9999 470 450\nup -9999 491 471", true},    // 21 by 21: 29.7 apart
      {"down -9999 470 450\nup -9999 491 472", false},   // 21 by 22: 30.4 apart
      {"up -9999 470 470", false},                       // no press recorded
  };
  for (auto& c : cases) {
    auto p = prop();
    platform::EventLog::instance().clear();
    script(c.lines);
    EXPECT_EQ(p->currentFrame() == 2, c.tap) << c.lines;
    EXPECT_EQ(soundCount("FX_CLICK"), c.tap ? 1 : 0) << c.lines;
    world_->removeChild(p.get());
  }
}

TEST_F(TapToPlay, AnotherFingersReleaseIsNoTap) {
  useFingers();
  auto p = prop();
  // Finger 2 pressed elsewhere and lifted on the prop: not the press it recorded.
  script("down 1 480 470\ndown 2 900 900\nmove 2 480 470\nup 2 480 470");
  EXPECT_EQ(p->currentFrame(), 1);
  EXPECT_EQ(soundCount("FX_CLICK"), 0);
  script("up 1 480 470");
  EXPECT_EQ(p->currentFrame(), 2);
}

TEST_F(TapToPlay, ABasePropStaysOnFrameTwoUntilItsAnimationEnds) {
  auto p = prop();
  EXPECT_FALSE(p->isPlaying());
  script("tap 480 470");
  ASSERT_EQ(p->currentFrame(), 2);
  // A second tap on frame 2 clicks but changes nothing.
  script("tap 500 485");
  EXPECT_EQ(p->currentFrame(), 2);
  EXPECT_EQ(soundCount("FX_CLICK"), 2);
  // Its frame-2 art ends in a play-once clip of 20 frames that sends it back to frame 1.
  auto* ani = dynamic_cast<platform::MovieClip*>(p->getChildByName("ani"));
  ASSERT_NE(ani, nullptr);
  frames(15);
  EXPECT_EQ(p->currentFrame(), 2);
  frames(6);
  EXPECT_EQ(p->currentFrame(), 1);
  EXPECT_FALSE(p->isPlaying());
  EXPECT_EQ(p->getChildByName("ani"), nullptr);
}

TEST_F(TapToPlay, ALampTappedThreeTimesEndsOnFrameTwo) {
  auto lamp = create<BaseLamp>(BaseLamp::CLASS_NAME);
  lamp->setX(300), lamp->setY(600);
  world_->addChild(lamp);
  auto* body = lamp->getChildByName("lamp");
  ASSERT_NE(body, nullptr);
  EXPECT_FALSE(body->mouseEnabled);
  EXPECT_EQ(lamp->hitArea.get(), body);
  for (int i = 0; i < 3; ++i) script("tap 300 520");
  EXPECT_EQ(lamp->currentFrame(), 2);
  EXPECT_EQ(soundCount("FX_LAMP"), 3);
  EXPECT_EQ(soundCount("FX_CLICK"), 0);
  // Far from the press: no tap.
  script("down -9999 300 520\nup -9999 300 420");
  EXPECT_EQ(lamp->currentFrame(), 2);
}

TEST_F(TapToPlay, PlayOnceAsDataAndAsARegisteredName) {
  // A parent stopped on frame 2, whose frame-2 child is an animation based on the template.
  platform::SymbolLibrary::instance().loadString(R"({
      "test::Swim": {"base": "ui::PlayOnce", "frames": 5, "children": [{"rect": [0, 0, 10, 10]}]},
      "test::Named": {"frames": 7, "children": [{"rect": [0, 0, 10, 10]}]},
      "test::Prop": {"frames": 3, "actions": {"1": "stop"}, "children": [
          {"symbol": "test::Swim", "frames": 2}, {"symbol": "test::Named", "frames": 3}]}})",
                                                 "playonce.json");
  app::clips::addPlayOnce(platform::ClassRegistry::instance(), "test::Named");
  auto p = platform::ClassRegistry::instance().create("test::Prop");
  world_->addChild(p);
  for (int frame : {2, 3}) {
    p->gotoAndStop(frame);
    frames(frame == 2 ? 3 : 5);
    EXPECT_EQ(p->currentFrame(), frame);
    frames(3);
    EXPECT_EQ(p->currentFrame(), 1) << "back at rest after the animation of frame " << frame;
  }
}
