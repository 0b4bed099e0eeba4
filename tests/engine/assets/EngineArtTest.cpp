// The engine's asset contract: every engine class builds from the library, and the art holds
// the children and frames that the code asks for.
#include "engine/EngineTest.h"
#include "support/AssetContract.h"

class EngineArt : public EngineTest {
 protected:
  // The base fixture registers the app's classes along with the engine's, so the registry is
  // emptied after its set-up and not before. Otherwise the check of every class would also build
  // the app's.
  void SetUp() override {
    EngineTest::SetUp();
    // Only the engine's own classes: the app frame checks its own.
    auto& reg = platform::ClassRegistry::instance();
    reg.clear();
    engine::registerEngineClasses(reg);
  }
};

TEST_F(EngineArt, EveryEngineClassBuilds) { EXPECT_TRUE(AssetContract::everyClassBuilds()); }

// Each contract names a symbol and what the code looks up in it. A slash goes down into a child,
// so "containerView/bench/hitView" needs all three levels.
TEST_F(EngineArt, TheSymbolsHoldWhatTheCodeAsksFor) {
  EXPECT_TRUE(AssetContract("ui.base::BaseLongChair").child("hitView").check());
  EXPECT_TRUE(AssetContract("ui.base::BaseLamp").child("lamp").frames(2).check());
  EXPECT_TRUE(AssetContract("ui.base::Click2Play").frames(2).check());
  EXPECT_TRUE(AssetContract("ui::Wave").child("day").check());
  EXPECT_TRUE(AssetContract("PACK_ANI").frames(2).check());
  EXPECT_TRUE(AssetContract("TPL_STAR_EFFECT1").frames(48).check());
  // These symbols carry their length in their name: ui::PlayOnce20 is checked for 20 frames.
  for (int end : {20, 25, 35, 37, 38, 50, 52, 67, 103, 181})
    EXPECT_TRUE(AssetContract("ui::PlayOnce" + std::to_string(end)).totalFrames(end).check());
  AssetContract bottom("ui.disableShapes::DisableLineBottom"), top("ui.disableShapes::DisableLineTop");
  // The points p1 to p7 and p1 to p16 make lines of six and fifteen segments, the same numbers
  // that the floor test below counts.
  for (int i = 1; i <= 7; ++i) bottom.child("p" + std::to_string(i));
  for (int i = 1; i <= 16; ++i) top.child("p" + std::to_string(i));
  EXPECT_TRUE(bottom.check());
  EXPECT_TRUE(top.check());
  EXPECT_TRUE(AssetContract("engine.test::TestFloor")
                  .child("containerView/bin")
                  .child("containerView/bench/hitView")
                  .child("containerView/pond/water")
                  .child("containerView/sitter1")
                  .child("containerView/ball1")
                  .child("containerView/plate1")
                  .child("containerView/apple1")
                  .child("containerView/duck1")
                  .child("containerView/balloon1")
                  .child("containerView/mouth")
                  .child("areaViews")
                  .child("prop")
                  .child("lamp/lamp")
                  .child("wave/day")
                  .child("darkLayer")
                  .child("dayNightButton")
                  .check());
  EXPECT_TRUE(AssetContract("engine.test::Plate").frames(2).check());
}

TEST_F(EngineArt, TheTestFloorReadsOneOfEachMarker) {
  auto* f = startFloor();
  // startFloor() gives null when the root is not a TestFloor, so the test has to stop here before
  // using it.
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->disableAreas.size(), 7u);
  // The expected rules in the order of the areas: an axis, then the sign of its offset. "y+x-"
  // stands for two adjustments in that order, and the last area has none.
  const char* rules[] = {"y+", "y-", "x-", "x+", "y+x-", "y+x+", ""};
  for (size_t i = 0; i < 7; ++i) {
    std::string r;
    // Joins an area's adjustments into one text, so that their number, order and signs are
    // compared at once. The size of the offset is left out.
    for (auto& m : f->disableAreas[i].adjustMethods) r += m.direction + (m.offset > 0 ? "+" : "-");
    EXPECT_EQ(r, rules[i]) << "area " << i;
  }
  // The ground line (six segments), the boardwalk (one), the front edge (fifteen, upward).
  ASSERT_EQ(f->disableTrapezoids.size(), 22u);
  // With 6 + 1 + 15 segments, index 0 is in the ground line, 6 is the boardwalk and 7 is the first
  // of the front edge, where the direction turns to -1.
  EXPECT_EQ(f->disableTrapezoids[0].direction, 1);
  EXPECT_EQ(f->disableTrapezoids[6].direction, 1);
  EXPECT_EQ(f->disableTrapezoids[7].direction, -1);
  EXPECT_EQ(f->maxX, 1920);
}
