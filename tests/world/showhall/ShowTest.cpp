// The seal's and the dolphin's shows: eating, the toy tricks with their sounds on their frames
// and the toy given back, the jump, the seal's own tricks on a quick tap, the show medal once,
// tricks (and their looping sound) waiting while the hall is not shown, and the hoop's whirr
// heard for the whole spin wherever the hall is scrolled.
#include "app/ScreenSolution.h"
#include "app/sound/SoundCtrller.h"
#include "platform/core/Clock.h"
#include "world/showhall/ShowHallTest.h"

using platform::Point;

// Plays the shows of the seal and the dolphin from the gift to the end of the trick. A toy let go
// on an animal, an action or a tap puts the animal on the frame of a trick; soundFrames or
// untilIdle then runs the ticks until it is back on frame 1. After that the tests look at where
// the toy went, which sounds are still playing and whether the medal was earned. The handing point
// must be read before the ticks run, while the toy is still inside the animal.
class ShowTest : public ShowHallTest {
 protected:
  // A ball of a kind let go on an animal at a point of its space.
  std::shared_ptr<byg::Ball> ballOn(byg::ShowAnimal& a, Point at, int kind = 1) {
    auto b = make<byg::Ball>("ui.biaoyanguan::Ball" + std::to_string(kind));
    releaseAt(b, a, at);
    return b;
  }
  int medalShows() const { return int(std::count(shown.begin(), shown.end(), 11)); }
  std::vector<int> shown;
};

TEST_F(ShowTest, EachAnimalEatsAFishNearItsMouthAndTheFishComesHome) {
  const struct {
    bool seal;
    Point at;
    bool eaten;
  } cases[] = {{true, {-71, 37 + 99}, true}, {true, {-71 + 100, 37}, false},
               {false, {210 + 99, -37}, true}, {false, {210, -37 - 100}, false}};
  for (auto& c : cases) {
    byg::ShowAnimal& a = c.seal ? static_cast<byg::ShowAnimal&>(*seal) : *dolphin;
    auto fish = make("ui.biaoyanguan::Fish");
    putAt(fish, a, c.at);
    Point home{fish->x(), fish->y()};
    fish->moveByAndRelease({0, 0});
    EXPECT_EQ(a.isEating(), c.eaten) << c.seal << " " << c.at.x;
    if (!c.eaten) {
      EXPECT_NE(fish->parent(), &a);
      continue;
    }
    EXPECT_FALSE(fish->visible());
    EXPECT_EQ(fish->parent(), &inside());
    // Eating blocks every other gift.
    auto b = ballOn(a, c.seal ? Point{-82, -40} : Point{56, -80});
    EXPECT_EQ(a.trick(), nullptr);
    EXPECT_NE(b->parent(), &a);
    waitMs(1100);
    EXPECT_TRUE(fish->visible());
    EXPECT_FALSE(a.isEating());
    waitMs(1500);
    EXPECT_NEAR(fish->x(), home.x, 1e-6);
    EXPECT_NEAR(fish->y(), home.y, 1e-6);
  }
}

TEST_F(ShowTest, TheSealJugglesABallWithItsThreeHitsAndGivesItBackAboveWhereItWasHanded) {
  auto b = ballOn(*seal, {-82, -40}, 2);
  ASSERT_EQ(b->parent(), seal.get());
  EXPECT_FALSE(b->visible());
  EXPECT_EQ(seal->currentFrame(), byg::HaiBao::JUGGLE);
  EXPECT_EQ(seal->ballType, 2);
  // The ball picture inside the trick shows the kind that was given.
  bool secondKind = false;
  for (auto& k : seal->trick()->children())
    if (auto* pic = dynamic_cast<byg::BallTypeClip*>(k.get())) secondKind = pic->currentFrame() == 2;
  EXPECT_TRUE(secondKind);
  Point handed = posIn(*b, *pool);
  EXPECT_EQ(soundFrames(*seal, byg::HaiBao::FX_HIT_BALL), (std::vector<int>{8, 26, 47}));
  EXPECT_EQ(seal->currentFrame(), 1);
  EXPECT_FALSE(app::sound::SoundCtrller::getInstance()->isPlaying(byg::HaiBao::FX_HIT_BALL));
  EXPECT_TRUE(b->visible());
  EXPECT_NE(b->parent(), seal.get());
  // Let go 50 right and 200 up of where it was handed over: above the water, or into the pool.
  if (b->parent() == pool) {
    EXPECT_NEAR(b->x(), std::clamp(handed.x + 50, -1124.0, 1470.0), 1e-6);
  }
  EXPECT_TRUE(medal());
}

