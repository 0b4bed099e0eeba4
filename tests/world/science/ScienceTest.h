#pragma once
// The science hall as play reaches it: the world view on the stage, the hall entered through
// the world view's place entry, things dropped through the hall's own drop road, fingers sent
// with runner lines at stage points.
#include <memory>
#include <string>

#include "engine/base/Store.h"
#include "engine/vo/TouchedPointItem.h"
#include "world/kejiguan/Frog.h"
#include "world/kejiguan/KongLongGu.h"
#include "world/kejiguan/LongChair.h"
#include "world/kejiguan/PuzzleGame.h"
#include "world/kejiguan/QuanXiTouYing.h"
#include "world/kejiguan/Turtle.h"
#include "world/kejiguan/WaterArea.h"
#include "world/places/PlacesTest.h"

class ScienceTest : public PlacesTest {
 protected:
  void SetUp() override {
    PlacesTest::SetUp();
    startPlaces();
    enter("kejiguan");
    ASSERT_TRUE(store());
    ASSERT_EQ(store()->qualifiedName(), "ui.stores::KeJiGuan");
    // Held from the start: the frog and the turtle move between containers in play.
    frog_ = find<world::kejiguan::Frog>("frog");
    water_ = find<world::kejiguan::WaterArea>("water");
    ASSERT_TRUE(frog_ && water_);
    turtle_ = dynamic_cast<world::kejiguan::Turtle*>(water_->topSprite().getChildByName("turtle"));
    ASSERT_TRUE(turtle_);
  }
  template <class T>
  T* find(const std::string& name) const {
    auto* o = dynamic_cast<T*>(store()->getChildByName(name));
    if (!o) o = dynamic_cast<T*>(inside().getChildByName(name));
    return o;
  }
  world::kejiguan::WaterArea& water() const { return *water_; }
  world::kejiguan::Frog& frog() const { return *frog_; }
  world::kejiguan::LongChair& bench() const { return *find<world::kejiguan::LongChair>("bench"); }
  world::kejiguan::KongLongGu& skeleton() const { return *find<world::kejiguan::KongLongGu>("skeleton"); }
  world::kejiguan::PuzzleGame& puzzle() const { return *find<world::kejiguan::PuzzleGame>("puzzle"); }
  world::kejiguan::QuanXiTouYing& projector() const { return *find<world::kejiguan::QuanXiTouYing>("projector"); }
  world::kejiguan::Turtle& turtle() const { return *turtle_; }

  // A point of the water area's space in the hall's things container.
  platform::Point fromWater(platform::Point p) const { return water().localTo(&inside(), p); }
  platform::Point inWater(const platform::DisplayObject& o) const {
    return o.parent()->localTo(&water(), {o.x(), o.y()});
  }
  // Lets the object go at a point of the hall's things container, as the world view would.
  void dropAt(const std::shared_ptr<platform::DisplayObject>& o, platform::Point at) {
    o->setX(at.x), o->setY(at.y);
    inside().addChild(o);
    auto r = std::make_shared<engine::vo::TouchedPointItem>(o);
    store()->handleDrop(*r, nullptr);
  }
  // Brings a hall point to the middle of the screen.
  void scrollTo(double hallX) { game_->moveFloors(960 - (store()->x() + hallX)); }

  void down(int id, platform::Point p) { script("down " + std::to_string(id) + " " + at(p)); }
  void move(int id, platform::Point p) { script("move " + std::to_string(id) + " " + at(p)); }
  void up(int id, platform::Point p) { script("up " + std::to_string(id) + " " + at(p)); }
  void tapOn(const platform::DisplayObject& o) { script("tap " + at(o)); }

  world::kejiguan::Frog* frog_ = nullptr;
  world::kejiguan::WaterArea* water_ = nullptr;
  world::kejiguan::Turtle* turtle_ = nullptr;
};
