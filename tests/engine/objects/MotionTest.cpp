// Glides, falls, bounces and breaks on the object's own per-frame step, at 24 frames a second.
#include <cmath>

#include "app/Constant.h"
#include "engine/EngineTest.h"
#include "engine/base/InteractiveObj.h"
#include "platform/core/EventLog.h"

using engine::base::InteractiveObj;

namespace {
struct Breakable : InteractiveObj {
  int breaks = 0;
  bool canBreakup() override { return true; }
  void breakup() override {
    InteractiveObj::breakup();
    ++breaks;
  }
};

std::shared_ptr<InteractiveObj> block(double w = 40, double h = 40) {
  auto o = platform::make<InteractiveObj>();
  o->graphics.beginFill(0x888888);
  o->graphics.drawRect(-w / 2, -h, w, h);
  return o;
}
}  // namespace

class Motion : public EngineTest {
 protected:
  // Runs frames until the queue is empty; returns the virtual ms that took.
  double settle(InteractiveObj& o, double limitMs = 10000) {
    double start = now();
    while (o.isMoving() && now() - start < limitMs) frames(1);
    return now() - start;
  }
};

TEST_F(Motion, FallsAndBouncesAsTheFiguresSay) {
  struct Case {
    int gravity;
    double startY, target;
    double firstBounceMs;  // from the figures, continuous time
    double speedAtBounce;  // magnitude just before it halves
  } cases[] = {
      {1, 0, 100, 316, 0.632},     // from rest, 100 units down
      {-1, 0, -600, 775, 1.55},    // a balloon sent 600 units up
      {1, 0, 1000, 1000, 2},       // 1000 units: 1 s, below the cap
  };
  const double frame = 1000.0 / 24;
  for (auto& c : cases) {
    auto o = block();
    o->gravity = c.gravity;
    o->setY(c.startY);
    world_->addChild(o);
    o->lastStamp = platform::Clock::instance().timer();
    o->moveTo(o->x(), c.target);
    double start = now(), bounceAt = -1, speed = 0;
    while (o->isMoving() && now() - start < 20000) {
      double before = o->yspeed;
      frames(1);
      if (bounceAt < 0 && (o->yspeed > 0) != (before > 0) && before != 0) {
        bounceAt = now() - start;
        speed = std::abs(before) + app::Constant::GSPEED * frame;
      }
    }
    SCOPED_TRACE("gravity " + std::to_string(c.gravity) + " to " + std::to_string(c.target));
    ASSERT_GT(bounceAt, 0);
    // Within a few frames of the figure, and never before the continuous time less a frame.
    EXPECT_NEAR(bounceAt, c.firstBounceMs, 3 * frame);
    EXPECT_NEAR(speed, std::min(c.speedAtBounce, app::Constant::MAX_YSPEED), 0.15);
    EXPECT_FALSE(o->isMoving());
    EXPECT_DOUBLE_EQ(o->y(), c.target);
    EXPECT_LT(std::abs(o->yspeed), 0.05);
    o->parent()->removeChild(o.get());
  }
}

TEST_F(Motion, SpeedIsCappedInTheDirectionOfGravity) {
  auto o = block();
  world_->addChild(o);
  o->moveTo(0, 5000);
  double top = 0;
  for (int i = 0; i < 60 && o->isMoving(); ++i) {
    frames(1);
    if (o->yspeed > 0) top = std::max(top, o->yspeed);
  }
  EXPECT_DOUBLE_EQ(top, app::Constant::MAX_YSPEED);
  auto b = block();
  b->gravity = -1;
  world_->addChild(b);
  b->moveTo(0, -5000);
  double low = 0;
  for (int i = 0; i < 60 && b->isMoving(); ++i) {
    frames(1);
    low = std::min(low, b->yspeed);
  }
  EXPECT_DOUBLE_EQ(low, -app::Constant::MAX_YSPEED);
}

