// The jigsaw game: boards start empty with their complete pictures hidden, a piece fits only
// its own slot within 50 units, a piece let go elsewhere stays where it lies, two fingers drag
// two pieces, and the nineteenth piece awards the puzzle medal once.
#include "app/rewards/RewardsCollection.h"
#include "platform/core/EventLog.h"
#include "support/AssetContract.h"
#include "world/kejiguan/KejiguanTest.h"

using app::rewards::RewardsCollection;
using platform::Point;
using world::kejiguan::PuzzleGame;

// Drives the jigsaw through scripted finger presses and checks the result through the game's own
// counters, its drag list and the logged sounds. The helpers share one path: a slot's point is
// worked out in the game's space, a piece is grabbed where it can really be hit, and the finger is
// sent to wherever brings the piece's origin to the target. State builds up within a test, since a
// placed piece is hidden and its slot shown.
class PuzzleTest : public KejiguanTest {
 protected:
  platform::DisplayObject& piece(int i, int j) { return *puzzle->piece(i, j); }
  // The slot's point in the game's space.
  Point slotPoint(int i, int j) {
    // The slot's position is relative to its board and the board's to the game, so a board at x
    // 300 with a slot at 40 gives 340. The plain sum holds only while boards are neither scaled
    // nor turned.
    auto* b = puzzle->board(i);
    auto* s = puzzle->slot(i, j);
    return {b->x() + s->x(), b->y() + s->y()};
  }
  // Drags a piece by finger `id` so that its origin ends `dx` right of a slot's point.
  void dragTo(int id, int i, int j, Point target, bool release = true) {
    auto& p = piece(i, j);
    auto grab = grabPoint(p);
    auto local = puzzle->globalToLocal(grab);
    // The press rarely lands on the piece's origin, so the gap is measured before the press and
    // added to the target. An origin at (10, 10) grabbed at (35, 20) gives (25, 10), and a target
    // of (200, 100) then sends the finger to (225, 110).
    Point offset{local.x - p.x(), local.y - p.y()};
    down(id, grab);
    auto finger = puzzle->localToGlobal({target.x + offset.x, target.y + offset.y});
    move(id, finger);
    if (release) up(id, finger);
  }
  void placeAll() {
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= PuzzleGame::slotsOf(i); ++j) dragTo(1, i, j, slotPoint(i, j));
  }
  bool anyCompleteShown() {
    for (int i = 1; i <= 3; ++i)
      if (puzzle->board(i)->getChildByName("complete")->visible()) return true;
    return false;
  }
};

TEST_F(PuzzleTest, ArtHoldsThreeBoardsTheirSlotsAndNineteenPieces) {
  AssetContract a(PuzzleGame::CLASS_NAME);
  for (int i = 1; i <= 3; ++i) {
    a.child("puzzle" + std::to_string(i) + "/complete");
    for (int j = 1; j <= PuzzleGame::slotsOf(i); ++j)
      a.child("puzzle" + std::to_string(i) + "/o" + std::to_string(j))
          .child("o" + std::to_string(i) + "_" + std::to_string(j));
  }
  EXPECT_TRUE(a.check());
}

TEST_F(PuzzleTest, APieceFitsOnlyWithinFiftyUnitsOfItsOwnSlot) {
  for (int i = 1; i <= 3; ++i) {
    EXPECT_FALSE(puzzle->board(i)->getChildByName("complete")->visible());
    for (int j = 1; j <= PuzzleGame::slotsOf(i); ++j) {
      EXPECT_FALSE(puzzle->slot(i, j)->visible());
      EXPECT_TRUE(piece(i, j).visible());
    }
  }
  struct Case {
    const char* what;
    int i, j;
    Point target;
    bool fits;
  } cases[] = {
      {"on another board's slot", 2, 1, slotPoint(3, 1), false},
      {"on a neighbouring slot", 1, 1, slotPoint(1, 2), false},
      {"51 units off", 3, 5, {slotPoint(3, 5).x + 51, slotPoint(3, 5).y}, false},
      {"49 units off", 3, 5, {slotPoint(3, 5).x, slotPoint(3, 5).y + 49}, true},
      {"on its slot", 2, 4, slotPoint(2, 4), true},
  };
  int placed = 0;
  // The cases run in order on the same boards: the piece left 51 units off in the third is picked
  // up from there in the fourth, so the expected count goes 0, 0, 0, 1, 2.
  for (auto& c : cases) {
    dragTo(2, c.i, c.j, c.target);
    auto& p = piece(c.i, c.j);
    EXPECT_EQ(puzzle->slot(c.i, c.j)->visible(), c.fits) << c.what;
    EXPECT_EQ(p.visible(), !c.fits) << c.what;
    if (c.fits) ++placed;
    else {
      // Stays loose where it was let go.
      EXPECT_NEAR(p.x(), c.target.x, 1e-6) << c.what;
      EXPECT_NEAR(p.y(), c.target.y, 1e-6) << c.what;
    }
    EXPECT_EQ(puzzle->placedCount(), placed) << c.what;
    EXPECT_EQ(soundCount(PuzzleGame::FX_RIGHT), placed) << c.what;
    EXPECT_TRUE(puzzle->drags().empty()) << c.what;
    EXPECT_FALSE(puzzle->stageHooked()) << c.what;
  }
  // Read before the tap below, which may reach the holder.
  EXPECT_EQ(pressesPast, 0);
  // A placed piece takes no more presses.
  script("tap " + pt(puzzle->localToGlobal(slotPoint(2, 4))) + " 3");
  EXPECT_TRUE(puzzle->drags().empty());
}

