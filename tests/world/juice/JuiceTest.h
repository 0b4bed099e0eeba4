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

  world::outdoor::FruitStore* stand_ = nullptr;
  world::outdoor::JuiceMachine* machine_ = nullptr;
  world::outdoor::ShaoKaoLu* grill_ = nullptr;
};
