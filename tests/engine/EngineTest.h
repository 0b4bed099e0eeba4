#pragma once
// Shared set-up of the engine's tests: a fresh save folder, the repository's art, the app's
// and the engine's classes, fresh services, the virtual clock and a stage with the headless
// runner to step frames and send input. The frame clock follows the stage, as the app frame
// would have it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "app/AppClasses.h"
#include "app/MouseTouch.h"
#include "app/ScreenSolution.h"
#include "app/Ticker.h"
#include "engine/EngineClasses.h"
#include "engine/testfloor/TestFloor.h"
#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/Stage.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/services/SavedState.h"
#include "platform/services/SoundService.h"
#include "platform/timeline/ClassRegistry.h"
#include "platform/timeline/MovieClip.h"
#include "platform/timeline/SymbolLibrary.h"
#include "platform/tween/Tween.h"

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    saveDir_ = (std::filesystem::temp_directory_path() /
                ("engine-test-" + std::string(info->test_suite_name()) + "-" + info->name()))
                   .string();
    std::filesystem::remove_all(saveDir_);
    auto& s = platform::Settings::instance();
    s.reset();
    s.set("saveDir", saveDir_);
    s.set("language", "en-US");
    platform::Clock::instance().setVirtual(true);
    fresh();
    auto& lib = platform::SymbolLibrary::instance();
    if (!lib.has("engine.test::TestFloor")) lib.loadDirectory(platform::SymbolLibrary::defaultDirectory());
    platform::MovieClip::installFramePhases();
    platform::setLanguageFrame(1);
    stage_ = std::make_unique<platform::Stage>();
    stage_->resize(1920, 1080);
    runner_ = std::make_unique<platform::ScriptRunner>(
        *stage_,
        [](const std::string& cls) -> platform::DisplayObjectPtr {
          return platform::ClassRegistry::instance().create(cls);
        },
        saveDir_ + "/out");
    app::MouseTouch::init("Linux", false);
    app::Ticker::getInstance()->init(*stage_);
    world_ = platform::make<platform::Sprite>();
    world_->name = "world";
    stage_->addChild(world_);
  }

  void TearDown() override {
    runner_.reset();
    if (stage_) stage_->removeChildren();
    world_.reset();
    fresh();
    stage_.reset();
    std::filesystem::remove_all(saveDir_);
  }

  void fresh() {
    platform::Tweens::killAll();
    platform::Timeouts::instance().reset();
    app::resetAppServices();
    platform::SavedState::closeAll();
    platform::SoundService::instance().reset();
    platform::EventLog::instance().clear();
    auto& reg = platform::ClassRegistry::instance();
    reg.clear();
    app::registerAppClasses(reg);
    engine::registerEngineClasses(reg);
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

  void frames(int n) { runner_->runFrames(n); }
  void waitMs(double ms) { runner_->waitMs(ms); }
  double now() const { return platform::Clock::instance().now(); }
  // Runner lines ("tap 100 200", "drag 1 ..."); fails the test on a failed line.
  void script(const std::string& text) { EXPECT_EQ(runner_->runText(text), 0) << runner_->failure(); }

  static int soundCount(const std::string& id) {
    int n = 0;
    for (auto& e : platform::EventLog::instance().entries())
      if (e.kind == "sound" && e.fields.value("action", "") == "play" && e.fields.value("id", "") == id) ++n;
    return n;
  }
  static bool traced(const std::string& piece) {
    for (auto& e : platform::EventLog::instance().entries())
      if (e.kind == "trace" && e.fields.value("text", "").find(piece) != std::string::npos) return true;
    return false;
  }

  std::string saveDir_;
  std::unique_ptr<platform::Stage> stage_;
  std::unique_ptr<platform::ScriptRunner> runner_;
  std::shared_ptr<platform::Sprite> world_;
};
