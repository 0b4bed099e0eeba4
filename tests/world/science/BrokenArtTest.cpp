// Science-hall art that lacks what the code looks for: the frog without its show or ball, the
// projector without its switching animations and animal, the water without its turtle. Each
// traces what is missing and goes on with what is there.
#include "app/rewards/CaiDanController.h"
#include "app/rewards/RewardsCollection.h"
#include "world/WorldTest.h"
#include "world/kejiguan/Frog.h"
#include "world/kejiguan/QuanXiTouYing.h"
#include "world/kejiguan/WaterArea.h"

using world::kejiguan::Frog;
using world::kejiguan::QuanXiTouYing;
using world::kejiguan::WaterArea;

// Binds three extra symbol names to the real toy classes and gives those symbols one plain
// rectangle each, so the toys run with their usual code but without named children. Tests create a
// toy by name, put it on the stage, then check the trace and the state it still reaches.
class ScienceBrokenArtTest : public WorldTest {
 protected:
  void registerClasses(platform::ClassRegistry& reg) override {
    WorldTest::registerClasses(reg);
    reg.add<Frog>("test.science::PlainFrog");
    reg.add<QuanXiTouYing>("test.science::BareProjector");
    reg.add<WaterArea>("test.science::EmptyWater");
  }
  void SetUp() override {
    WorldTest::SetUp();
    platform::SymbolLibrary::instance().loadString(R"({
      "test.science::PlainFrog": { "frames": 4, "children": [ { "rect": [-40, -60, 80, 60], "fill": "#43a047" } ] },
      "test.science::BareProjector": { "frames": 4, "children": [ { "rect": [-100, -60, 200, 60], "fill": "#607d8b" } ] },
      "test.science::EmptyWater": { "children": [ { "rect": [-500, -500, 1000, 1000], "fill": "#2f86b8" } ] } })",
                                                   "broken-science.json");
  }
  template <class T>
  std::shared_ptr<T> make(const std::string& cls) {
    auto o = platform::ClassRegistry::instance().create<T>(cls);
    // EXPECT is used because ASSERT cannot return from a function with a result; a failed creation
    // comes back null, so callers assert on it.
    EXPECT_TRUE(o);
    if (o) {
      // From this origin the frog's rectangle spans y 540 to 600, as does the projector's, so
      // fingers at (960, 570) hit either.
      o->setX(960), o->setY(600);
      stage_->addChild(o);
    }
    return o;
  }
};

TEST_F(ScienceBrokenArtTest, AFrogWithoutItsShowHoldsUpNothingAtOnceAndStaysAToy) {
  auto f = make<Frog>("test.science::PlainFrog");
  ASSERT_TRUE(f);
  f->doAction(Frog::action("InWater"));
  EXPECT_TRUE(traced("frame 3 has no show"));
  EXPECT_EQ(f->currentFrame(), Frog::FRAME_BALL);
  EXPECT_FALSE(f->isShowing());
  // No ball to take: a press on it is the frog's own.
  script("down 1 960 570");
  // Taking a ball would have put the frog back on FRAME_IDLE.
  EXPECT_EQ(f->currentFrame(), Frog::FRAME_BALL);
  script("up 1 960 570");
  f->doAction(Frog::action("InWater"));
  EXPECT_FALSE(f->isShowing());
}

TEST_F(ScienceBrokenArtTest, AProjectorWithoutAnimationsSwitchesAtOnceAndStillEarnsItsMedal) {
  auto p = make<QuanXiTouYing>("test.science::BareProjector");
  ASSERT_TRUE(p);
  // animalType starts at 1, so two taps bring it to 3 and the next one switches off.
  for (int i = 0; i < 2; ++i) script("tap 960 570");
  EXPECT_TRUE(traced("no projected animal"));
  EXPECT_EQ(p->animalType, 3);
  script("tap 960 570");
  // No frames run after the tap: FRAME_OFF is reached directly, without FRAME_GOING_OFF.
  EXPECT_EQ(p->currentFrame(), QuanXiTouYing::FRAME_OFF);
  EXPECT_TRUE(app::rewards::RewardsCollection::getInstance()->hasGot(app::rewards::RewardsCollection::MEDAL_TECH));
  script("tap 960 570");
  EXPECT_EQ(p->currentFrame(), QuanXiTouYing::FRAME_ON);
  EXPECT_EQ(p->animalType, 1);
}

TEST_F(ScienceBrokenArtTest, WaterWithoutItsTurtleStillTakesWhatIsLetGoInIt) {
  auto w = make<WaterArea>("test.science::EmptyWater");
  ASSERT_TRUE(w);
  EXPECT_TRUE(traced("no turtle"));
  auto box = place<Spy>(*w, {100, 300});
  engine::vo::TouchedPointItem r(box);
  // The area has to name itself as handler before the drop is handed to it.
  ASSERT_EQ(w->findHandler(r), w.get());
  w->handleDrop(r);
  EXPECT_EQ(box->parent(), &w->topSprite());
  EXPECT_EQ(box->count("InWater"), 1);
}