TEST_F(ShowTest, TheDolphinJugglesSpinsAHoopAndJumpsEachWithItsSounds) {
  auto b = ballOn(*dolphin, {56 + 140, -80 + 40});
  ASSERT_EQ(dolphin->currentFrame(), byg::HaiTun::JUGGLE);
  Point handed = posIn(*b, *pool);
  EXPECT_EQ(soundFrames(*dolphin, byg::HaiTun::FX_HIT_BALL), (std::vector<int>{10, 37, 56}));
  EXPECT_EQ(dolphin->currentFrame(), 1);
  ASSERT_EQ(b->parent(), pool);  // back where it was handed over: into the water
  EXPECT_NEAR(b->x(), handed.x, 1e-6);
  EXPECT_TRUE(medal());

  auto hoop = make<byg::HuLaQuan>("ui.biaoyanguan::HuLaQuan2");
  releaseAt(hoop, *dolphin, {11 - 140, -35 + 40});
  ASSERT_EQ(dolphin->currentFrame(), byg::HaiTun::HOOP);
  EXPECT_EQ(dolphin->huLaQuanType, 2);
  EXPECT_EQ(soundCount(byg::HaiTun::FX_HU_LA_QUAN), 1);
  EXPECT_TRUE(app::sound::SoundCtrller::getInstance()->isPlaying(byg::HaiTun::FX_HU_LA_QUAN));
  untilIdle(*dolphin);
  EXPECT_FALSE(app::sound::SoundCtrller::getInstance()->isPlaying(byg::HaiTun::FX_HU_LA_QUAN));
  EXPECT_EQ(hoop->parent(), pool);
  EXPECT_TRUE(hoop->visible());

  dolphin->doAction(engine::base::InteractiveObj::action("zuanQuan"));
  EXPECT_EQ(soundFrames(*dolphin, byg::HaiTun::FX_RU_SHUI), std::vector<int>{46});
  EXPECT_EQ(dolphin->currentFrame(), 1);
}

TEST_F(ShowTest, TheShowMedalComesOnceAtTheEndOfTheFirstToyTrickOrJump) {
  auto rc = app::rewards::RewardsCollection::getInstance();
  dolphin->doAction(engine::base::InteractiveObj::action("zuanQuan"));
  // Starting the jump is not enough; the medal comes when the trick has run to its end.
  EXPECT_FALSE(medal());
  untilIdle(*dolphin);
  EXPECT_TRUE(medal());
  EXPECT_NE(rc->celebratedSlot(), nullptr);
  // The first celebration has to be over before the second trick, or the last check could not tell
  // an old celebration from a new one.
  waitMs(8000);
  ASSERT_EQ(rc->celebratedSlot(), nullptr);
  ballOn(*seal, {-82, -40});
  untilIdle(*seal);
  EXPECT_EQ(rc->celebratedSlot(), nullptr);  // no second celebration
  EXPECT_EQ(std::count(rc->rewards().begin(), rc->rewards().end(), 11), 1);
}

TEST_F(ShowTest, TheSealsOwnTricksStartOnAQuickTapOnlyAndEarnNothing) {
  // Presses, holds if asked, moves once and lets go at the new point. Time and distance are set
  // apart so that each can spoil the tap by itself.
  auto tapAt = [&](Point stage, double holdMs, double moveBy) {
    script("down 1 " + at(stage));
    if (holdMs > 0) waitMs(holdMs);
    Point to{stage.x + moveBy, stage.y};
    script("move 1 " + at(to));
    script("up 1 " + at(to));
  };
  Point body = stageOf(*seal, {0, 60});
  // Long presses and long moves are ordinary drags.
  tapAt(body, 300, 0);
  frames(1);
  EXPECT_EQ(seal->trick(), nullptr);
  untilIdle(*seal);
  // The long press was a drag and may have moved the seal, so its place on the stage is worked out
  // again before the next press.
  body = stageOf(*seal, {0, 60});
  tapAt(body, 0, 140);
  EXPECT_EQ(seal->trick(), nullptr);
  waitMs(2000);
  std::vector<int> seen;
  // Chance picks the trick. Fixed seeds make the run repeatable, and the six together must bring
  // both frame 2 and frame 4.
  for (uint64_t s : {1u, 2u, 3u, 4u, 5u, 6u}) {
    platform::Random::instance().seed(s);
    body = stageOf(*seal, {0, 60});
    // A finger that slips 4 units still taps, whereas 140 was a drag.
    tapAt(body, 0, 4);
    ASSERT_NE(seal->trick(), nullptr) << s;
    seen.push_back(seal->currentFrame());
    int frame = seal->currentFrame();
    auto hits = soundFrames(*seal, frame == byg::HaiBao::SOLO_ONE ? byg::HaiBao::FX_PAI_DI : byg::HaiBao::FX_PAI_SHOU);
    EXPECT_EQ(hits, std::vector<int>{frame == byg::HaiBao::SOLO_ONE ? 10 : 2});
    waitMs(2000);
  }
  EXPECT_NE(std::find(seen.begin(), seen.end(), 2), seen.end());
  EXPECT_NE(std::find(seen.begin(), seen.end(), 4), seen.end());
  EXPECT_FALSE(medal());
}