TEST_F(PuzzleTest, APressedPieceComesOnTopAndTwoFingersDragTwoPieces) {
  auto& a = piece(3, 9);
  auto& b = piece(1, 3);
  auto pa = grabPoint(a), pb = grabPoint(b);
  down(4, pa);
  // The last child is drawn on top and hit first, so the pressed piece must hold the highest
  // index.
  EXPECT_EQ(puzzle->getChildIndex(&a), puzzle->numChildren() - 1);
  down(5, pb);
  EXPECT_EQ(puzzle->getChildIndex(&b), puzzle->numChildren() - 1);
  ASSERT_EQ(puzzle->drags().size(), 2u);
  down(6, grabPoint(b));  // a second finger on a dragged piece
  EXPECT_EQ(puzzle->drags().size(), 2u);
  double ax = a.x(), bx = b.x();
  move(4, {pa.x + 20, pa.y + 30});
  move(5, {pb.x - 25, pb.y + 30});
  // Finger 6 owns no drag, so its 200 units must not show: the piece ends 25 left, as finger 5
  // moved it.
  move(6, {pb.x + 200, pb.y});
  EXPECT_NEAR(a.x(), ax + 20, 1e-6);
  EXPECT_NEAR(b.x(), bx - 25, 1e-6);
  up(4, {pa.x + 20, pa.y + 30});
  EXPECT_EQ(puzzle->drags().size(), 1u);
  EXPECT_NEAR(a.x(), ax + 20, 1e-6);
  up(6, {pb.x + 200, pb.y});
  up(5, {pb.x - 25, pb.y + 30});
  EXPECT_TRUE(puzzle->drags().empty());
  EXPECT_FALSE(puzzle->stageHooked());
}

TEST_F(PuzzleTest, TheNineteenthPieceAwardsTheMedalOnceAndTheCompletePicturesStayHidden) {
  auto rc = RewardsCollection::getInstance();
  // With the medal already owned, the check after the first piece would fail.
  ASSERT_FALSE(rc->hasGot(RewardsCollection::MEDAL_PUZZLE));
  int pieces = 0;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= PuzzleGame::slotsOf(i); ++j) {
      dragTo(1, i, j, slotPoint(i, j));
      ++pieces;
      // Comparing for equality catches a medal given too early as well as one missing at the end.
      EXPECT_EQ(rc->hasGot(RewardsCollection::MEDAL_PUZZLE), pieces == PuzzleGame::TOTAL) << pieces;
      EXPECT_FALSE(anyCompleteShown()) << pieces;
    }
  EXPECT_EQ(puzzle->placedCount(), PuzzleGame::TOTAL);
  EXPECT_EQ(soundCount("FX_REWARD"), 1);
  EXPECT_EQ(soundCount(PuzzleGame::FX_RIGHT), PuzzleGame::TOTAL);
  frames(100);
  EXPECT_FALSE(anyCompleteShown());
}

TEST_F(PuzzleTest, WithTheMedalOwnedSolvingShowsNothing) {
  auto rc = RewardsCollection::getInstance();
  rc->show(RewardsCollection::MEDAL_PUZZLE);
  waitMs(6000);
  // Cleared once the award has had time to play out, so the zero below counts only sounds made
  // while solving.
  platform::EventLog::instance().clear();
  placeAll();
  EXPECT_EQ(puzzle->placedCount(), PuzzleGame::TOTAL);
  EXPECT_EQ(soundCount("FX_REWARD"), 0);
}

TEST_F(PuzzleTest, TheMouseDragsPiecesOnADesktop) {
  app::MouseTouch::reset();
  app::MouseTouch::init("Windows 10", false);
  stage_->touchSupported = false;
  // Made anew so that its presses are heard under the mouse names.
  holder->removeChild(puzzle.get());
  // The helpers reach pieces and slots through this member, so replacing it points them at the new
  // game.
  puzzle = std::dynamic_pointer_cast<PuzzleGame>(platform::ClassRegistry::instance().create(PuzzleGame::CLASS_NAME));
  puzzle->setX(1160), puzzle->setY(150);
  holder->addChild(puzzle);
  dragTo(platform::MOUSE_POINTER_ID, 1, 4, slotPoint(1, 4));
  EXPECT_EQ(puzzle->placedCount(), 1);
  EXPECT_TRUE(puzzle->slot(1, 4)->visible());
}
