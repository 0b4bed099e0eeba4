// The sea: where floating things settle, the pier, and what it takes and refuses when things
// are let go over it; the sail board that becomes a surfboard; riders on boards and rings.
#include "world/sea/SeaTest.h"

#include <algorithm>
#include <cmath>

#include "app/DayNightListener.h"
#include "app/rewards/RewardsCollection.h"

using app::rewards::RewardsCollection;
using engine::base::InteractiveObj;
using platform::Point;
using platform::Rectangle;
using world::outdoor::FanChuanBan;
using world::outdoor::HuaBan;
using world::outdoor::Sea;
using world::outdoor::YouYongQuan;

namespace {
// Checks where the sea puts things that are let go over it, and which of them it refuses. The
// tests call startBeach() first, since it builds the world and sets sea_. Two of them only ask the
// sea for a move, without releasing anything. Others let objects go at points of a target's own
// space, then read the parent, which tells who took the object, and the place where it came to
// rest.
Point centre(const Rectangle& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
}  // namespace

// floatOffset answers a move to add to the rectangle, not a new position. The first row has its
// bottom at -400 + 50 = -350 and is moved by 50, so the bottom ends at -300.
TEST_F(SeaTest, FloatingThingsSettleInsideTheWaterAndBehindTheSandbar) {
  startBeach();
  struct Case {
    const char* what;
    Rectangle r;
    Point move;
  };
  // The shore's x depends on y, and is asked at 340 because the beach row's bottom is 300 + 40.
  // That row's centre is at -1500 + 50 = -1450, so shoreAt340 + 1450 brings the centre onto the
  // shore.
  double shoreAt340 = sea_->shoreX(340);
  for (Case c : {
           Case{"above the far edge: lowered to it", {0, -400, 100, 50}, {0, 50}},
           // Below the near edge it is raised to 524, and then over the sandbar its bottom is
           // lifted to the sandbar's top (66): the shore rule, never pushed further down.
           Case{"below the near edge, over the sandbar", {500, 500, 100, 60}, {0, 66 - 560}},
           Case{"over the sandbar", {600, 100, 100, 50}, {0, 66 - 150}},
           Case{"behind the sandbar", {600, -100, 100, 50}, {0, 0}},
           Case{"right of the sandbar", {1186, 300, 100, 50}, {0, 0}},
           Case{"on the beach: onto the shore line", {-1500, 300, 100, 40}, {shoreAt340 + 1450, 0}},
           Case{"far left beyond the headland", {-1900, -250, 100, 40}, {-1517 + 1900, 0}},
       }) {
    SCOPED_TRACE(c.what);
    Point m = sea_->floatOffset(c.r);
    EXPECT_NEAR(m.x, c.move.x, 1e-6);
    EXPECT_NEAR(m.y, c.move.y, 1e-6);
  }
}

TEST_F(SeaTest, CharactersOnThePierStandOnItsBoards) {
  startBeach();
  struct Case {
    Point at, move;
  };
  double y3000 = sea_->pierY(3000);
  // x is held between the pier's ends: (3300, -400) ends at (3200, -294) and (2850, -300) at
  // (2885, -138). At x 3000 a point at y -100 stays, while one at -300 is moved onto pierY(3000).
  for (Case c : {Case{{3300, -400}, {-100, -294 + 400}}, Case{{2850, -300}, {35, -138 + 300}},
                 Case{{3000, -100}, {0, 0}}, Case{{3000, -300}, {0, y3000 + 300}}}) {
    Point m = sea_->pierOffset(c.at);
    EXPECT_NEAR(m.x, c.move.x, 1e-6) << c.at.x << "," << c.at.y;
    EXPECT_NEAR(m.y, c.move.y, 1e-6) << c.at.x << "," << c.at.y;
  }
  // x 3300 lies past the right end at 3200, where there is no board height to give. NaN is unequal
  // even to itself, so isnan has to check for it.
  EXPECT_TRUE(std::isnan(sea_->pierY(3300)));
}

TEST_F(SeaTest, ASailBoardBecomesASurfboardOnTheWaterSideOnlyAndTheFirstBringsTheMedal) {
  startBeach();
  auto medals = RewardsCollection::getInstance();
  EXPECT_FALSE(medals->hasGot(RewardsCollection::MEDAL_SEA_EXPLORER));
  // Beach side: the floor keeps it.
  auto sail = make<FanChuanBan>("ui.shiwai::FanChuanBan2");
  // The beach release has to come first: a medal won on the water would still be held, and the
  // check below would tell nothing about the beach.
  releaseAt(sail, *sea_, {-1400, 300});
  EXPECT_EQ(sail->parent(), &ground());
  EXPECT_FALSE(medals->hasGot(RewardsCollection::MEDAL_SEA_EXPLORER));
  // Water side: gone for good, a surfboard of its art floats there instead.
  for (int ban : {2, 3}) {
    SCOPED_TRACE(ban);
    auto board = make<FanChuanBan>("ui.shiwai::FanChuanBan" + std::to_string(ban));
    // This is a copy of the list, so a child found in the sea after the release but not in here
    // must be new.
    auto before = sea_->children();
    releaseAt(board, *sea_, {600, -200});
    EXPECT_EQ(board->parent(), nullptr);
    HuaBan* surf = nullptr;
    for (auto& k : sea_->children())
      if (std::find(before.begin(), before.end(), k) == before.end()) surf = dynamic_cast<HuaBan*>(k.get());
    ASSERT_TRUE(surf);
    EXPECT_EQ(surf->banType(), ban);
    EXPECT_TRUE(surf->getChildByName("water")->visible());
    EXPECT_TRUE(medals->hasGot(RewardsCollection::MEDAL_SEA_EXPLORER));
    Point c = centre(surf->getValidRect(sea_));
    EXPECT_GT(c.x, sea_->shoreX(c.y));
  }
}

TEST_F(SeaTest, AnEmptySurfboardOnTheBeachIsRefusedButOneWithARiderIsPushedIntoTheWater) {
  startBeach();
  auto empty = make<HuaBan>("ui.shiwai::HuaBan");
  empty->setBanType(3);
  releaseAt(empty, *sea_, {-1400, 300});
  EXPECT_EQ(empty->parent(), nullptr);
  // The floor turned it back into a sail board of its art, without sand.
  auto* sail = dynamic_cast<FanChuanBan*>(ground().getChildAt(ground().numChildren() - 1));
  ASSERT_TRUE(sail);
  EXPECT_EQ(sail->huaBanType, 3);

  // self() gives a shared pointer, which keeps the board alive while it is out of the sea below.
  auto ridden = std::dynamic_pointer_cast<HuaBan>(sea_->getChildByName("surfBoard")->self());
  ASSERT_TRUE(ridden);
  auto rider = person(2);
  ASSERT_TRUE(rider);
  releaseAt(rider, *ridden, {-9, 120});
  ASSERT_EQ(rider->parent(), ridden->riders());
  EXPECT_EQ(rider->y(), HuaBan::RIDER_Y);
  ridden->parent()->removeChild(ridden.get());
  releaseAt(ridden, *sea_, {-1400, 300});
  EXPECT_EQ(ridden->parent(), sea_);
  frames(60);
  Point c = centre(ridden->getValidRect(sea_));
  EXPECT_NEAR(c.x, sea_->shoreX(ridden->getValidRect(sea_).bottom()), 1);
  EXPECT_EQ(rider->parent(), ridden->riders());
}

TEST_F(SeaTest, SwimRingsLetGoAnywhereEndInTheWater) {
  startBeach();
  for (Point at : {Point{3000, 900}, Point{14000, 1000}, Point{15500, 300}}) {
    auto ring = make<YouYongQuan>(at.x < 10000 ? "ui.shiwai::YouYongQuanTianE" : "ui.shiwai::YouYongQuan");
    releaseAt(ring, *game_->floor(), at);
    // The parent changes at the release itself; the long glide that follows only changes the
    // ring's place.
    ASSERT_EQ(ring->parent(), sea_) << at.x;
    // It glides all the way (slowly, from far along the beach).
    waitMs(25000);
    EXPECT_FALSE(ring->isMoving());
    Rectangle r = ring->getValidRect(sea_);
    EXPECT_GE(centre(r).x, sea_->shoreX(r.bottom()) - 1e-6) << at.x;
    EXPECT_LE(r.bottom(), Sea::WATER_BOTTOM + 1e-6);
    EXPECT_TRUE(ring->getChildByName("water")->visible());
  }
}

TEST_F(SeaTest, TheSeaTakesCharactersOnThePierOnly) {
  startBeach();
  auto walker = person(3);
  ASSERT_TRUE(walker);
  releaseAt(walker, *sea_, {3300, -400});
  ASSERT_EQ(walker->parent(), sea_);
  Point p = settledInSea(*walker);
  EXPECT_NEAR(p.x, 3200, 1e-6);
  EXPECT_NEAR(p.y, -294, 1e-6);
  auto swimmer = person(5);
  // x 1500 lies left of the pier's left end at 2885, so the sea does not keep this one.
  releaseAt(swimmer, *sea_, {1500, 200});
  EXPECT_NE(swimmer->parent(), sea_);
}

TEST_F(SeaTest, ARingSeatsOneRiderAndASurfboardAnyNumber) {
  startBeach();
  auto* ring = dynamic_cast<YouYongQuan*>(sea_->getChildByName("seaRing"));
  auto* board = dynamic_cast<HuaBan*>(sea_->getChildByName("surfBoard"));
  ASSERT_TRUE(ring);
  ASSERT_TRUE(board);
  auto first = person(2), second = person(3);
  releaseAt(first, *ring->riders(), {0, 100});
  ASSERT_EQ(first->parent(), ring->riders());
  EXPECT_EQ(Point(first->x(), first->y()), YouYongQuan::SEAT);
  Point firstOnStage = ring->riders()->localToGlobal({first->x(), first->y()});
  releaseAt(second, *ring->riders(), {20, 60});
  ASSERT_EQ(second->parent(), ring->riders());
  EXPECT_EQ(ring->riders()->numChildren(), 1);
  // The first was pushed out by (-100, 100) and let go there.
  EXPECT_NE(first->parent(), ring->riders());
  // The rider pushed out must not be lost: some other container has to have taken it.
  EXPECT_TRUE(first->parent());
  (void)firstOnStage;

  auto third = person(5), fourth = person(7);
  // Riders keep the x they were let go at and only y is set, so 100 and 150 end at the same
  // height.
  releaseAt(third, *board->riders(), {-100, 100});
  releaseAt(fourth, *board->riders(), {120, 150});
  EXPECT_EQ(board->riders()->numChildren(), 2);
  EXPECT_EQ(third->x(), -100);
  EXPECT_EQ(fourth->x(), 120);
  EXPECT_EQ(third->y(), HuaBan::RIDER_Y);
  EXPECT_EQ(fourth->y(), HuaBan::RIDER_Y);
  // Off the board's seat zone it is no rider.
  auto fifth = person(8);
  // y is 150 as for the fourth rider, so x 250 alone puts the point outside the zone.
  releaseAt(fifth, *board->riders(), {250, 150});
  EXPECT_NE(fifth->parent(), board->riders());
}

TEST_F(SeaTest, APickedUpBoardHidesItsRippleUntilItIsBackInTheWater) {
  startBeach();
  auto* board = dynamic_cast<HuaBan*>(sea_->getChildByName("surfBoard"));
  ASSERT_TRUE(board);
  auto* water = board->getChildByName("water");
  board->doAction(InteractiveObj::action("SELECTED"));
  EXPECT_FALSE(water->visible());
  board->doAction(InteractiveObj::action("InWater"));
  EXPECT_TRUE(water->visible());
}

TEST_F(SeaTest, TheWaterFollowsDayAndNightBehindEverythingTheSeaHolds) {
  startBeach();
  auto* backdrop = sea_->getChildByName("backdrop");
  ASSERT_TRUE(backdrop);
  auto* day = dynamic_cast<platform::DisplayObjectContainer*>(backdrop)->getChildByName("day");
  ASSERT_TRUE(day);
  // The test has to start by day, as change() switches to the other time and the day layer must
  // then fade to 0.
  EXPECT_EQ(day->alpha(), 1);
  app::DayNightListener::getInstance()->change();
  waitMs(500);
  EXPECT_EQ(day->alpha(), 0);
  // A ring settling in the water sorts in front of the backdrop.
  auto ring = make<YouYongQuan>("ui.shiwai::YouYongQuan");
  releaseAt(ring, *sea_, {2000, 400});
  ASSERT_EQ(ring->parent(), sea_);
  // Child 0 is drawn first and so lies behind its later siblings; the ring's arrival must not move
  // the backdrop from there.
  EXPECT_EQ(sea_->getChildIndex(backdrop), 0);
}
