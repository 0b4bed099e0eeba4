// The beach at the sea's side: the half-buried finds and their jewel, the sail boards' sand,
// the life-vest stands and the balloons.
#include "app/rewards/CaiDanController.h"
#include "engine/clothesstore/Cloth.h"
#include "engine/base/Click2Play.h"
#include "world/outdoor/BeachFinds.h"
#include "world/sea/SeaTest.h"

using app::rewards::CaiDanController;
using engine::base::InteractiveObj;
using world::outdoor::ShaTanItem;

// Plays the beach with scripted fingers and reads the outcome from parents, children, sounds and
// the drag list. Things are looked up by name and scrolled into view before a press, because
// script lines take stage points. A release can move a thing from the container to the ground, so
// some lookups and counts cover both.
class BeachTest : public SeaTest {
 protected:
  void SetUp() override {
    SeaTest::SetUp();
    startBeach();
  }
  // A finger presses a thing lying on the beach and lets go where it pressed.
  void pressAndLetGo(platform::DisplayObject& o) {
    showFloorX(game_->floor()->globalToLocal(o.localToGlobal({0, 0})).x);
    // Worked out after the scroll, which changes where the object stands on the stage.
    std::string p = at(o.localToGlobal({0, -20}));
    script("down 1 " + p + "\nframes 2\nup 1 " + p + "\nframes 2");
  }
  // Counts by class name in both the container and the ground, so a jewel is found whichever of
  // the two holds it.
  int jewels() const {
    int n = 0;
    for (auto& k : container().children())
      if (k->qualifiedName() == ShaTanItem::JEWEL_CLASS) ++n;
    for (auto& k : ground().children())
      if (k->qualifiedName() == ShaTanItem::JEWEL_CLASS) ++n;
    return n;
  }
};

TEST_F(BeachTest, TheThirdDifferentFindUncoversTheJewelAndTheEgg) {
  auto eggs = CaiDanController::getInstance();
  struct Step {
    const char* find;
    size_t kinds;
    int jewels;
  };
  // Kinds count, not presses: the repeated shaTanItem1 leaves the total at 1. The third kind
  // brings the jewel, and the fourth adds no second one.
  for (Step s : {Step{"shaTanItem1", 1, 0}, Step{"shaTanItem1", 1, 0}, Step{"shaTanItem4", 2, 0},
                 Step{"shaTanItem2", 3, 1}, Step{"shaTanItem5", 4, 1}}) {
    SCOPED_TRACE(s.find);
    // A find pressed in an earlier step may already lie on the ground, as the second shaTanItem1
    // step can meet, so the ground is searched first.
    auto* f = dynamic_cast<ShaTanItem*>(ground().getChildByName(s.find));
    if (!f) f = fixture<ShaTanItem>(s.find);
    ASSERT_TRUE(f);
    pressAndLetGo(*f);
    EXPECT_EQ(ShaTanItem::defs.size(), s.kinds);
    EXPECT_EQ(jewels(), s.jewels);
    // Its sand is brushed off for good at the first press.
    EXPECT_FALSE(f->getChildByName("sand"));
    EXPECT_FALSE(f->getChildByName("sand2"));
  }
  EXPECT_TRUE(eggs->isGot(CaiDanController::CAI_DAN_JEW));
  EXPECT_EQ(soundCount("FX_CAI_DAN"), 1);
}

TEST_F(BeachTest, AnEggFoundEarlierLeavesTheJewelBuried) {
  // The egg is marked before any press. The finds are still counted up to 3, so the absent jewel
  // is due to the egg and not to a short count.
  CaiDanController::getInstance()->check(CaiDanController::CAI_DAN_JEW);
  for (const char* n : {"shaTanItem1", "shaTanItem2", "shaTanItem3"}) pressAndLetGo(*fixture<ShaTanItem>(n));
  EXPECT_EQ(ShaTanItem::defs.size(), 3u);
  EXPECT_EQ(jewels(), 0);
}

TEST_F(BeachTest, TheFirstPressOnASailBoardBrushesOffItsSand) {
  auto* sail = fixture<InteractiveObj>("fanChuanBan1");
  // Proves the sand was there, or the check after the press would pass on art that never had any.
  ASSERT_TRUE(sail->getChildByName("sand"));
  pressAndLetGo(*sail);
  EXPECT_FALSE(sail->getChildByName("sand"));
}

