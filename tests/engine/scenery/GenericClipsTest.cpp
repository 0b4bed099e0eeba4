// The generic clips: presses pass through the decoration, the marker hides, the star goes.
#include "app/clips/GenericClips.h"
#include "engine/EngineTest.h"

namespace {
struct Presses : platform::Object {
  int n = 0;
  void onDown(platform::Event&) { ++n; }
};
}  // namespace

using GenericClips = EngineTest;

TEST_F(GenericClips, APressOnThePassThroughClipReachesWhatLiesBelow) {
  auto below = platform::make<platform::Sprite>();
  below->graphics.beginFill(0);
  // The area spans x 0 to 400 and y 0 to 200, so the press at (100, 70) lands inside it.
  below->graphics.drawRect(0, 0, 400, 200);
  world_->addChild(below);
  auto presses = platform::make<Presses>();
  below->addEventListener(platform::MouseEvent::MOUSE_DOWN, platform::EventListener(presses.get(), &Presses::onDown));
  auto deco = platform::ClassRegistry::instance().create(app::clips::PASS_THROUGH);
  ASSERT_TRUE(deco);
  deco->setX(50), deco->setY(50);
  // Added after the area, so it lies in front; a press it caught itself would leave the count at
  // 0.
  world_->addChild(deco);
  script("down -9999 100 70\nup -9999 100 70");
  EXPECT_EQ(presses->n, 1);
  EXPECT_FALSE(deco->mouseEnabled);
  EXPECT_FALSE(deco->mouseChildren);
}

TEST_F(GenericClips, TheHiddenMarkerIsNeverSeenAndTheStarRemovesItselfAtFrame48) {
  auto marker = platform::ClassRegistry::instance().create(app::clips::HIDDEN_MARKER);
  ASSERT_TRUE(marker);
  EXPECT_FALSE(marker->visible());
  auto star = platform::ClassRegistry::instance().create("TPL_STAR_EFFECT1");
  ASSERT_TRUE(star);
  world_->addChild(star);
  // The checks at 46 and 48 frames bracket the removal, so a star that leaves too early fails as
  // well as one that stays.
  frames(46);
  EXPECT_EQ(star->parent(), world_.get());
  frames(2);
  EXPECT_EQ(star->parent(), nullptr);
  EXPECT_EQ(star->currentFrame(), 48);
  EXPECT_FALSE(star->isPlaying());
  // Without a parent it simply stops.
  auto lone = platform::ClassRegistry::instance().create("TPL_STAR_EFFECT1");
  frames(48);
  EXPECT_FALSE(lone->isPlaying());
}

TEST_F(GenericClips, TheTenPlayOnceClipsEndOnTheirFrames) {
  for (int end : app::clips::PLAY_ONCE_END_FRAMES) {
    std::string name = app::clips::PLAY_ONCE_PREFIX + std::to_string(end);
    // Every pass defines the same symbol name again with another child, so this must come before
    // the create call.
    platform::SymbolLibrary::instance().loadString(
        R"({"test::Holder": {"frames": 2, "actions": {"1": "stop"}, "children": [{"symbol": ")" + name +
            R"(", "frames": 2}]}})",
        "holder.json");
    auto holder = platform::ClassRegistry::instance().create("test::Holder");
    world_->addChild(holder);
    // The holder is stopped here, so its return to frame 1 has to come from the clip.
    holder->gotoAndStop(2);
    auto* clip = dynamic_cast<platform::MovieClip*>(holder->getChildAt(0));
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_GE(clip->totalFrames(), end) << name;
    // The cap of 400 turns a clip that never sends its holder back into a failed check instead of
    // an endless loop.
    int n = 0;
    while (holder->currentFrame() == 2 && n < 400) frames(1), ++n;
    EXPECT_EQ(holder->currentFrame(), 1) << name;
    // One frame of slack either way: an end of 20 passes with 19, 20 or 21.
    EXPECT_NEAR(n, end, 1) << name;
    world_->removeChild(holder.get());
  }
}
