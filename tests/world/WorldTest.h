#pragma once
// The world's tests: every class of the app, the engine, the characters and the world on the
// shared game test set-up, a touch stage (runner lines send fingers by id) and the world view
// on it, as the app frame would put it there.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/AppClasses.h"
#include "app/GameData.h"
#include "app/MouseTouch.h"
#include "app/ScreenSolution.h"
#include "app/Ticker.h"
#include "engine/CharacterClasses.h"
#include "engine/EngineClasses.h"
#include "engine/GameApp.h"
#include "engine/base/BaseFloor.h"
#include "engine/base/FoodItem.h"
#include "platform/timeline/ClassRegistry.h"
#include "engine/Person.h"
#include "engine/PersonPanel.h"
#include "platform/headless/TreeQuery.h"
#include "support/GameTest.h"
#include "world/WorldClasses.h"

// A 60 x 60 box that records the action words it hears.
template <class Base>
class SpyOf : public Base {
 public:
  SpyOf() {
    this->graphics.beginFill(0x8844aa);
    this->graphics.drawRect(-30, -60, 60, 60);
    this->graphics.endFill();
  }
  void doAction(const platform::Value& a) override {
    Base::doAction(a);
    heard.push_back(Base::actionType(a));
  }
  int count(const std::string& word) const { return int(std::count(heard.begin(), heard.end(), word)); }
  std::vector<std::string> heard;
};
using Spy = SpyOf<engine::base::InteractiveObj>;
using SpyFood = SpyOf<engine::base::FoodItem>;

class WorldTest : public GameTest {
 protected:
  std::string savePrefix() const override { return "world-test"; }
  std::string artProbe() const override { return "ui::Tambrila"; }
  void registerClasses(platform::ClassRegistry& reg) override {
    app::registerAppClasses(reg);
    engine::registerEngineClasses(reg);
    engine::registerCharacterClasses(reg);
    world::registerWorldClasses(reg);
  }
  void stageReady() override {
    stage_->touchSupported = true;
    app::GameData::stage = stage_.get();
    app::MouseTouch::reset();
    app::MouseTouch::init("Linux", true);
    auto ss = app::ScreenSolution::getInstance();
    ss->init(1920, 1080);
    ss->update(stage_->stageWidth(), stage_->stageHeight());
    // A 320 x 50 banner at the top, as the title screen's banner would be.
    if (banner_) ss->onBannerReceived(320, 50);
    app::Ticker::getInstance()->init(*stage_);
  }
  void makeStage(int w, int h, bool banner = false) {
    banner_ = banner;
    GameTest::makeStage(w, h);
  }

  // The world view on the stage, started as the root would start it.
  engine::GameApp* startWorld() {
    game_ = engine::GameApp::getInstance();
    stage_->addChild(game_);
    game_->onStart();
    frames(1);
    return game_.get();
  }

  // A spy object at a point of a container.
  template <class T>
  std::shared_ptr<T> place(platform::DisplayObjectContainer& in, platform::Point at) {
    auto o = std::make_shared<T>();
    o->setX(at.x), o->setY(at.y);
    in.addChild(o);
    return o;
  }
  // Where things lie on the outdoor floor: its laying-down container.
  platform::DisplayObjectContainer& ground() const { return *game_->floor()->childContainer; }
  static std::string at(platform::Point p) { return std::to_string(p.x) + " " + std::to_string(p.y); }
  static std::string at(const platform::DisplayObject& o) {
    auto b = o.getBounds(nullptr);
    return at(platform::Point{b.x + b.width / 2, b.y + b.height / 2});
  }

  // Pans the outdoor floor so that a fixture stands in the middle of the screen.
  void showOnScreen(const platform::DisplayObject& fixture) {
    game_->floorVo().setX(-(fixture.x() - 900));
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
  // Where putAt lays things: the outdoor ground, or a suite's own floor.
  virtual platform::DisplayObjectContainer& layingSpace() const { return ground(); }
  template <class T>
  void putAt(const std::shared_ptr<T>& o, const platform::DisplayObject& space, platform::Point local) {
    auto& into = layingSpace();
    into.addChild(o);
    platform::Point p = into.globalToLocal(space.localToGlobal(local));
    o->setX(p.x), o->setY(p.y);
    o->createBornInfo();
  }
  template <class T>
  void releaseAt(const std::shared_ptr<T>& o, const platform::DisplayObject& space, platform::Point local) {
    putAt(o, space, local);
    o->moveByAndRelease({0, 0});
  }

  engine::PersonPanel* tray() const { return engine::PersonPanel::getInstance().get(); }
  std::shared_ptr<engine::Person> person(int id) const { return engine::PersonPanel::getInstance()->getPerson(id); }

  platform::Point stageOf(const platform::DisplayObject& o, platform::Point local = {}) const {
    return o.localToGlobal(local);
  }

  std::shared_ptr<engine::GameApp> game_;
  bool banner_ = false;
};