TEST_F(BeachTest, EachLifeVestStandHandsOutOneVestUnderTheFinger) {
  for (auto [name, garment] : {std::pair{"jiuShengYi1", 21}, std::pair{"jiuShengYi2", 22}}) {
    SCOPED_TRACE(name);
    auto* stand = fixture<platform::MovieClip>(name);
    ASSERT_TRUE(stand);
    showFloorX(stand->x());
    std::string p = at(stand->localToGlobal({0, -150}));
    script("down 1 " + p);
    // Stops here on an empty list, since the next lines read its first entry.
    ASSERT_EQ(game_->dragedArr().size(), 1u);
    auto* vest = dynamic_cast<engine::clothesstore::Cloth*>(game_->dragedArr()[0]->view.get());
    ASSERT_TRUE(vest);
    EXPECT_EQ(vest->clothId(), garment);
    EXPECT_EQ(game_->dragedArr()[0]->touchedId, 1);
    EXPECT_FALSE(container().getChildByName(name));
    // No pan started under the finger.
    double x = game_->floor()->x();
    script("move 1 900 900\nframes 2\nup 1 900 900\nframes 2");
    EXPECT_DOUBLE_EQ(game_->floor()->x(), x);
    EXPECT_TRUE(game_->dragedArr().empty());
  }
}

TEST_F(BeachTest, ABalloonLetGoRisesToTheTopOfTheScene) {
  auto* balloon = fixture<InteractiveObj>("beachBalloon2");
  ASSERT_TRUE(balloon);
  EXPECT_EQ(balloon->type, app::Constant::TYPE_BUBBLE);
  EXPECT_EQ(balloon->gravity, -1);
  // Keeps the balloon alive through the test while it changes parents and the raw pointer stays in
  // use.
  auto keep = std::dynamic_pointer_cast<InteractiveObj>(balloon->self());
  double startY = balloon->y();
  pressAndLetGo(*balloon);
  ASSERT_EQ(balloon->parent(), &ground());
  waitMs(3000);
  EXPECT_FALSE(balloon->isMoving());
  EXPECT_LT(balloon->y(), startY);
  // The top edge of its box, not its origin, comes to rest at the limit, within 1 unit.
  EXPECT_NEAR(balloon->getValidRect(&ground()).top(), engine::base::BaseFloor::BUBBLE_TOP, 1);
}

TEST_F(BeachTest, NothingAtTheBeachEndCoversAnotherThingAChildCanPress) {
  std::vector<platform::DisplayObject*> things;
  // The sea itself is left out, and three of its children are added below in its place.
  for (auto& k : container().children())
    if (k->x() >= 12000 && k->name != "sea" && (dynamic_cast<InteractiveObj*>(k.get()) ||
                                             dynamic_cast<engine::base::Click2Play*>(k.get()) ||
                                             dynamic_cast<world::outdoor::JiuShengYi*>(k.get())))
      things.push_back(k.get());
  for (const char* n : {"swanRing", "surfBoard", "seaRing"}) things.push_back(sea_->getChildByName(n));
  // A lower bound on the list, so that a filter matching next to nothing cannot let the pair check
  // pass unnoticed.
  ASSERT_GE(things.size(), 25u);
  for (size_t i = 0; i < things.size(); ++i)
    for (size_t j = i + 1; j < things.size(); ++j) {
      // Both boxes are measured in the floor's space, because the things have different parents
      // and their own coordinates cannot be compared.
      auto a = things[i]->getBounds(game_->floor()), b = things[j]->getBounds(game_->floor());
      EXPECT_FALSE(a.intersects(b)) << things[i]->name << " covers " << things[j]->name;
    }
}

// The vest goes to the very finger that pressed the stand, the touch screen's finger 0 too.
TEST_F(BeachTest, FingerZeroCarriesTheLifeVestItTookFromTheStand) {
  auto* found = fixture<world::outdoor::JiuShengYi>("jiuShengYi1");
  ASSERT_TRUE(found);
  // Held here: the stand leaves the beach once its vest is out.
  auto stand = found->self();
  showFloorX(game_->floor()->globalToLocal(stand->localToGlobal({0, 0})).x);
  platform::Point from = stand->localToGlobal({0, -20});
  script("down 0 " + at(from) + "\nframes 2");
  ASSERT_EQ(game_->dragLayer->numChildren(), 1);
  // Held by shared pointer, so the vest can still be examined after the release takes it out of
  // the drag layer.
  auto vest = game_->dragLayer->getChildAt(0)->self();
  ASSERT_TRUE(dynamic_cast<engine::clothesstore::Cloth*>(vest.get()));
  EXPECT_EQ(stand->parent(), nullptr);
  platform::Point to{from.x - 300, from.y - 100};
  script("move 0 " + at(to) + "\nframes 2");
  // Only the sideways distance is checked, with 40 units of slack; the finger moved 300, so a vest
  // left behind would fail.
  EXPECT_NEAR(vest->localToGlobal({0, 0}).x, to.x, 40);
  script("up 0 " + at(to) + "\nframes 2");
  EXPECT_NE(vest->parent(), game_->dragLayer.get());
}
