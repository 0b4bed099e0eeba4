#pragma once
// Shared set-up of the world's tests: a fresh save folder, the repository's art, every class
// of the app, the engine, the characters and the world, fresh services, the virtual clock, a
// touch stage with the headless runner (runner lines send fingers by id) and the world view
// on it, as the app frame would put it there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>
#include <filesystem>
#include <memory>
#include <string>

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
#include "engine/Person.h"
#include "engine/PersonPanel.h"
#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/Stage.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/headless/TreeQuery.h"
#include "platform/services/SavedState.h"
#include "platform/services/SoundService.h"
#include "platform/timeline/ClassRegistry.h"
#include "platform/timeline/MovieClip.h"
#include "platform/timeline/SymbolLibrary.h"
#include "platform/tween/Tween.h"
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

class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    saveDir_ = (std::filesystem::temp_directory_path() /
                ("world-test-" + std::string(info->test_suite_name()) + "-" + info->name()))
                   .string();
    std::filesystem::remove_all(saveDir_);
    auto& s = platform::Settings::instance();
    s.reset();
    s.set("saveDir", saveDir_);
    s.set("language", "en-US");
    platform::Clock::instance().setVirtual(true);
    fresh();
    auto& lib = platform::SymbolLibrary::instance();
    if (!lib.has("ui::Tambrila")) lib.loadDirectory(platform::SymbolLibrary::defaultDirectory());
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

  void fresh() {
    platform::Tweens::killAll();
    platform::Timeouts::instance().reset();
    engine::GameApp::resetInstance();
    engine::PersonPanel::resetInstance();
    engine::Person::resetCounters();
    app::resetAppServices();
    app::GameData::foodListener.clear();
    platform::SavedState::closeAll();
    platform::SoundService::instance().reset();
    platform::EventLog::instance().clear();
    auto& reg = platform::ClassRegistry::instance();
    reg.clear();
    app::registerAppClasses(reg);
    engine::registerEngineClasses(reg);
    engine::registerCharacterClasses(reg);
    world::registerWorldClasses(reg);
  }

  void makeStage(int w, int h, bool banner = false) {
    runner_.reset();
    if (stage_) stage_->removeChildren();
    stage_ = std::make_unique<platform::Stage>();
    stage_->resize(w, h);
    stage_->touchSupported = true;
    runner_ = std::make_unique<platform::ScriptRunner>(
        *stage_,
        [](const std::string& cls) -> platform::DisplayObjectPtr {
          return platform::ClassRegistry::instance().create(cls);
        },
        saveDir_ + "/out");
    app::GameData::stage = stage_.get();
    app::MouseTouch::reset();
    app::MouseTouch::init("Linux", true);
    auto ss = app::ScreenSolution::getInstance();
    ss->init(1920, 1080);
    ss->update(w, h);
    // A 320 x 50 banner at the top, as the title screen's banner would be.
    if (banner) ss->onBannerReceived(320, 50);
    app::Ticker::getInstance()->init(*stage_);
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
    o->x = at.x, o->y = at.y;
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

  engine::PersonPanel* tray() const { return engine::PersonPanel::getInstance().get(); }
  std::shared_ptr<engine::Person> person(int id) const { return engine::PersonPanel::getInstance()->getPerson(id); }

  void frames(int n) { runner_->runFrames(n); }
  void waitMs(double ms) { runner_->waitMs(ms); }
  double now() const { return platform::Clock::instance().now(); }
  // Runner lines ("down 1 100 200", "expect ..."); fails the test on a failed line.
  void script(const std::string& text) { EXPECT_EQ(runner_->runText(text), 0) << runner_->failure(); }
  platform::Point stageOf(const platform::DisplayObject& o, platform::Point local = {}) const {
    return o.localToGlobal(local);
  }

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
  std::shared_ptr<engine::GameApp> game_;
};