TEST_F(ShowTest, PressesOutsideTheBodyOrOnAPerformerAreNotTaken) {
  auto b = seal->getChildByName("body")->getBounds(nullptr);
  script("down 1 " + at(Point{b.x - 40, b.y + b.height / 2}));
  EXPECT_TRUE(game_->dragedArr().empty());
  script("up 1 " + at(Point{b.x - 40, b.y + b.height / 2}));
  dolphin->doAction(engine::base::InteractiveObj::action("zuanQuan"));
  frames(2);
  Point on = stageOf(*dolphin, {60, -40});
  script("down 2 " + at(on));
  EXPECT_TRUE(game_->dragedArr().empty());
  script("up 2 " + at(on));
}

TEST_F(ShowTest, ATrickAndItsLoopingSoundWaitWhileTheHallIsNotShown) {
  auto hoop = make("ui.biaoyanguan::HuLaQuan1");
  releaseAt(hoop, *dolphin, {11, -35});
  ASSERT_EQ(dolphin->currentFrame(), byg::HaiTun::HOOP);
  // Some ticks first, so that the trick is stopped in the middle and a restart could be told from
  // going on.
  frames(10);
  auto snd = app::sound::SoundCtrller::getInstance();
  EXPECT_TRUE(snd->isPlaying(byg::HaiTun::FX_HU_LA_QUAN));
  leave();
  int inner = dolphin->trick()->currentFrame();
  EXPECT_FALSE(snd->isPlaying(byg::HaiTun::FX_HU_LA_QUAN));  // nothing of the hall outdoors
  waitMs(3000);
  EXPECT_EQ(dolphin->trick()->currentFrame(), inner);
  EXPECT_FALSE(snd->isPlaying(byg::HaiTun::FX_HU_LA_QUAN));
  enter("biaoyanguan");
  ASSERT_NE(dolphin->trick(), nullptr);
  // The trick goes on from the frame where it was held, and its loop starts again with it.
  EXPECT_GT(dolphin->trick()->currentFrame(), inner);
  EXPECT_TRUE(snd->isPlaying(byg::HaiTun::FX_HU_LA_QUAN));
  // The interrupted trick still ends in the usual way: the loop falls silent and the hoop goes
  // back to the pool.
  untilIdle(*dolphin);
  EXPECT_FALSE(snd->isPlaying(byg::HaiTun::FX_HU_LA_QUAN));
  EXPECT_EQ(hoop->parent(), pool);
}

TEST_F(ShowTest, TheHoopWhirrSoundsForTheWholeSpinWhereverTheHallIsScrolled) {
  auto hoop = make("ui.biaoyanguan::HuLaQuan1");
  releaseAt(hoop, *dolphin, {11, -35});
  ASSERT_EQ(dolphin->currentFrame(), byg::HaiTun::HOOP);
  auto snd = app::sound::SoundCtrller::getInstance();
  const int plays = soundCount(byg::HaiTun::FX_HU_LA_QUAN);
  // Scrolled to the hall's left end, the dolphin is off the screen: the spin and its whirr go on.
  auto* chair = fixture<platform::DisplayObject>("beautyC");
  ASSERT_TRUE(chair);
  scrollToShow(*chair);
  auto screen = app::ScreenSolution::getInstance()->getViewport(*dolphin);
  ASSERT_FALSE(screen.intersects(dolphin->getBounds(dolphin.get())));
  for (int i = 0; i < 20; ++i) {
    frames(1);
    EXPECT_TRUE(snd->isPlaying(byg::HaiTun::FX_HU_LA_QUAN)) << "frame " << i;
  }
  EXPECT_EQ(soundCount(byg::HaiTun::FX_HU_LA_QUAN), plays);  // not cut and started again
  ASSERT_NE(dolphin->trick(), nullptr);
  untilIdle(*dolphin);
  EXPECT_FALSE(snd->isPlaying(byg::HaiTun::FX_HU_LA_QUAN));
  EXPECT_EQ(soundCount("stop", byg::HaiTun::FX_HU_LA_QUAN), 1);
}
