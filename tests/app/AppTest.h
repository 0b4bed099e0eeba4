#pragma once
// Shared set-up of the app frame's tests: a fresh save folder, the repository's art, the app's
// classes, fresh services and the virtual clock, plus a stage and the headless runner to step
// frames and send input with runner-script lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/AppClasses.h"
#include "app/MainApplication.h"
#include "app/Subsystems.h"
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

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    saveDir_ = (std::filesystem::temp_directory_path() /
                ("appframe-test-" + std::string(info->test_suite_name()) + "-" + info->name()))
                   .string();
    std::filesystem::remove_all(saveDir_);
    auto& s = platform::Settings::instance();
    s.reset();
    s.set("saveDir", saveDir_);
    s.set("language", "en-US");
    platform::Clock::instance().setVirtual(true);
    fresh();
    auto& lib = platform::SymbolLibrary::instance();
    if (!lib.has("ui::RewardsCollection")) lib.loadDirectory(platform::SymbolLibrary::defaultDirectory());
    platform::MovieClip::installFramePhases();
    platform::setLanguageFrame(1);
    makeStage(1920, 1080);
  }

  void TearDown() override {
    runner_.reset();
    if (stage_) stage_->removeChildren();
    fresh();
    stage_.reset();
    std::filesystem::remove_all(saveDir_);
  }

  // Everything a fresh launch would find (the save folder stays).
  void fresh() {
    platform::Tweens::killAll();
    platform::Timeouts::instance().reset();
    app::resetAppServices();
    app::Subsystems::reset();
    platform::SavedState::closeAll();
    platform::SoundService::instance().reset();
    platform::EventLog::instance().clear();
    auto& reg = platform::ClassRegistry::instance();
    reg.clear();
    app::registerAppClasses(reg);
  }

  void makeStage(int w, int h) {
    runner_.reset();
    if (stage_) stage_->removeChildren();
    stage_ = std::make_unique<platform::Stage>();
    stage_->resize(w, h);
    runner_ = std::make_unique<platform::ScriptRunner>(
        *stage_,
        [](const std::string& cls) -> platform::DisplayObjectPtr {
          return platform::ClassRegistry::instance().create(cls.empty() ? app::ROOT_CLASS : cls);
        },
        saveDir_ + "/out");
  }

  // A second launch in the same process: services forgotten, files read again.
  void restart(int w = 1920, int h = 1080) {
    runner_.reset();
    if (stage_) stage_->removeChildren();
    fresh();
    makeStage(w, h);
  }

  app::MainApplication* startApp() {
    runner_->start("");
    return root();
  }
  app::MainApplication* root() const { return dynamic_cast<app::MainApplication*>(runner_->root()); }

  void frames(int n) { runner_->runFrames(n); }
  void waitMs(double ms) { runner_->waitMs(ms); }
  // Runner lines ("tap @btnPlay 1", "expect ..."); fails the test on a failed line.
  void script(const std::string& text) {
    EXPECT_EQ(runner_->runText(text), 0) << runner_->failure();
  }
  // Frames until the root reaches the phase (or a time limit of virtual time passes).
  bool runUntil(app::MainApplication::Phase p, double limitMs = 30000) {
    const double end = platform::Clock::instance().now() + limitMs;
    while (root()->phase() != p && platform::Clock::instance().now() < end) frames(1);
    return root()->phase() == p;
  }
  app::MainApplication* startToTitle() {
    auto* r = startApp();
    EXPECT_TRUE(runUntil(app::MainApplication::Phase::Title));
    return r;
  }

  // Sound log entries of an action ("play", "stop", "end") for an id.
  static int soundCount(const std::string& action, const std::string& id) {
    int n = 0;
    for (auto& e : platform::EventLog::instance().entries())
      if (e.kind == "sound" && e.fields.value("action", "") == action && e.fields.value("id", "") == id) ++n;
    return n;
  }
  static bool traced(const std::string& piece) {
    for (auto& e : platform::EventLog::instance().entries())
      if (e.kind == "trace" && e.fields.value("text", "").find(piece) != std::string::npos) return true;
    return false;
  }

  platform::Stage& stage() { return *stage_; }
  const std::string& saveDir() const { return saveDir_; }

  std::string saveDir_;
  std::unique_ptr<platform::Stage> stage_;
  std::unique_ptr<platform::ScriptRunner> runner_;
};
