// The hall's long bench: characters sit along it, objects lie on its seat, and what comes
// pushes the ones already there aside.
#include "world/science/ScienceTest.h"

using platform::Point;

class BenchTest : public ScienceTest {
 protected:
  Point onBench(Point p) const { return bench().localTo(&inside(), p); }
  Point inBench(const platform::DisplayObject& o) const { return o.parent()->localTo(&bench(), {o.x(), o.y()}); }
};

TEST_F(BenchTest, CharactersSitAlongItAndANewcomerPushesTheFirstAside) {
  auto a = person(1);
  dropAt(a, onBench({0, -20}));
  waitMs(1500);
  ASSERT_EQ(a->parent(), &bench().holder());
  EXPECT_NEAR(inBench(*a).y, engine::base::BaseLongChair::SIT_Y, 1e-6);
  double ax = inBench(*a).x;
  auto b = person(2);
  dropAt(b, onBench({10, -20}));
  waitMs(1500);
  ASSERT_EQ(b->parent(), &bench().holder());
  // The first one moved aside so that the two no longer overlap.
  EXPECT_NE(inBench(*a).x, ax);
  auto ra = a->getValidRect(&bench().holder()), rb = b->getValidRect(&bench().holder());
  EXPECT_FALSE(ra.intersects(rb));
}

TEST_F(BenchTest, AnObjectLiesOnTheSeatAndOnePushedPastTheEndFallsOff) {
  auto box = std::make_shared<Spy>();
  dropAt(box, onBench({150, -60}));
  waitMs(1500);
  ASSERT_EQ(box->parent(), &bench().holder());
  auto r = box->getValidRect(&bench());
  EXPECT_NEAR((r.top() + r.bottom()) / 2, engine::base::BaseLongChair::LIE_Y, 1e-6);
  // A second box dropped just left of the first pushes it past the seat's right end: off it goes.
  auto second = std::make_shared<Spy>();
  dropAt(second, onBench({r.x + r.width / 2 - 20, -60}));
  waitMs(3000);
  EXPECT_EQ(second->parent(), &bench().holder());
  EXPECT_EQ(box->parent(), store()->childContainer.get());  // fell off, onto the floor
}
