// The pool's water edge and what floats on it, the hoop stand, the fish bucket and the
// trainer's platform with character 12 on it.
#include "engine/vo/SortChildren.h"
#include "support/AssetContract.h"
#include "world/showhall/ShowHallTest.h"

using platform::Point;

// Drops toys, animals and props over the pool and its neighbouring fixtures and checks who takes
// them and where they come to rest. Points are given in the space of the fixture named in
// releaseAt, and y grows downwards, so "below the edge" means a y greater than edge(x). The parent
// is settled by the release itself and is read at once, while resting positions are read only
// after waitMs has let the movement finish.
class PoolTest : public ShowHallTest {};

TEST_F(PoolTest, TheWaterEdgeGivesTheCheckValuesAndNothingOutsideIt) {
  // Smaller y is higher: of these points the water stands highest at x -33, with -345.43. The last
  // one, 1606.85, lies close to the curve's right end.
  const struct {
    double x, y;
  } cases[] = {{-1124, 40.13}, {-955, 37.11}, {-33, -345.43}, {640, -180.89}, {701, -156.00}, {1470, 77.25},
               {-856.4, 17.65}, {1606.85, 271.35}};
  for (auto& c : cases) {
    auto y = byg::PoolCurve::instance().yAt(c.x);
    ASSERT_TRUE(y) << c.x;
    EXPECT_NEAR(*y, c.y, 0.01) << c.x;
  }
  // Past either end there is no height at all, not a clamped one, so callers have to test the
  // result before reading it.
  EXPECT_FALSE(byg::PoolCurve::instance().yAt(-1200));
  EXPECT_FALSE(byg::PoolCurve::instance().yAt(1610));
}

TEST_F(PoolTest, TheHallArtHoldsWhatTheCodeLooksFor) {
  // Paths go down by child name from the hall symbol. Renaming one of these children in the art
  // makes a lookup in the code fail, and the fixture then refuses things as in BrokenArtTest.
  EXPECT_TRUE(AssetContract("ui.stores::BiaoYanGuan")
                  .child("containerView/pool/haiBao/body").child("containerView/pool/haiBao/eat")
                  .child("containerView/pool/haiBao/water").child("containerView/pool/haiTun/body")
                  .child("containerView/fishTong/container").child("containerView/beautyC/p")
                  .child("containerView/popCornShop/popcorn2").child("containerView/popCornShop/machine")
                  .child("containerView/chair5").child("containerView/zuanQuan").child("areaViews")
                  .check());
  EXPECT_TRUE(AssetContract("ui.biaoyanguan::HaiBao").frames(4).check());
  EXPECT_TRUE(AssetContract("ui.biaoyanguan::BeautyC").child("p").check());
  EXPECT_TRUE(AssetContract("ui.biaoyanguan::BianZi").child("holder").check());
  EXPECT_TRUE(AssetContract("ui.biaoyanguan::ShaoZi").child("holder").check());
  EXPECT_TRUE(AssetContract("ui.biaoyanguan::Ball1").child("water").check());
  EXPECT_TRUE(AssetContract("ui.biaoyanguan::BallType").totalFrames(2).check());
}

TEST_F(PoolTest, BallsAndHoopsFloatOnTheWaterEdgeAtTheStart) {
  for (const char* n : {"ball1", "ball2", "huLaQuan1", "huLaQuan2"}) {
    auto* toy = pool->getChildByName(n);
    ASSERT_TRUE(toy) << n;
    // Each toy is measured against the edge at its own x, because the water line is curved and has
    // no single height.
    EXPECT_NEAR(toy->y(), edge(toy->x()) + byg::PoolContainer::TOY_DEPTH, 0.1) << n;
  }
  EXPECT_NEAR(seal->y(), edge(seal->x()) + 100, 0.1);
  EXPECT_NEAR(dolphin->y(), edge(dolphin->x()) + 100, 0.1);
  EXPECT_FALSE(seal->getChildByName("water")->visible());
  EXPECT_TRUE(pool->child<byg::Ball>("ball1")->getChildByName("water")->visible());
}

TEST_F(PoolTest, TheFloorKeepsWhatThePoolRefusesOnTheDeck) {
  auto fish = make("ui.biaoyanguan::Fish");
  releaseAt(fish, *pool, {300, 100});
  EXPECT_EQ(fish->parent(), &inside());
  waitMs(1500);
  // The rectangle is taken in the pool's space so that its bottom can be compared with the edge.
  // At or above the water passes, with one unit of slack.
  auto r = fish->getValidRect(pool);
  EXPECT_LE(r.y + r.height, edge(300) + 1);
}

