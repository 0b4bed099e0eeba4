#pragma once
// Shared set-up of the game's test suites: a fresh save folder per test, the repository's art,
// fresh services and the virtual clock, a stage and the headless runner to step frames and send
// input with runner-script lines. A suite says which classes it registers; hooks add what its
// stage needs.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Clock.h"
#include "platform/core/EventLog.h"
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
#include "support/FreshStart.h"

class GameTest : public ::testing::Test {
 protected:
  // Names the save folder of each test ("<prefix>-<suite>-<test>").
  virtual std::string savePrefix() const = 0;
  // The suite's classes, registered anew on every fresh start.
  virtual void registerClasses(platform::ClassRegistry& registry) = 0;
  // A symbol whose presence tells that the repository's art is loaded.
  virtual std::string artProbe() const = 0;
  // The class `start` makes when the runner is given none.
  virtual std::string defaultRoot() const { return ""; }
  // Called once a new stage and runner stand.
  virtual void stageReady() {}

  void SetUp() override {
    auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    saveDir_ = (std::filesystem::temp_directory_path() /
                (savePrefix() + "-" + info->test_suite_name() + "-" + info->name()))
                   .string();
    std::filesystem::remove_all(saveDir_);
    auto& s = platform::Settings::instance();
    s.reset();
    s.set("saveDir", saveDir_);
    s.set("language", "en-US");
    platform::Clock::instance().setVirtual(true);
    fresh();
    auto& lib = platform::SymbolLibrary::instance();
    if (!lib.has(artProbe())) lib.loadDirectory(platform::SymbolLibrary::defaultDirectory());
    platform::MovieClip::installFramePhases();
    platform::setLanguageFrame(1);
    makeStage(1920, 1080);
  }

  void TearDown() override {
    dropStage();
    fresh();
    platform::Settings::instance().reset();
    std::filesystem::remove_all(saveDir_);
  }

  // Everything a fresh launch would find (the save folder stays).
  void fresh() {
    testsupport::freshStart();
    registerClasses(platform::ClassRegistry::instance());
  }

  void makeStage(int w, int h) {
    dropStage();
    stage_ = std::make_unique<platform::Stage>();
    stage_->resize(w, h);
    std::string root = defaultRoot();
    runner_ = std::make_unique<platform::ScriptRunner>(
        *stage_,
        [root](const std::string& cls) -> platform::DisplayObjectPtr {
          return platform::ClassRegistry::instance().create(cls.empty() ? root : cls);
        },
        saveDir_ + "/out");
    stageReady();
  }

  void frames(int n) { runner_->runFrames(n); }
  void waitMs(double ms) { runner_->waitMs(ms); }
  double now() const { return platform::Clock::instance().now(); }
  // Runner lines ("tap @btnPlay 1", "drag 1 ...", "expect ..."); fails the test on a failed line.
  void script(const std::string& text) { EXPECT_EQ(runner_->runText(text), 0) << runner_->failure(); }

  // Sound log entries of an action ("play", "stop", "end") for an id; plays by default.
  static int soundCount(const std::string& action, const std::string& id) {
    int n = 0;
    for (auto& e : platform::EventLog::instance().entries())
      if (e.kind == "sound" && e.fields.value("action", "") == action && e.fields.value("id", "") == id) ++n;
    return n;
  }
  static int soundCount(const std::string& id) { return soundCount("play", id); }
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

  // Takes the stage and its root away (before services are forgotten, as at a real exit).
  void dropStage() {
    runner_.reset();
    if (stage_) stage_->removeChildren();
    stage_.reset();
  }
};
