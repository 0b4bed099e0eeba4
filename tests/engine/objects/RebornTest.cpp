// Coming home: 1000 ms of the frame clock hidden in the birth container, then a fall of 100
// units onto the birth point; food eaten on the way comes back the same way.
#include "app/GameData.h"
#include "engine/EngineTest.h"
#include "engine/base/FoodItem.h"
#include "engine/base/InteractiveObj.h"

using engine::base::FoodItem;
using engine::base::InteractiveObj;

namespace {
template <class T = InteractiveObj>
std::shared_ptr<T> block(double bottom = 0) {
  auto o = platform::make<T>();
  o->graphics.beginFill(0x888888);
  o->graphics.drawRect(-20, bottom - 40, 40, 40);
  return o;
}

struct FoodWatcher : platform::Object {
  std::vector<std::shared_ptr<platform::Object>> seen;
  void onFood(app::Payload& p) { seen.push_back(p.object<platform::Object>("obj")); }
};
}  // namespace

using Reborn = EngineTest;

TEST_F(Reborn, WithoutABirthPlaceItStaysWhereItIs) {
  auto o = block();
  o->setX(70);
  world_->addChild(o);
  o->reborn();
  EXPECT_TRUE(traced("Error 没有初始信息"));
  EXPECT_TRUE(o->visible());
  EXPECT_EQ(o->x(), 70);
  EXPECT_EQ(o->parent(), world_.get());
}

TEST_F(Reborn, ComesBackAfterOneSecondFromOneHundredUnitsAbove) {
  auto home = platform::make<platform::Sprite>();
  world_->addChild(home);
  auto front = block(500);  // drawn lower: stays in front of the one coming home
  home->addChild(front);
  auto o = block();
  o->setX(300), o->setY(400), o->setRotation(10);
  home->addChild(o);
  o->createBornInfo();
  // Used up somewhere else, at another size and turn.
  auto elsewhere = platform::make<platform::Sprite>();
  world_->addChild(elsewhere);
  elsewhere->addChild(o);
  o->setX(900), o->setScale(0.3), o->setRotation(80);
  o->reborn();
  EXPECT_FALSE(o->visible());
  EXPECT_EQ(o->parent(), home.get());
  EXPECT_EQ(home->getChildIndex(o.get()), home->numChildren() - 1);
  EXPECT_EQ(o->x(), 300);
  EXPECT_EQ(o->y(), 400);
  EXPECT_EQ(o->scaleX(), 1);
  EXPECT_EQ(o->rotation(), 10);
  // The frame clock paused: the wait waits too.
  app::Ticker::getInstance()->setPaused(true);
  waitMs(2000);
  EXPECT_FALSE(o->visible());
  app::Ticker::getInstance()->setPaused(false);
  waitMs(900);
  EXPECT_FALSE(o->visible());
  waitMs(150);
  ASSERT_TRUE(o->visible());
  EXPECT_LT(o->y(), 400);
  EXPECT_GE(o->y(), 300);
  // Sorted where it will land: behind the lower one.
  EXPECT_LT(home->getChildIndex(o.get()), home->getChildIndex(front.get()));
  waitMs(1500);
  EXPECT_FALSE(o->isMoving());
  EXPECT_DOUBLE_EQ(o->y(), 400);
}

TEST_F(Reborn, EatenRightAfterThePickUpComesBackAtFullSizeNotPickUpSize) {
  auto o = block();
  o->setX(300), o->setY(400);
  world_->addChild(o);
  script("down -9999 300 380");  // the 0.2 s scale-up to 1.2 starts
  frames(1);
  o->reborn();
  waitMs(1500);
  EXPECT_TRUE(o->visible());
  EXPECT_DOUBLE_EQ(o->scaleX(), 1);
  EXPECT_DOUBLE_EQ(o->scaleY(), 1);
}

TEST_F(Reborn, ABirthContainerThatIsGoneLeavesTheObjectInPlace) {
  auto o = block();
  {
    auto home = platform::make<platform::Sprite>();
    home->addChild(o);
    o->createBornInfo();
    home->removeChild(o.get());
  }
  world_->addChild(o);
  o->reborn();
  EXPECT_TRUE(o->visible());
  EXPECT_EQ(o->parent(), world_.get());
}

TEST_F(Reborn, FoodTellsTheFoodChannelOnEveryMoveAndComesBackWhenEaten) {
  auto watcher = platform::make<FoodWatcher>();
  app::GameData::foodListener.addListener(&FoodWatcher::onFood, watcher.get());
  auto food = block<FoodItem>();
  food->setX(200), food->setY(300);
  world_->addChild(food);
  food->createBornInfo();
  for (int i = 0; i < 3; ++i) food->doAction(InteractiveObj::action("DragMove"));
  food->doAction(InteractiveObj::action("DragStop"));
  ASSERT_EQ(watcher->seen.size(), 3u);
  EXPECT_EQ(watcher->seen[0].get(), static_cast<platform::Object*>(food.get()));
  EXPECT_TRUE(food->canEat());
  EXPECT_FALSE(food->isEated());
  food->doEat();
  EXPECT_TRUE(food->isEated());
  food->setX(1200);
  food->doEatAndReborn();
  EXPECT_FALSE(food->isEated()) << "reset clears the mark on the way home";
  EXPECT_FALSE(food->visible());
  waitMs(1100);
  EXPECT_TRUE(food->visible());
  waitMs(1000);
  EXPECT_EQ(food->x(), 200);
  EXPECT_DOUBLE_EQ(food->y(), 300);
}
