// Hats, glasses and garments: their ids, the fixed rectangle of the glasses and the two
// pictures of a garment.
#include "engine/world/CharacterTest.h"

#include "app/Constant.h"
#include "engine/clothesstore/Cloth.h"
#include "engine/hats/Glass.h"
#include "engine/hats/Hats.h"

using namespace engine;

// An id comes from the class itself and not from its place in the table, and ids can repeat: Hat8
// and ModelHat2 both give 8. The two-digit rows matter most, because Hat10 must report 10 while
// the last-character fallback would report 0.
TEST_F(CharacterTest, EveryHatClassSetsItsId) {
  struct Case {
    const char* cls;
    int id;
  } cases[] = {{"Hat1", 1},        {"Hat3", 3},       {"Hat4", 4},       {"Hat6", 6},          {"Hat8", 8},
               {"Hat10", 10},      {"Hat11", 11},     {"Hat12", 12},     {"Hat13", 13},        {"Hat23", 23},
               {"ModelHat1", 7},   {"ModelHat2", 8},  {"ModelHat3", 9},  {"HatKongLong", 17},  {"HatDuJiaoShou", 18}};
  for (auto& c : cases) {
    auto h = create<hats::Hat>(std::string("ui.hats::") + c.cls);
    ASSERT_TRUE(h) << c.cls;
    EXPECT_EQ(h->hatId(), c.id) << c.cls;
    EXPECT_EQ(h->type, app::Constant::TYPE_HAT);
  }
  // A class without an id of its own reads the last character of its name: "...10" gives 0.
  EXPECT_EQ(hats::lastDigitOf("ui.hats::Hat10"), 0);
  EXPECT_EQ(hats::lastDigitOf("ui.hats::Glass1"), 1);
  EXPECT_EQ(create<hats::Glass1>(hats::Glass1::CLASS_NAME)->glassId(), 1);
}

TEST_F(CharacterTest, GlassesAreMeasuredByTheirFixedRectangle) {
  auto g = create<hats::Glass1>(hats::Glass1::CLASS_NAME);
  ASSERT_TRUE(g);
  g->setX(100), g->setY(50);
  // The scale is set to show that it does not enter the measure: the width stays 167, where a
  // scaled one would be 200.4. Only the position counts, so the left edge is 100 - 89 = 11 and the
  // top is 50 - 25 = 25.
  g->setScale(1.2);
  world_->addChild(g);
  auto r = g->getValidRect(world_.get());
  EXPECT_EQ(r.x, 100 - 89);
  EXPECT_EQ(r.y, 50 - 25);
  EXPECT_EQ(r.width, 167);
  EXPECT_EQ(r.height, 75);
  EXPECT_EQ(g->type, app::Constant::TYPE_GLASS);
}

TEST_F(CharacterTest, AGarmentSpreadsWhileHeldAndIsMeasuredFolded) {
  auto c = create<clothesstore::Cloth>(clothesstore::Cloth::CLASS_NAME);
  ASSERT_TRUE(c);
  world_->addChild(c);
  EXPECT_EQ(c->type, app::Constant::TYPE_CLOTHE);
  EXPECT_TRUE(c->expanded()->visible());
  EXPECT_FALSE(c->folded()->visible());
  EXPECT_EQ(c->expanded()->scaleX(), 2);
  // One frame number drives both the id and the folded picture, even while that picture is hidden.
  c->gotoAndStop(22);
  EXPECT_EQ(c->clothId(), 22);
  EXPECT_EQ(c->folded()->currentFrame(), 22);
  // Dropping folds the garment and selecting spreads it again, so exactly one of the two pictures
  // shows at a time.
  c->doAction(base::InteractiveObj::action("DragStop"));
  EXPECT_FALSE(c->expanded()->visible());
  EXPECT_TRUE(c->folded()->visible());
  c->doAction(base::InteractiveObj::action("SELECTED"));
  EXPECT_TRUE(c->expanded()->visible());
  // Spread out, a target still tests the folded picture.
  auto folded = c->folded()->getBounds(c.get());
  auto r = c->getValidRect(world_.get());
  EXPECT_NEAR(r.width, folded.width, 1e-9);
  EXPECT_LT(r.width, c->expanded()->getBounds(c.get()).width);
  // It never goes home.
  c->createBornInfo();
  // A home position has just been recorded, yet reborn() leaves x at 700 and the garment visible.
  c->setX(700);
  c->reborn();
  EXPECT_EQ(c->x(), 700);
  EXPECT_TRUE(c->visible());
}

TEST_F(CharacterTest, AGarmentPlacedByTheArtShowsItsFrame) {
  ASSERT_TRUE(platform::SymbolLibrary::instance().loadString(
      R"({"test::Rack": {"children": [{"symbol": "ui.clothesstore::Cloth", "name": "c", "frame": 21}]}})"));
  auto rack = platform::ClassRegistry::instance().create("test::Rack");
  auto* c = rack->child<clothesstore::Cloth>("c");
  ASSERT_TRUE(c);
  // The test never calls gotoAndStop here: the frame given in the symbol's JSON must reach the id
  // by itself.
  EXPECT_EQ(c->clothId(), 21);
}
