#pragma once
// Shared set-up of the ad and online services' tests: a fresh save folder, the repository's
// art, fresh app and ad services, no native parts unless a test adds its fakes, the virtual
// clock, and a stage with the headless runner to step frames and send input.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "ads/AppServices.h"
#include "app/AppClasses.h"
#include "app/GameData.h"
#include "app/MainApplication.h"
#include "app/ScreenSolution.h"
#include "app/Subsystems.h"
#include "app/Ticker.h"
#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/Stage.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/native/ExtensionRegistry.h"
#include "platform/native/NativeComponents.h"
#include "platform/native/ScriptedComponent.h"
#include "platform/native/ScriptedExtension.h"
#include "platform/services/SavedState.h"
#include "platform/services/SoundService.h"
#include "platform/timeline/ClassRegistry.h"
#include "platform/timeline/MovieClip.h"
#include "platform/timeline/SymbolLibrary.h"
#include "platform/tween/Tween.h"
#include "support/FrameWait.h"

class AdsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    saveDir_ = (std::filesystem::temp_directory_path() /
                ("ads-test-" + std::string(info->test_suite_name()) + "-" + info->name()))
                   .string();
    std::filesystem::remove_all(saveDir_);
    auto& s = platform::Settings::instance();
    s.reset();
    s.set("saveDir", saveDir_);
    s.set("language", "en-US");
    platform::Clock::instance().setVirtual(true);
    fresh();
    auto& lib = platform::SymbolLibrary::instance();
    if (!lib.has("ui::CrossPromo")) lib.loadDirectory(platform::SymbolLibrary::defaultDirectory());
    platform::MovieClip::installFramePhases();
    platform::setLanguageFrame(1);
    makeStage(1920, 1080);
  }

  void TearDown() override {
    runner_.reset();
    if (stage_) stage_->removeChildren();
    fresh();
    stage_.reset();
    platform::Settings::instance().reset();
    std::filesystem::remove_all(saveDir_);
  }

  void fresh() {
    platform::Tweens::killAll();
    platform::Timeouts::instance().reset();
    ads::resetAdsServices();
    app::resetAppServices();
    app::Subsystems::reset();
    platform::ExtensionRegistry::instance().clear();
    platform::NativeComponents::instance().clear();
    platform::SavedState::closeAll();
    platform::SoundService::instance().reset();
    platform::EventLog::instance().clear();
    auto& reg = platform::ClassRegistry::instance();
    reg.clear();
    app::registerAppClasses(reg);
    ads::registerAdsClasses(reg);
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

  // The services a test calls directly see this stage, fitted, and a running frame clock.
  void services(int w = 1920, int h = 1080) {
    if (stage_->stageWidth() != w || stage_->stageHeight() != h) stage_->resize(w, h);
    app::GameData::stage = stage_.get();
    app::GameData::init();
    auto ss = app::ScreenSolution::getInstance();
    ss->init(1920, 1080);
    ss->update(w, h);
    clockView_ = platform::make<platform::Sprite>();
    stage_->addChild(clockView_);
    app::Ticker::getInstance()->init(*clockView_);
  }

  // Poses as a device ("ios-tablet", "android-phone", ...; "" is this machine).
  static void pose(const std::string& device, const std::string& language = "en-US") {
    auto& s = platform::Settings::instance();
    s.set("device", device);
    s.set("language", language);
  }

  // The ad extension as a test fake (registered before anything opens it).
  static std::shared_ptr<platform::ScriptedExtension> fakeAdExtension() {
    auto ext = std::make_shared<platform::ScriptedExtension>("com.zuviland.anes.admob");
    platform::ExtensionRegistry::instance().add(ext->extensionId(), ext);
    return ext;
  }
  static std::shared_ptr<platform::ScriptedComponent> fakeComponent(const std::string& className) {
    auto c = std::make_shared<platform::ScriptedComponent>(className);
    platform::NativeComponents::instance().add(c);
    return c;
  }

  void frames(int n) { runner_->runFrames(n); }
  void waitMs(double ms) { runner_->waitMs(ms); }
  // Real-time frames until the condition holds (loopback replies come from other threads).
  static bool until(const std::function<bool()>& done, int maxMs = 5000) {
    return testsupport::runFramesUntil(done, 4000, maxMs);
  }
  void script(const std::string& text) { EXPECT_EQ(runner_->runText(text), 0) << runner_->failure(); }

  static bool traced(const std::string& piece) {
    for (auto& e : platform::EventLog::instance().entries())
      if (e.kind == "trace" && e.fields.value("text", "").find(piece) != std::string::npos) return true;
    return false;
  }
  // A web request whose address holds the piece has ended (with its reply or an error).
  static bool requestDone(const std::string& piece) {
    for (auto& e : platform::EventLog::instance().entries())
      if (e.kind == "request" && e.fields.value("event", "") != "load" &&
          e.fields.value("url", "").find(piece) != std::string::npos)
        return true;
    return false;
  }
  // Links opened outside the app, in order.
  static std::vector<std::string> links() {
    std::vector<std::string> out;
    for (auto& e : platform::EventLog::instance().entries())
      if (e.kind == "url") out.push_back(e.fields.value("url", e.fields.value("link", "")));
    return out;
  }
  // Names of the ad extension's calls, in order.
  static std::vector<std::string> calls(const platform::ScriptedExtension& ext) {
    std::vector<std::string> out;
    for (auto& c : ext.calls()) out.push_back(c.name);
    return out;
  }

  platform::Stage& stage() { return *stage_; }
  std::string saveDir_;
  std::unique_ptr<platform::Stage> stage_;
  std::unique_ptr<platform::ScriptRunner> runner_;
  std::shared_ptr<platform::Sprite> clockView_;
};
