#pragma once
// The show hall entered through the world view (as a door would ask), with its pool, animals,
// props, seats and popcorn stand as the art builds them, and helpers to let things go at a
// point of any fixture through the world view's drop road.
#include <memory>
#include <string>

#include "app/rewards/CaiDanController.h"
#include "app/rewards/RewardsCollection.h"
#include "engine/events/DragEvent.h"
#include "platform/timeline/ClassRegistry.h"
#include "world/biaoyanguan/HaiBao.h"
#include "world/biaoyanguan/HaiTun.h"
#include "world/biaoyanguan/PoolContainer.h"
#include "world/biaoyanguan/PoolCurve.h"
#include "world/biaoyanguan/PopCorn.h"
#include "world/biaoyanguan/Seats.h"
#include "world/biaoyanguan/ShowFixtures.h"
#include "world/biaoyanguan/ShowItems.h"
#include "world/places/PlacesTest.h"

namespace byg = world::biaoyanguan;

class ShowHallTest : public PlacesTest {
 protected:
  void SetUp() override {
    PlacesTest::SetUp();
    startPlaces();
    enter("biaoyanguan");
    ASSERT_NE(store(), nullptr);
    pool = fixture<byg::PoolContainer>("pool");
    ASSERT_TRUE(pool);
    seal = std::dynamic_pointer_cast<byg::HaiBao>(pool->getChildByName("haiBao")->self());
    dolphin = std::dynamic_pointer_cast<byg::HaiTun>(pool->getChildByName("haiTun")->self());
    ASSERT_TRUE(seal && dolphin);
  }

  template <class T>
  T* fixture(const std::string& name) const {
    return dynamic_cast<T*>(inside().getChildByName(name));
  }
  // Things are laid on the hall floor (born there) and let go as code lets them go.
  platform::DisplayObjectContainer& layingSpace() const override { return inside(); }
  static platform::Point posIn(const platform::DisplayObject& o, const platform::DisplayObject& space) {
    return space.globalToLocal(o.parent()->localToGlobal({o.x(), o.y()}));
  }
  static double edge(double x) { return *byg::PoolCurve::instance().yAt(x); }
  // Runs ticks until the animal is back on frame 1 (at most `limit` frames).
  void untilIdle(byg::ShowAnimal& a, int limit = 200) {
    for (int i = 0; i < limit && a.currentFrame() != 1; ++i) frames(1);
  }
  // The inner trick frames on which each play of a sound happened, stepping one tick a frame.
  std::vector<int> soundFrames(byg::ShowAnimal& a, const std::string& id, int limit = 200) {
    std::vector<int> at;
    int before = soundCount(id);
    for (int i = 0; i < limit && a.trick(); ++i) {
      auto* t = a.trick();
      frames(1);
      int now = soundCount(id);
      if (now > before) at.push_back(t->currentFrame());
      before = now;
    }
    return at;
  }
  bool medal() const {
    return app::rewards::RewardsCollection::getInstance()->hasGot(app::rewards::RewardsCollection::MEDAL_SHOW);
  }

  byg::PoolContainer* pool = nullptr;
  std::shared_ptr<byg::HaiBao> seal;
  std::shared_ptr<byg::HaiTun> dolphin;
};
