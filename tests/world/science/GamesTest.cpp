// The skeleton and the jigsaw game where the hall holds them: played with fingers in the hall,
// without the hall ever panning, and the bones' resting places far enough from their homes.
#include "world/kejiguan/PressablePoint.h"
#include "world/science/ScienceTest.h"

using platform::Point;
using world::kejiguan::KongLongGu;
using world::kejiguan::PuzzleGame;

class GamesTest : public ScienceTest {
 protected:
  Point grab(const platform::DisplayObject& o) {
    auto p = pressablePoint(*stage_, o);
    EXPECT_TRUE(p) << o.name << " cannot be pressed in the hall";
    return p.value_or(Point{});
  }
  // The stage point over a point of the game's space.
  Point stageIn(const platform::DisplayObject& game, Point p) const { return game.localToGlobal(p); }
};

TEST_F(GamesTest, TheSkeletonFallsAtTheFirstTouchAndIsRebuiltBoneByBoneWhileTheHallStaysPut) {
  auto& sk = skeleton();
  scrollTo(sk.x());
  double hallX = store()->x();
  Point p = grab(*sk.bone(2));
  down(1, p);
  move(1, {p.x + 300, p.y});
  up(1, {p.x + 300, p.y});
  EXPECT_FALSE(sk.isComplete());
  EXPECT_EQ(store()->x(), hallX);
  waitMs(4000);
  for (int n = 1; n <= KongLongGu::BONES; ++n) {
    SCOPED_TRACE(n);
    auto& b = *sk.bone(n);
    EXPECT_FALSE(sk.isFalling(&b));
    // Lifted into the finger and nudged, a fallen bone is still far from home: it does not
    // snap back before the child brings it there.
    Point g = grab(b);
    down(2, g);
    ASSERT_EQ(sk.drags().size(), 1u);
    move(2, {g.x + 4, g.y - 4});
    move(2, {g.x + 900, g.y - 6});  // a long swipe sideways does not pan the hall either
    EXPECT_EQ(sk.drags().size(), 1u);
    EXPECT_EQ(store()->x(), hallX);
    // Brought home, it snaps there.
    Point home = sk.home(b.name);
    auto d = sk.drags().front();
    Point finger = stageIn(sk, {home.x + d.offset.x + 20, home.y + d.offset.y});
    move(2, finger);
    EXPECT_TRUE(sk.drags().empty());
    EXPECT_EQ(b.x(), home.x);
    EXPECT_EQ(b.y(), home.y);
    up(2, finger);
  }
  EXPECT_EQ(soundCount(KongLongGu::FX_RIGHT), KongLongGu::BONES);
  EXPECT_EQ(store()->x(), hallX);
}

TEST_F(GamesTest, AJigsawPieceDraggedInTheHallFillsItsSlotAndTheHallStaysPut) {
  auto& pz = puzzle();
  scrollTo(pz.x() + 480);
  double hallX = store()->x();
  auto* piece = pz.piece(1, 1);
  ASSERT_TRUE(piece);
  Point g = grab(*piece);
  down(1, g);
  ASSERT_EQ(pz.drags().size(), 1u);
  move(1, {g.x - 600, g.y});  // wanders off first: no pan
  EXPECT_EQ(store()->x(), hallX);
  auto d = pz.drags().front();
  auto* b = pz.board(1);
  auto* s = pz.slot(1, 1);
  Point slot{b->x() + s->x(), b->y() + s->y()};
  move(1, stageIn(pz, {slot.x + d.offset.x + 10, slot.y + d.offset.y}));
  EXPECT_EQ(pz.placedCount(), 1);
  EXPECT_TRUE(s->visible());
  EXPECT_FALSE(piece->visible());
  up(1, stageIn(pz, slot));
  EXPECT_EQ(store()->x(), hallX);
  EXPECT_EQ(soundCount(PuzzleGame::FX_RIGHT), 1);
}
