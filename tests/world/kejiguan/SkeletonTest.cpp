// The dinosaur skeleton: the first press only knocks it down, bones fall to the floor line and
// bounce to rest, a later press lifts a bone into the finger, fingers drag bones apart, a bone
// near its home snaps there, and a game leaving the stage lets its bones go.
#include "support/AssetContract.h"
#include "world/kejiguan/KejiguanTest.h"

using platform::Point;
using world::kejiguan::KongLongGu;

class SkeletonTest : public KejiguanTest {
 protected:
  platform::DisplayObject& bone(int n) { return *skeleton->bone(n); }
  double bottom(int n) {
    auto r = bone(n).getBounds(skeleton.get());
    return r.y + r.height;
  }
  // Knocks the skeleton down and lets every bone come to rest.
  void collapse() {
    auto p = grabPoint(bone(1));
    down(1, p);
    up(1, p);
    waitMs(4000);
  }
  Point stageOfSkeleton(Point local) { return skeleton->localToGlobal(local); }
};

TEST_F(SkeletonTest, ArtHoldsFiveBones) {
  EXPECT_TRUE(AssetContract(KongLongGu::CLASS_NAME).child("b1").child("b2").child("b3").child("b4").child("b5").check());
}

TEST_F(SkeletonTest, TheFirstPressOnlyKnocksItDownAndEveryBoneComesToRestOnTheFloorLine) {
  Point home3{bone(3).x(), bone(3).y()};
  auto p = grabPoint(bone(3));
  down(1, p);
  EXPECT_FALSE(skeleton->isComplete());
  EXPECT_EQ(soundCount(KongLongGu::FX_BROKEN), 1);
  EXPECT_TRUE(skeleton->drags().empty());
  EXPECT_EQ(bone(3).y(), home3.y);  // not lifted
  for (int n = 1; n <= 5; ++n) EXPECT_TRUE(skeleton->isFalling(&bone(n))) << n;
  EXPECT_EQ(pressesPast, 0);
  move(1, {p.x + 200, p.y});
  up(1, {p.x + 200, p.y});
  EXPECT_EQ(bone(3).x(), home3.x);
  waitMs(4000);
  for (int n = 1; n <= 5; ++n) {
    EXPECT_FALSE(skeleton->isFalling(&bone(n))) << n;
    EXPECT_NEAR(bottom(n), KongLongGu::FLOOR, 1e-6) << n;
  }
  EXPECT_EQ(soundCount(KongLongGu::FX_BROKEN), 1);
}

TEST_F(SkeletonTest, ABoneReleasedAwayFromHomeFallsAndBouncesBackWithAThirdOfItsSpeed) {
  collapse();
  auto& b = bone(1);
  auto p = grabPoint(b);
  double restY = b.y();
  down(2, p);
  EXPECT_NEAR(b.y(), restY - KongLongGu::LIFT, 1e-9);  // lifted 100 units into the finger
  ASSERT_EQ(skeleton->drags().size(), 1u);
  EXPECT_EQ(pressesPast, 0);
  // Far from its home, high above the floor.
  Point far{p.x - 500, p.y - 100};
  move(2, far);
  EXPECT_NEAR(b.y(), restY - 200, 1e-6);
  up(2, far);
  EXPECT_TRUE(skeleton->drags().empty());
  EXPECT_FALSE(skeleton->stageHooked());
  EXPECT_TRUE(skeleton->isFalling(&b));
  // Falls until it meets the floor line, then goes back up.
  double lowest = 1e9, prev = b.y(), peakAfter = 1e9;
  bool bounced = false;
  for (int i = 0; i < 200 && skeleton->isFalling(&b); ++i) {
    frames(1);
    if (b.y() < prev) bounced = true;
    if (!bounced) lowest = std::min(lowest, b.y());
    else peakAfter = std::min(peakAfter, b.y());
    EXPECT_LE(bottom(1), KongLongGu::FLOOR + 1e-6);
    prev = b.y();
  }
  EXPECT_TRUE(bounced);
  EXPECT_FALSE(skeleton->isFalling(&b));
  EXPECT_NEAR(b.y(), restY, 1e-6);
  // A 0.3 rebound climbs about a tenth of the 200-unit drop (frame steps of 42 ms make it coarse).
  EXPECT_GT(restY - peakAfter, 200 * 0.05);
  EXPECT_LT(restY - peakAfter, 200 * 0.2);
}

