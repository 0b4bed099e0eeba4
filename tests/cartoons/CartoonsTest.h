#pragma once
// Shared set-up of the remote-content tests: a fresh save folder, the repository's art, fresh
// app, ad and cartoon services, the virtual clock, and a stage fitted by ScreenSolution with a
// running frame clock. Replies come from loopback servers only.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "ads/AppServices.h"
#include "app/AppClasses.h"
#include "app/GameData.h"
#include "app/MouseTouch.h"
#include "app/ScreenSolution.h"
#include "app/Subsystems.h"
#include "app/Ticker.h"
#include "cartoons/CartoonClasses.h"
#include "platform/core/Clock.h"
#include "platform/core/EventLog.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/Stage.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/native/ExtensionRegistry.h"
#include "platform/native/NativeComponents.h"
#include "platform/services/SavedState.h"
#include "platform/services/SoundService.h"
#include "platform/timeline/ClassRegistry.h"
#include "platform/timeline/MovieClip.h"
#include "platform/timeline/SymbolLibrary.h"
#include "platform/tween/Tween.h"
#include "support/FreshStart.h"

class CartoonsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    saveDir_ = (std::filesystem::temp_directory_path() /
                ("cartoons-test-" + std::string(info->test_suite_name()) + "-" + info->name()))
                   .string();
    // A run that was cut short leaves its folder behind, and old saves in it would change what the
    // test sees.
    std::filesystem::remove_all(saveDir_);
    auto& s = platform::Settings::instance();
    // The reset has to come before the values below, or it would wipe them.
    s.reset();
    s.set("saveDir", saveDir_);
    s.set("language", "en-US");
    s.set("reachabilityIntervalMs", 500);
    // Films here are test cards of their address's nominal length; the decoder has its own tests.
    s.set("videoStream", "testcard");
    platform::Clock::instance().setVirtual(true);
    fresh();
    auto& lib = platform::SymbolLibrary::instance();
    // fresh() leaves the symbol library alone, so the art is loaded once per process; one known
    // symbol stands for the whole directory.
    if (!lib.has("ui::NetworkMonitor")) lib.loadDirectory(platform::SymbolLibrary::defaultDirectory());
    platform::MovieClip::installFramePhases();
    platform::setLanguageFrame(1);
    makeStage(1920, 1080);
  }

  void TearDown() override {
    if (stage_) stage_->removeChildren();
    fresh();
    runner_.reset();
    stage_.reset();
    // This was set from stage_.get(), so it would point at freed memory once the stage is gone.
    app::GameData::stage = nullptr;
    platform::Settings::instance().reset();
    std::filesystem::remove_all(saveDir_);
  }

  void fresh() {
    testsupport::freshStart();
    auto& reg = platform::ClassRegistry::instance();
    app::registerAppClasses(reg);
    ads::registerAdsClasses(reg);
    cartoons::registerCartoonClasses(reg);
  }

  // A stage of w by h, fitted, with the game data pointing at it and the frame clock running.
  void makeStage(int w, int h) {
    if (stage_) stage_->removeChildren();
    // On a second call the old runner must go before the stage it was built on is replaced.
    runner_.reset();
    stage_ = std::make_unique<platform::Stage>();
    stage_->resize(w, h);
    runner_ = std::make_unique<platform::ScriptRunner>(
        *stage_, [](const std::string&) -> platform::DisplayObjectPtr { return nullptr; }, saveDir_ + "/out");
    app::GameData::stage = stage_.get();
    app::GameData::init();
    auto ss = app::ScreenSolution::getInstance();
    // init gets 1920 by 1080 whatever the arguments are, and update gets the real size, so
    // makeStage(1280, 720) tests the fit on a smaller stage.
    ss->init(1920, 1080);
    ss->update(w, h);
    // The Ticker has a sprite of its own, so a test can empty host_ without taking the frame clock
    // off the stage.
    clockView_ = platform::make<platform::Sprite>();
    stage_->addChild(clockView_);
    app::Ticker::getInstance()->init(*clockView_);
    host_ = platform::make<platform::Sprite>();
    stage_->addChild(host_);
  }

  void frames(int n) { runner_->runFrames(n); }
  void waitMs(double ms) { runner_->waitMs(ms); }
  // Virtual frames until the condition holds, sleeping a little so loopback servers answer.
  bool until(const std::function<bool()>& done, int maxFrames = 3000, int maxMs = 8000) {
    // Virtual frames say nothing about how long a socket takes, so the wait has two limits: a
    // count of frames and real time on the steady clock.
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
    for (int i = 0; i < maxFrames && std::chrono::steady_clock::now() < end; ++i) {
      if (done()) return true;
      frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The condition may have come true in the last frame, after the loop's own check.
    return done();
  }

  // Searches everything since the log was last cleared, so a test that waits for the same words
  // twice must clear it in between.
  static bool traced(const std::string& piece) {
    for (auto& e : platform::EventLog::instance().entries())
      if (e.kind == "trace" && e.fields.value("text", "").find(piece) != std::string::npos) return true;
    return false;
  }
  static std::vector<std::string> logged(const std::string& kind, const std::string& field) {
    std::vector<std::string> out;
    // Entries keep their order, and one without the field adds an empty string, so the size equals
    // the number of events of that kind.
    for (auto& e : platform::EventLog::instance().entries())
      if (e.kind == kind) out.push_back(e.fields.value(field, ""));
    return out;
  }

  // Presses and releases the mouse at stage points, a frame apart.
  void press(double x, double y) {
    stage_->pointerDown(platform::MOUSE_POINTER_ID, x, y);
    frames(1);
  }
  void move(double x, double y) {
    stage_->pointerMove(platform::MOUSE_POINTER_ID, x, y);
    frames(1);
  }
  void release(double x, double y) {
    stage_->pointerUp(platform::MOUSE_POINTER_ID, x, y);
    frames(1);
  }
  void tap(double x, double y) {
    press(x, y);
    release(x, y);
  }
  // The stage point of an object's local point.
  static platform::Point at(const platform::DisplayObject* o, double lx = 0, double ly = 0) {
    return o->localToGlobal({lx, ly});
  }
  static platform::Point centre(const platform::DisplayObject* o) {
    auto b = o->getBounds(nullptr);
    return {b.x + b.width / 2, b.y + b.height / 2};
  }

  platform::Stage& stage() { return *stage_; }
  std::string saveDir_;
  std::unique_ptr<platform::Stage> stage_;
  // Declared after stage_ so that it is destroyed first, the order TearDown follows too.
  std::unique_ptr<platform::ScriptRunner> runner_;
  std::shared_ptr<platform::Sprite> clockView_;
  // Parent for the views under test; makeStage puts a new one here, so fetch it again after a
  // resize.
  std::shared_ptr<platform::Sprite> host_;
};
