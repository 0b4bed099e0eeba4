#pragma once
// The food corner on the outdoor floor: the juice stand, its juicer and the grill as the
// world builds them, and things released over them through the world view.
#include <string>

#include "platform/timeline/ClassRegistry.h"
#include "world/WorldTest.h"
#include "world/outdoor/FruitStore.h"
#include "world/outdoor/JuiceMachine.h"
#include "world/outdoor/ShaoKaoLu.h"

class JuiceTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    makeStage(1920, 1080);
    startWorld();
    stand_ = dynamic_cast<world::outdoor::FruitStore*>(game_->floor()->container->getChildByName("fruitStore"));
    grill_ = dynamic_cast<world::outdoor::ShaoKaoLu*>(game_->floor()->container->getChildByName("shaoKaoLu"));
    ASSERT_TRUE(stand_);
    ASSERT_TRUE(grill_);
    machine_ = dynamic_cast<world::outdoor::JuiceMachine*>(stand_->getChildByName("ani"));
    ASSERT_TRUE(machine_);
  }

  // Pans the outdoor floor so that a fixture stands in the middle of the screen.
  void showOnScreen(const platform::DisplayObject& fixture) {
    game_->floorVo().setX(-(fixture.x - 900));
    frames(1);
  }

  // An object of a library class lying on the ground with its origin at a point of `space`,
  // picked up there once (so it has a birth place), then released where it lies.
  template <class T = engine::base::InteractiveObj>
  std::shared_ptr<T> make(const std::string& cls) {
    auto o = std::dynamic_pointer_cast<T>(platform::ClassRegistry::instance().create(cls));
    EXPECT_TRUE(o) << cls;
    return o;
  }
  template <class T>
  void putAt(const std::shared_ptr<T>& o, const platform::DisplayObject& space, platform::Point local) {
    ground().addChild(o);
    platform::Point p = ground().globalToLocal(space.localToGlobal(local));
    o->x = p.x, o->y = p.y;
    o->createBornInfo();
  }
  template <class T>
  void releaseAt(const std::shared_ptr<T>& o, const platform::DisplayObject& space, platform::Point local) {
    putAt(o, space, local);
    o->moveByAndRelease({0, 0});
  }

  world::outdoor::FruitStore* stand_ = nullptr;
  world::outdoor::JuiceMachine* machine_ = nullptr;
  world::outdoor::ShaoKaoLu* grill_ = nullptr;
};
