#pragma once
// The ad and online services' tests: the app's and the ads' classes on the shared game test
// set-up, with no native parts unless a test adds its fakes.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/AppServices.h"
#include "app/AppClasses.h"
#include "app/GameData.h"
#include "app/MainApplication.h"
#include "app/ScreenSolution.h"
#include "app/Subsystems.h"
#include "app/Ticker.h"
#include "platform/core/EventLog.h"
#include "platform/native/ExtensionRegistry.h"
#include "platform/native/NativeComponents.h"
#include "platform/native/ScriptedComponent.h"
#include "platform/native/ScriptedExtension.h"
#include "support/FrameWait.h"
#include "support/GameTest.h"

class AdsTest : public GameTest {
 protected:
  std::string savePrefix() const override { return "ads-test"; }
  std::string artProbe() const override { return "ui::CrossPromo"; }
  std::string defaultRoot() const override { return app::ROOT_CLASS; }
  void registerClasses(platform::ClassRegistry& reg) override {
    app::registerAppClasses(reg);
    ads::registerAdsClasses(reg);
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

  // Real-time frames until the condition holds (loopback replies come from other threads).
  static bool until(const std::function<bool()>& done, int maxMs = 15000) {
    return testsupport::runFramesUntil(done, 4000, maxMs);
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

  std::shared_ptr<platform::Sprite> clockView_;
};
