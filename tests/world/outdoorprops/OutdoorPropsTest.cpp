// The beach's tappable props, tapped by a finger where they stand: their frames, sounds and eggs.
#include <string>

#include "app/rewards/CaiDanController.h"
#include "world/WorldTest.h"
#include "world/outdoor/OutdoorProps.h"

using app::rewards::CaiDanController;
using world::outdoor::BuriedBox;
using world::outdoor::WaDiaoXiang;
using world::outdoor::YingWu;

// Finds a prop among the floor's children by name, scrolls the floor until it stands mid-screen
// and taps it through scripted touch input. The tests then run frames and check the prop's
// timeline, its sounds and its egg. Sound counts run on through a test, so the expected numbers
// are totals, not counts per tap.
class OutdoorPropsTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    makeStage(1920, 1080);
    startWorld();
  }
  template <class T>
  T* prop(const std::string& name) {
    // A missing child and one of another type both give null. EXPECT_TRUE lets the function go on
    // and return it, so callers assert the pointer before use.
    auto* p = dynamic_cast<T*>(game_->floor()->container->getChildByName(name));
    EXPECT_TRUE(p) << name;
    if (p) {
      // Puts the prop in the middle of the 1920-wide stage: for x 3000 the floor goes to -2040,
      // and 3000 - 2040 = 960.
      game_->floorVo().setX(-(p->x() - 960));
      frames(1);
    }
    return p;
  }
  void tap(platform::MovieClip& p, platform::Point local) { script("tap " + at(p.localToGlobal(local))); }
  bool egg(int id) { return CaiDanController::getInstance()->isGot(id); }
};

TEST_F(OutdoorPropsTest, TheDriftBottleOnlyClicks) {
  auto* bottle = prop<platform::MovieClip>("piaoLiuPing");
  ASSERT_TRUE(bottle);
  tap(*bottle, {0, -28});
  frames(10);
  EXPECT_EQ(soundCount("FX_CLICK"), 1);
  EXPECT_EQ(bottle->currentFrame(), 1);
}

TEST_F(OutdoorPropsTest, TheBuriedBoxIsDugThreeTimesThenOpensAndShutsOnEachTap) {
  auto* box = prop<BuriedBox>("treasureBox");
  ASSERT_TRUE(box);
  EXPECT_FALSE(egg(CaiDanController::CAI_DAN_BREACH_TREASURE_BOX));
  struct Tap {
    int stopsAt;
    int digs;
  };
  int n = 0;
  // Three taps dig, then 63 and 87 alternate while the digs stay at 3. The longest forward run, 63
  // to 87, takes 24 frames, so 30 are enough to reach each stop.
  for (Tap t : {Tap{14, 1}, Tap{27, 2}, Tap{41, 3}, Tap{63, 3}, Tap{87, 3}, Tap{63, 3}, Tap{87, 3}}) {
    SCOPED_TRACE(++n);
    tap(*box, {0, -40});
    // The egg comes with the very first tap, before any digging.
    EXPECT_TRUE(egg(CaiDanController::CAI_DAN_BREACH_TREASURE_BOX));
    frames(30);
    EXPECT_EQ(box->currentFrame(), t.stopsAt);
    EXPECT_EQ(soundCount("FX_DIG"), t.digs);
    EXPECT_EQ(soundCount("FX_CLICK"), n);
  }
  EXPECT_EQ(soundCount("FX_CAI_DAN"), 1);
}

TEST_F(OutdoorPropsTest, TheSandSculptureBuildsTheNextSculptureOnEachTapOnceDone) {
  auto* sculpture = prop<WaDiaoXiang>("waDiaoXiang");
  ASSERT_TRUE(sculpture);
  auto picture = [&] {
    return dynamic_cast<platform::MovieClip*>(platform::findByPath(*sculpture, "@#ui.shiwai::WaDiaoXiangPicture"));
  };
  // The fourth round expects 1 again: after the third sculpture the cycle starts over.
  for (int build : {1, 2, 3, 1}) {
    SCOPED_TRACE(build);
    EXPECT_EQ(sculpture->pId, build);
    tap(*sculpture, {0, -40});
    frames(40);
    ASSERT_TRUE(picture());
    EXPECT_EQ(picture()->currentFrame(), build);
    // A tap while it is being built only clicks.
    int clicks = soundCount("FX_CLICK");
    tap(*sculpture, {0, -20});
    EXPECT_EQ(soundCount("FX_CLICK"), clicks + 1);
    frames(40);
    EXPECT_TRUE(sculpture->isPlaying());
    frames(80);
    EXPECT_EQ(sculpture->currentFrame(), sculpture->totalFrames());
    EXPECT_FALSE(sculpture->isPlaying());
    EXPECT_TRUE(egg(CaiDanController::CAI_DAN_DIAO_SU));
    EXPECT_EQ(picture()->currentFrame(), build);
  }
  EXPECT_EQ(soundCount("FX_CAI_DAN"), 1);
}

TEST_F(OutdoorPropsTest, TheParrotAnswersWithBothReactionsInTurn) {
  auto* parrot = prop<YingWu>("yingWu");
  ASSERT_TRUE(parrot);
  for (int expected : {3, 2}) {
    tap(*parrot, {0, -100});
    EXPECT_EQ(parrot->currentFrame(), expected);
    // A tap during a reaction does nothing more.
    tap(*parrot, {0, -100});
    EXPECT_EQ(parrot->currentFrame(), expected);
    frames(30);
    EXPECT_EQ(parrot->currentFrame(), 1);
  }
  // The bag is filled again with both, in either order.
  ASSERT_EQ(parrot->bag.size(), 2u);
  EXPECT_NE(parrot->bag[0], parrot->bag[1]);
  tap(*parrot, {0, -100});
  // The reaction not drawn is left at bag[0]. The two frames, 2 and 3, add up to 5, so with 2 left
  // the parrot must show 3.
  EXPECT_EQ(parrot->currentFrame(), parrot->bag.empty() ? 0 : 5 - parrot->bag[0]);
  // Two taps in each of two rounds plus the last one: a tap during a reaction still clicks.
  EXPECT_EQ(soundCount("FX_CLICK"), 5);
}
