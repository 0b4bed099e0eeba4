#pragma once
// The far end of the beach as the world builds it: the sea with its ship, the boards and rings,
// and things released over them through the world view at points of the outdoor floor.
#include <string>

#include "engine/base/Reparent.h"
#include "platform/services/SavedState.h"
#include "platform/timeline/ClassRegistry.h"
#include "world/WorldTest.h"
#include "world/outdoor/BoatEntrance.h"
#include "world/outdoor/Sea.h"
#include "world/outdoor/SeaFloaters.h"

class SeaTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    makeStage(1920, 1080);
  }
  // The world started, with the ship's saved flag as an earlier run left it.
  void startBeach(bool shipRevealed = false) {
    if (shipRevealed) {
      auto f = platform::SavedState::open(app::GameData::UNLOCK_FILE);
      f->set("b", true);
      f->flush();
    }
    app::GameData::init();
    startWorld();
    sea_ = dynamic_cast<world::outdoor::Sea*>(container().getChildByName("sea"));
    ASSERT_TRUE(sea_);
    boat_ = dynamic_cast<world::outdoor::HaiDaoChuanEntrance*>(sea_->getChildByName("boat"));
    ASSERT_TRUE(boat_);
  }
  platform::DisplayObjectContainer& container() const { return *game_->floor()->container; }
  template <class T>
  T* fixture(const std::string& name) const {
    auto* f = dynamic_cast<T*>(container().getChildByName(name));
    EXPECT_TRUE(f) << name;
    return f;
  }

  // Pans the outdoor floor so that a floor x stands in the middle of the screen.
  void showFloorX(double x) {
    game_->floorVo().setX(-(x - 960));
    frames(1);
  }

  // Where an object's origin will stand once its settling move ends, in the sea's coordinates.
  platform::Point settledInSea(engine::base::InteractiveObj& o) {
    frames(60);
    return engine::base::positionIn(o, *sea_);
  }

  world::outdoor::Sea* sea_ = nullptr;
  world::outdoor::HaiDaoChuanEntrance* boat_ = nullptr;
};
