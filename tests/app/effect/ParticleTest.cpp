/*
 * Checks single particles tick by tick, with no stage or clock, and then the settings object that
 * supplies their values. A Spec holds plain starting values that a test changes where it needs to,
 * make() turns it into a particle on a fresh sprite, and the results are read from that sprite
 * after ticks of a chosen length. The config tests count entries in the shared event log, so they
 * clear it first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "app/effect/Particle.h"
#include "app/effect/ParticleConfig.h"
#include "platform/core/EventLog.h"
#include "platform/core/Log.h"

using app::effect::Particle;
using app::effect::ParticleConfig;

namespace {
// In radians; y grows downwards, so up is the negative angle.
constexpr double UP = -std::numbers::pi / 2;
constexpr double DOWN = std::numbers::pi / 2;

struct Spec {
  double angle = UP, speed = 100;
  platform::Point gravity{0, 40};
  int life = 5000;
  double startAlpha = 0.8, endAlpha = 1, startScale = 1, endScale = 1;
  int fade = 0;
  // Bounds are text, and an empty one means no bound.
  std::string minX, minY, maxX, maxY;
};

// Puts a new sprite into `view` on each call, so a second call with the same variable makes it
// show the second particle only.
std::unique_ptr<Particle> make(const Spec& s, std::shared_ptr<platform::Sprite>& view) {
  view = platform::make<platform::Sprite>();
  return std::make_unique<Particle>(view, s.angle, s.speed, s.gravity, s.life, s.startAlpha, s.endAlpha,
                                    s.startScale, s.endScale, s.fade, s.minX, s.minY, s.maxX, s.maxY);
}

// Ticks until over (or a limit); returns the time ticked.
int runOut(Particle& p, int dt, int limit = 100000) {
  // Counts whole ticks, so the result can lie up to one tick past the real end. The limit ends the
  // loop for a particle that stays alive.
  int t = 0;
  while (!p.isOver() && t < limit) {
    p.tick(dt);
    t += dt;
  }
  return t;
}
}  // namespace

TEST(ParticleTest, RisesSlowsUnderGravityAndEndsWithItsLife) {
  std::shared_ptr<platform::Sprite> v;
  auto p = make({}, v);
  EXPECT_DOUBLE_EQ(v->alpha(), 0.8);
  EXPECT_NEAR(p->speedX(), 0, 1e-9);
  EXPECT_NEAR(p->speedY(), -100, 1e-9);
  for (int i = 0; i < 25; ++i) p->tick(40);  // one second
  // Each tick moves by the speed it began with and only then adds gravity. The 25 steps sum to
  // -100 + 1.6 * 300 * 0.04 = -80.8; adding gravity first would give -79.2.
  EXPECT_NEAR(v->y(), -80.8, 1e-9);  // stepwise: a little past the exact -80
  EXPECT_NEAR(p->speedY(), -60, 1e-9);
  EXPECT_NEAR(v->alpha(), 0.8 + 0.2 / 5, 1e-9);
  EXPECT_NEAR(v->x(), 0, 1e-9);
  // Another 4000 ms bring the total to exactly the life of 5000.
  for (int i = 0; i < 100; ++i) p->tick(40);
  EXPECT_EQ(p->lived(), 5000);
  EXPECT_FALSE(p->isOver());
  EXPECT_DOUBLE_EQ(v->alpha(), 1);
  p->tick(40);  // no fade: over with the first tick after the life
  EXPECT_TRUE(p->isOver());
  const double y = v->y();
  p->tick(40);
  EXPECT_EQ(v->y(), y);  // nothing once over
}

TEST(ParticleTest, AlphaAndScaleLandOnTheirEndValuesWhateverTheTickLength) {
  // 40 divides the life evenly. 41 does not: 121 ticks make 4961 and the next would make 5002, so
  // the time must be cut to 5000 for the end values to be exact. 7000 passes the whole life in one
  // tick.
  for (int dt : {40, 41, 42, 333, 7000}) {
    SCOPED_TRACE(dt);
    std::shared_ptr<platform::Sprite> v;
    Spec s;
    s.endScale = 2;
    s.endAlpha = 0.3;
    auto p = make(s, v);
    while (p->lived() < p->life()) p->tick(dt);
    EXPECT_DOUBLE_EQ(v->scaleX(), 2);
    EXPECT_DOUBLE_EQ(v->scaleY(), 2);
    EXPECT_DOUBLE_EQ(v->alpha(), 0.3);
    EXPECT_EQ(p->lived(), 5000);
  }
}

TEST(ParticleTest, TheFadeStartsFromTheAlphaTheLifeEndedWith) {
  std::shared_ptr<platform::Sprite> v;
  Spec s;
  s.life = 1000;
  s.endAlpha = 0.4;
  s.fade = 500;
  auto p = make(s, v);
  // Ten ticks use up the life exactly, so the next one is the first of the fade.
  for (int i = 0; i < 10; ++i) p->tick(100);
  EXPECT_DOUBLE_EQ(v->alpha(), 0.4);
  const double y = v->y();
  p->tick(100);
  // 100 of 500 ms have faded, which leaves four fifths of 0.4, or 0.32.
  EXPECT_NEAR(v->alpha(), 0.4 * 400 / 500, 1e-9);
  EXPECT_EQ(v->y(), y);  // fading in place
  double last = v->alpha();
  for (int i = 0; i < 4; ++i) {
    p->tick(100);
    EXPECT_LT(v->alpha(), last);
    last = v->alpha();
  }
  EXPECT_DOUBLE_EQ(v->alpha(), 0);
  // Reaching zero alpha is not the end yet; as with the life, it takes one more tick.
  EXPECT_FALSE(p->isOver());
  p->tick(100);
  EXPECT_TRUE(p->isOver());
  // A fade that overshoots never goes below transparent.
  auto q = make(s, v);
  q->tick(1000);
  // 900 ms is longer than the whole fade of 500, so an unclamped alpha would turn negative.
  q->tick(900);
  EXPECT_DOUBLE_EQ(v->alpha(), 0);
}

// A bound counts only for motion towards it. A particle rising from 0 with maxY -30 is beyond that
// bound from the start, yet lives on.
TEST(ParticleTest, ABoundEndsTheParticleOnlyWhenCrossedInItsDirectionOfTravel) {
  struct Case {
    const char* name;
    double angle;
    std::string minX, minY, maxX, maxY;
    bool over;  // within half a second
  } cases[] = {
      {"falling past maxY", DOWN, "", "", "", "30", true},
      {"rising past minY", UP, "", "-30", "", "", true},
      {"rising above maxY", UP, "", "", "", "-30", false},
      {"falling below minY", DOWN, "", "30", "", "", false},
      {"right past maxX", 0, "", "", "30", "", true},
      {"left past minX", std::numbers::pi, "-30", "", "", "", true},
      {"right, bound on the left", 0, "-30", "", "", "", false},
      {"a bound with spaces", DOWN, "", "", "", " 30 ", true},
      {"a bound that is no number", DOWN, "", "", "", "abc", false},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::shared_ptr<platform::Sprite> v;
    Spec s;
    s.angle = c.angle;
    // Without gravity the speed stays constant and the time to a bound can be worked out.
    s.gravity = {0, 0};
    s.fade = 1000;  // a bound skips the fade
    s.minX = c.minX, s.minY = c.minY, s.maxX = c.maxX, s.maxY = c.maxY;
    auto p = make(s, v);
    // Ends after 520 ms at the latest, when a particle has gone 52 units, well past any bound at
    // 30.
    int t = runOut(*p, 40, 500);
    EXPECT_EQ(p->isOver(), c.over);
    if (c.over) {
      EXPECT_LE(t, 360);  // 30 units at 100 a second, to the tick
      // The alpha still follows the life, for instance 0.8128 at 320 ms, so no part of the fade
      // was applied.
      EXPECT_DOUBLE_EQ(v->alpha(), 0.8 + 0.2 * t / 5000);
    }
  }
}

TEST(ParticleTest, ALifeOfNothingEndsAtOnceWithoutBadNumbers) {
  std::shared_ptr<platform::Sprite> v;
  Spec s;
  // Progress is a share of the life, so a life of zero must not be divided by.
  s.life = 0;
  s.endScale = 3;
  auto p = make(s, v);
  p->tick(40);
  EXPECT_TRUE(p->isOver());
  EXPECT_TRUE(std::isfinite(v->scaleX()));
  EXPECT_TRUE(std::isfinite(v->alpha()));
}

TEST(ParticleConfigTest, GivenSettingsMergeIntoTheDefaults) {
  platform::EventLog::instance().clear();
  ParticleConfig c({{"emitter", {{"x", 300}}}, {"gravity", {{"y", -10}}}, {"speed", 250}, {"maxY", "900"},
                    {"endScale", ""}, {"randomFrame", true}, {"startRed", 0.5}});
  EXPECT_EQ(c.point("emitter").x, 300);
  EXPECT_EQ(c.point("emitter").y, 0);  // field by field
  EXPECT_EQ(c.point("gravity").x, 0);
  EXPECT_EQ(c.point("gravity").y, -10);
  EXPECT_EQ(c.point("emitterVariance").x, 10);
  EXPECT_EQ(c.number("speed"), 250);
  EXPECT_EQ(c.number("lifespan"), 5000);
  EXPECT_EQ(c.text("maxY"), "900");
  EXPECT_EQ(c.text("minY"), "");
  EXPECT_EQ(c.text("endScale"), "");
  EXPECT_TRUE(c.flag("randomFrame"));
  EXPECT_TRUE(platform::EventLog::instance().entries().empty());  // startRed is known, and inert
}

TEST(ParticleConfigTest, AnUnknownNameWarnsAndIsStoredAllTheSame) {
  platform::EventLog::instance().clear();
  ParticleConfig c(platform::Value{{"sparkle", 3}});
  ASSERT_EQ(platform::EventLog::instance().entries().size(), 1u);
  EXPECT_EQ(platform::EventLog::instance().entries()[0].fields["text"], "WARNING:无法识别的参数 [ sparkle ]");
  // The warning does not drop the value.
  EXPECT_EQ(c.values["sparkle"], 3);
}

TEST(ParticleConfigTest, AValueOfTheWrongTypeKeepsTheDefaultWithATrace) {
  platform::EventLog::instance().clear();
  // Four settings are wrong in four ways: text for a number, a number for a point, text inside a
  // point, and an array for a text. Each keeps its default and leaves one trace.
  ParticleConfig c({{"speed", "fast"}, {"emitter", 5}, {"gravity", {{"y", "down"}}}, {"endScale", {1, 2}}});
  EXPECT_EQ(c.number("speed"), 100);
  EXPECT_EQ(c.point("emitter").x, 0);
  EXPECT_EQ(c.point("gravity").y, 40);
  EXPECT_EQ(c.text("endScale"), "1");
  EXPECT_EQ(platform::EventLog::instance().entries().size(), 4u);
  // Settings that are no object at all leave all defaults in place.
  ParticleConfig notAnObject(platform::Value::array({1, 2}));
  EXPECT_EQ(notAnObject.number("maxParticles"), 50);
}
