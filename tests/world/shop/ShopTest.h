#pragma once
// The shop entered through the world view, with things and characters let go over its
// fixtures the way the world view drops them.
#include <memory>
#include <string>

#include "platform/headless/TreeQuery.h"
#include "world/places/PlacesTest.h"
#include "world/shangdian/CashMachine.h"
#include "world/shangdian/ShopShelves.h"
#include "world/shangdian/Tableware.h"

class ShopTest : public PlacesTest {
 protected:
  void SetUp() override {
    PlacesTest::SetUp();
    makeStage(1920, 1080);
    startPlaces();
    enter("shangdian");
    ASSERT_TRUE(store());
    ASSERT_EQ(store()->qualifiedName(), "ui.stores::ShangDian");
  }

  // The first node of that name in the shop.
  template <class T = platform::DisplayObject>
  T* find(const std::string& name) const {
    auto* n = platform::findByPath(*game_->curStore(), "@" + name);
    return dynamic_cast<T*>(n);
  }
  template <class T = platform::DisplayObject>
  T& get(const std::string& name) const {
    auto* n = find<T>(name);
    EXPECT_TRUE(n) << "no " << name << " in the shop";
    if (!n) throw std::runtime_error("no " + name);
    return *n;
  }
  // A point of a fixture's space in the room's container.
  platform::Point inRoom(const platform::DisplayObject& space, platform::Point local) const {
    return inside().globalToLocal(space.localToGlobal(local));
  }
  // Puts obj with its origin at a point of `space` and lets the world view drop it there.
  template <class T>
  void letGo(const std::shared_ptr<T>& obj, const platform::DisplayObject& space, platform::Point local) {
    platform::Point p = inRoom(space, local);
    if (obj->parent()) obj->parent()->removeChild(obj.get());
    inside().addChild(obj);
    obj->setX(p.x), obj->setY(p.y);
    obj->createBornInfo();
    obj->moveByAndRelease({0, 0});
  }
  // The bottom edge of a thing's valid rectangle in a space.
  static double bottomIn(const engine::base::InteractiveObj& o, const platform::DisplayObject& space) {
    auto r = o.getValidRect(&space);
    return std::max(r.top(), r.bottom());
  }
  template <class T>
  std::shared_ptr<T> make(const std::string& cls) {
    auto o = platform::ClassRegistry::instance().create<T>(cls);
    EXPECT_TRUE(o) << cls;
    return o;
  }
  static std::string pt(platform::Point p) { return at(p); }
};