TEST_F(Motion, ATargetAboveIsReachedInOneFrame) {
  auto o = block();
  o->setY(500);
  o->yspeed = 3;  // left from an earlier fall: moving up resets it
  world_->addChild(o);
  o->moveTo(0, 300);
  EXPECT_EQ(o->yspeed, 0);
  frames(1);
  EXPECT_DOUBLE_EQ(o->y(), 300);
  EXPECT_FALSE(o->isMoving());
}

TEST_F(Motion, GlidesAlongXAtOneUnitPerMillisecond) {
  for (double dx : {100.0, -100.0, 0.0}) {
    auto o = block();
    o->setX(200);
    world_->addChild(o);
    o->moveBy(dx, 0);
    frames(1);
    if (dx != 0) {
      // One frame of 41 or 42 ms moves that many units.
      EXPECT_NEAR(std::abs(o->x() - 200), 41.5, 0.6) << dx;
      EXPECT_TRUE(o->isMoving());
    }
    double ms = settle(*o);
    EXPECT_DOUBLE_EQ(o->x(), 200 + dx);
    EXPECT_LE(ms, std::abs(dx) + 1000.0 / 24);
  }
}

TEST_F(Motion, ALongFallBreaksABreakableThingAndOnlyThat) {
  struct Case {
    double distance;
    bool breakable;
    bool breaks;
  } cases[] = {{250, true, true}, {201, true, true}, {200, true, false}, {150, true, false}, {400, false, false}};
  for (auto& c : cases) {
    std::shared_ptr<InteractiveObj> o;
    std::shared_ptr<Breakable> b;
    if (c.breakable) o = b = platform::make<Breakable>();
    else o = block();
    world_->addChild(o);
    o->moveBy(0, c.distance);
    settle(*o);
    SCOPED_TRACE(c.distance);
    EXPECT_FALSE(o->isMoving());
    if (b) {
      EXPECT_EQ(b->breaks, c.breaks ? 1 : 0);
    }
    if (c.breaks) {
      EXPECT_GT(o->y(), c.distance);  // it broke where it fell, not put onto the target
      EXPECT_EQ(soundCount("FX_ITEM_BROKEN"), 1);
    } else {
      EXPECT_DOUBLE_EQ(o->y(), c.distance);
    }
    platform::EventLog::instance().clear();
  }
}

TEST_F(Motion, MovesOnWhileTheFrameClockIsPausedAndNotWithoutTime) {
  app::Ticker::getInstance()->setPaused(true);
  auto o = block();
  world_->addChild(o);
  o->moveBy(0, 100);
  frames(1);
  EXPECT_GT(o->y(), 0);
  // A step with no time passed changes nothing.
  double y = o->y();
  platform::Event e(platform::Event::ENTER_FRAME);
  o->onEnterFrame(e);
  EXPECT_EQ(o->y(), y);
  settle(*o);
  EXPECT_DOUBLE_EQ(o->y(), 100);
}

TEST_F(Motion, QueuedMotionsStayAndStopMoveDropsThem) {
  auto o = block();
  world_->addChild(o);
  o->moveTo(100, 100);
  o->moveTo(300, 100);
  ASSERT_EQ(o->propsVo.size(), 4u);
  EXPECT_EQ(o->propsVo[0].name, "x");
  EXPECT_EQ(o->propsVo[1].name, "y");
  EXPECT_DOUBLE_EQ(o->propsVo[1].distance, 100);
  settle(*o);
  // The first glide ends at 100, the second goes on to 300.
  EXPECT_DOUBLE_EQ(o->x(), 300);
  EXPECT_DOUBLE_EQ(o->y(), 100);
  o->moveTo(0, 400);
  frames(1);
  o->stopMove();
  EXPECT_FALSE(o->isMoving());
  double x = o->x(), y = o->y();
  frames(3);
  EXPECT_EQ(o->x(), x);
  EXPECT_EQ(o->y(), y);
}