TEST_F(SkeletonTest, ABoneNearItsHomeSnapsThereAndItsDragEndsThoughTheFingerStaysDown) {
  collapse();
  auto& b = bone(2);
  Point home = skeleton->home("b2");
  auto p = grabPoint(b);
  down(3, p);
  auto offset = skeleton->drags().at(0).offset;
  // 160 units from home: still dragged; then 140: home.
  auto fingerFor = [&](Point origin) { return stageOfSkeleton({origin.x + offset.x, origin.y + offset.y}); };
  move(3, fingerFor({home.x + 160, home.y}));
  EXPECT_EQ(soundCount(KongLongGu::FX_RIGHT), 0);
  EXPECT_EQ(skeleton->drags().size(), 1u);
  move(3, fingerFor({home.x + 140, home.y}));
  EXPECT_EQ(soundCount(KongLongGu::FX_RIGHT), 1);
  EXPECT_EQ(b.x(), home.x);
  EXPECT_EQ(b.y(), home.y);
  EXPECT_TRUE(skeleton->drags().empty());
  EXPECT_FALSE(skeleton->stageHooked());  // no drag left, no stage handlers
  move(3, fingerFor({home.x + 400, home.y}));
  up(3, fingerFor({home.x + 400, home.y}));
  frames(48);
  EXPECT_EQ(b.x(), home.x);
  EXPECT_EQ(b.y(), home.y);  // stays home, does not fall
  EXPECT_FALSE(skeleton->isFalling(&b));

  // Home again, it can be picked up once more; the skeleton never falls a second time.
  down(4, grabPoint(b));
  EXPECT_EQ(skeleton->drags().size(), 1u);
  EXPECT_NEAR(b.y(), home.y - KongLongGu::LIFT, 1e-9);
  EXPECT_EQ(soundCount(KongLongGu::FX_BROKEN), 1);
}

TEST_F(SkeletonTest, TwoFingersDragTwoBonesAndASecondFingerOnADraggedBoneChangesNothing) {
  collapse();
  auto& tail = bone(3);
  auto& leg = bone(5);
  auto pTail = grabPoint(tail), pLeg = grabPoint(leg);
  down(5, pTail);
  down(6, pLeg);
  ASSERT_EQ(skeleton->drags().size(), 2u);
  double tailY = tail.y();
  down(7, grabPoint(tail));  // a second finger on the tail
  EXPECT_EQ(skeleton->drags().size(), 2u);
  EXPECT_EQ(tail.y(), tailY);
  move(7, {pTail.x + 300, pTail.y - 300});  // that finger drags nothing
  EXPECT_EQ(tail.y(), tailY);
  // Each finger moves its own bone (both far from every home).
  double legX = leg.x(), tailX = tail.x();
  move(5, {pTail.x - 250, pTail.y - 20});
  move(6, {pLeg.x + 260, pLeg.y - 20});
  EXPECT_NEAR(tail.x(), tailX - 250, 1e-6);
  EXPECT_NEAR(tail.y(), tailY - 20, 1e-6);
  EXPECT_NEAR(leg.x(), legX + 260, 1e-6);
  up(5, {pTail.x - 250, pTail.y - 20});
  EXPECT_EQ(skeleton->drags().size(), 1u);
  EXPECT_TRUE(skeleton->isFalling(&tail));
  EXPECT_FALSE(skeleton->isFalling(&leg));
  EXPECT_TRUE(skeleton->stageHooked());
  up(7, {pTail.x, pTail.y});
  up(6, {pLeg.x + 260, pLeg.y - 20});
  EXPECT_FALSE(skeleton->stageHooked());
}

TEST_F(SkeletonTest, LeavingTheStageMidDragLetsTheBoneGo) {
  collapse();
  auto& b = bone(4);
  down(8, grabPoint(b));
  ASSERT_TRUE(skeleton->stageHooked());
  holder->removeChild(skeleton.get());
  EXPECT_TRUE(skeleton->drags().empty());
  EXPECT_FALSE(skeleton->stageHooked());
  EXPECT_TRUE(skeleton->isFalling(&b));
  waitMs(3000);  // the frame clock still runs the fall off the stage
  EXPECT_NEAR(bottom(4), KongLongGu::FLOOR, 1e-6);
}
