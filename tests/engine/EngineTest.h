#pragma once
// The engine's tests: the app's and the engine's classes on the shared game test set-up, with
// the frame clock following the stage as the app frame would have it.
#include <cmath>
#include <memory>
#include <string>

#include "app/AppClasses.h"
#include "app/MouseTouch.h"
#include "app/ScreenSolution.h"
#include "app/Ticker.h"
#include "engine/EngineClasses.h"
#include "engine/testfloor/TestFloor.h"
#include "support/GameTest.h"

class EngineTest : public GameTest {
 protected:
  std::string savePrefix() const override { return "engine-test"; }
  std::string artProbe() const override { return "engine.test::TestFloor"; }
  void registerClasses(platform::ClassRegistry& reg) override {
    app::registerAppClasses(reg);
    engine::registerEngineClasses(reg);
  }
  void stageReady() override {
    app::MouseTouch::init("Linux", false);
    app::Ticker::getInstance()->init(*stage_);
    world_ = platform::make<platform::Sprite>();
    world_->name = "world";
    stage_->addChild(world_);
  }
  void TearDown() override {
    dropStage();
    world_.reset();
    GameTest::TearDown();
  }

  // The test floor as the root of the run (it sets up the frame clock and the screen itself).
  engine::testfloor::TestFloor* startFloor() {
    stage_->removeChildren();
    runner_->start(engine::testfloor::TestFloor::CLASS_NAME);
    return dynamic_cast<engine::testfloor::TestFloor*>(runner_->root());
  }

  template <class T>
  std::shared_ptr<T> create(const std::string& name) {
    return platform::ClassRegistry::instance().create<T>(name);
  }

  std::shared_ptr<platform::Sprite> world_;
};