TEST_F(PoolTest, ABallIsTakenOnlyBelowTheEdgeWithinItsRange) {
  const struct {
    double x, dy;
    bool taken;
  } cases[] = {{0, 20, true}, {0, 0, false}, {0, -50, false}, {-1130, 30, false}, {1475, 30, false},
               {-1120, 30, true}, {1465, 30, true}};
  for (auto& c : cases) {
    auto ball = make<byg::Ball>("ui.biaoyanguan::Ball1");
    double x = c.x;
    // edge() needs an x on the curve, hence the clamp. The present cases all lie inside it and
    // keep their x.
    releaseAt(ball, *pool, {x, edge(std::clamp(x, -1180.0, 1600.0)) + c.dy});
    EXPECT_EQ(ball->parent() == pool, c.taken) << c.x << " " << c.dy;
  }
}

TEST_F(PoolTest, AHoopFarAboveTheWaterSettlesUnderItsClampedXAndADeepOneKeepsItsDepth) {
  auto hoop = make("ui.biaoyanguan::HuLaQuan2");
  // Unlike a ball at 1475, a hoop let go at 1500 is taken, then drawn back to x 1470. With the
  // edge there at 77.25 it rests at 147.25.
  releaseAt(hoop, *pool, {1500, -900});
  ASSERT_EQ(hoop->parent(), pool);
  waitMs(3000);
  EXPECT_NEAR(hoop->x(), 1470, 1e-6);
  EXPECT_NEAR(hoop->y(), edge(1470) + 70, 1e-6);
  auto deep = make<byg::Ball>("ui.biaoyanguan::Ball2");
  // Hidden by hand first, so that finding it visible at the end proves the pool switched it on.
  deep->getChildByName("water")->setVisible(false);
  releaseAt(deep, *pool, {-1300, 300});  // refused: outside the toys' range
  EXPECT_NE(deep->parent(), pool);
  releaseAt(deep, *pool, {-1000, 300});
  ASSERT_EQ(deep->parent(), pool);
  waitMs(2000);
  EXPECT_NEAR(deep->y(), 300, 1e-6);
  EXPECT_TRUE(deep->getChildByName("water")->visible());  // told it is in the water
}

TEST_F(PoolTest, TheSealIsTakenOnlyBelowTheEdgeOfItsPartOfThePool) {
  // Both drops are 50 below the edge, so only x decides: 900 is outside the seal's part, 701 is
  // inside. The seal then sinks from 50 to its resting depth of 100, about y -56.
  releaseAt(seal, *pool, {900, edge(900) + 50});
  EXPECT_NE(seal->parent(), pool);
  releaseAt(seal, *pool, {701, edge(701) + 50});
  ASSERT_EQ(seal->parent(), pool);
  waitMs(2000);
  EXPECT_NEAR(seal->y(), edge(701) + 100, 1e-6);
  EXPECT_TRUE(seal->getChildByName("water")->visible());
}

TEST_F(PoolTest, ADolphinLetGoHighAboveThePoolsPointJumpsAndLowerItSwims) {
  // The edge at x -33 is -345.43, so this drop is about 55 above the water and ends in a swim at
  // about -245. The next one, at -575, is about 230 above and starts the jump.
  releaseAt(dolphin, *pool, {-33, -400});
  waitMs(2500);
  EXPECT_EQ(dolphin->currentFrame(), 1);
  EXPECT_NEAR(dolphin->x(), -33, 1e-6);
  EXPECT_NEAR(dolphin->y(), edge(-33) + 100, 1e-6);
  releaseAt(dolphin, *pool, {-33, -575});
  EXPECT_EQ(dolphin->parent(), pool);
  EXPECT_EQ(dolphin->currentFrame(), byg::HaiTun::JUMP);
  // The jump begins from a fixed place, not from the drop point, so the position is checked right
  // after the release, before the animation can move on.
  EXPECT_DOUBLE_EQ(dolphin->x(), -278);
  EXPECT_DOUBLE_EQ(dolphin->y(), -207);
}

TEST_F(PoolTest, TheHoopStandSendsADolphinAtItsFootIntoTheJump) {
  auto* stand = fixture<byg::ZuanQuan>("zuanQuan");
  ASSERT_TRUE(stand);
  // The stand is asked before the pool, which takes any dolphin, also once the floor has
  // sorted its fixtures.
  EXPECT_GT(inside().getChildIndex(stand), inside().getChildIndex(pool));
  releaseAt(make("ui.biaoyanguan::Fish"), inside(), {3300, 500});
  EXPECT_GT(inside().getChildIndex(stand), inside().getChildIndex(pool));
  // Comparing the sort keys as well shows that the order comes from the sorting rule and will
  // survive the next sort.
  auto poolKey = engine::vo::SortChildren::key(inside(), *pool);
  auto standKey = engine::vo::SortChildren::key(inside(), *stand);
  EXPECT_LT(poolKey, standKey);
  // This is (47, 83) in the stand's space, 140 right of and 140 above the point (-93, 223).
  releaseAt(dolphin, *stand, {-93 + 140, 223 - 140});
  EXPECT_EQ(dolphin->parent(), pool);
  EXPECT_EQ(dolphin->currentFrame(), byg::HaiTun::JUMP);
  EXPECT_DOUBLE_EQ(dolphin->x(), -278);
  EXPECT_DOUBLE_EQ(dolphin->scaleX(), 1);
  auto key = stand->depthRect(&inside());
  ASSERT_TRUE(key);
  EXPECT_DOUBLE_EQ(key->y + key->height, stand->y() + 341);
}

TEST_F(PoolTest, FishDroppedInTheBucketSettleBetweenItsSides) {
  auto* bucket = fixture<byg::FishTong>("fishTong");
  ASSERT_TRUE(bucket);
  auto* box = dynamic_cast<platform::DisplayObjectContainer*>(bucket->getChildByName("container"));
  // Counted beforehand because the bucket's art may already hold something; only the two new fish
  // matter.
  int before = box->numChildren();
  auto a = make("ui.biaoyanguan::Fish"), b = make("ui.biaoyanguan::Fish");
  releaseAt(a, *bucket, {-60, 30});
  releaseAt(b, *bucket, {50, 30});
  waitMs(2000);
  EXPECT_EQ(box->numChildren(), before + 2);
  for (auto& f : {a, b}) {
    ASSERT_EQ(f->parent(), box);
    auto r = f->getValidRect(box);
    // The limits are in the container's space, while the drops were given in the bucket's. The
    // whole rectangle must fit between 17 and 136, not just the fish's origin.
    EXPECT_GE(r.x, 17 - 1e-6);
    EXPECT_LE(r.x + r.width, 136 + 1e-6);
    EXPECT_LE(r.y + r.height, 246 + 1e-6);
  }
}

TEST_F(PoolTest, TheTrainerStandsOnThePlatformWithWhipAndWhistleAtTheFirstEntry) {
  auto* platformFx = fixture<byg::FuTai>("fuTai");
  ASSERT_TRUE(platformFx);
  auto trainer = person(12);
  EXPECT_EQ(trainer->parent(), platformFx);
  // Index 0 is drawn first, so the platform's own art covers the trainer's lower part where they
  // overlap.
  EXPECT_EQ(platformFx->getChildIndex(trainer.get()), 0);
  EXPECT_DOUBLE_EQ(trainer->x(), -45);
  EXPECT_DOUBLE_EQ(trainer->y(), 99);
  EXPECT_FALSE(inTray(12));
  bool whip = false, whistle = false;
  // The props may hang at any depth inside the character, so the walk recurses. Each origin is
  // converted to the trainer's space: the whip must be on the negative x side and the whistle on
  // the positive. A prop that is not found leaves its flag false and fails the test too.
  std::function<void(const platform::DisplayObjectContainer&)> walk = [&](const platform::DisplayObjectContainer& c) {
    for (auto& k : c.children()) {
      if (dynamic_cast<byg::BianZi*>(k.get())) whip = trainer->globalToLocal(k->localToGlobal({0, 0})).x < 0;
      if (dynamic_cast<byg::ShaoZi*>(k.get())) whistle = trainer->globalToLocal(k->localToGlobal({0, 0})).x > 0;
      if (auto* cc = dynamic_cast<platform::DisplayObjectContainer*>(k.get())) walk(*cc);
    }
  };
  walk(*trainer);
  EXPECT_TRUE(whip);
  EXPECT_TRUE(whistle);
  // Leaving and coming back keeps the trainer where the hall had it.
  leave();
  enter("biaoyanguan");
  EXPECT_EQ(trainer->parent(), platformFx);
}

TEST_F(PoolTest, AWhipDroppedOnThePlatformStaysWhereItWasLetGo) {
  auto* platformFx = fixture<byg::FuTai>("fuTai");
  auto whip = make("ui.biaoyanguan::BianZi");
  releaseAt(whip, *platformFx, {120, 150});
  ASSERT_EQ(whip->parent(), platformFx);
  // Taken right after the release, so the last check shows that x did not change at all during the
  // following second.
  Point at{whip->x(), whip->y()};
  waitMs(1000);
  EXPECT_NEAR(whip->x(), 120, 1e-6);
  EXPECT_NEAR(whip->y(), 150, 1e-6);
  EXPECT_EQ(at.x, whip->x());
}
