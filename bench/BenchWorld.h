/*
 * Prepares process-wide singletons, then puts the game on a stage of its own, and undoes this when
 * the object dies. Since the clock, settings and class registry are shared, worlds should live one
 * after another, not side by side. Callers place objects through ground(), then call step() to let
 * time pass.
 */
#pragma once
// The world view on a touch stage (1920 by 1080 unless told), built as the app frame would build it, for
// benchmarks that measure the outdoor scene; frames step the virtual clock at 24 a second.
#include <filesystem>
#include <memory>
#include <string>

#include "app/AppClasses.h"
#include "app/GameData.h"
#include "app/MouseTouch.h"
#include "app/ScreenSolution.h"
#include "app/Ticker.h"
#include "engine/EngineClasses.h"
#include "engine/GameApp.h"
#include "engine/PersonPanel.h"
#include "engine/base/BaseFloor.h"
#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Settings.h"
#include "platform/core/Single.h"
#include "platform/core/Stage.h"
#include "platform/services/SoundService.h"
#include "platform/timeline/ClassRegistry.h"
#include "platform/timeline/MovieClip.h"
#include "platform/timeline/SymbolLibrary.h"
#include "platform/tween/Tween.h"
#include "world/WorldClasses.h"

struct BenchWorld {
  static constexpr int W = 1920, H = 1080;
  std::unique_ptr<platform::Stage> stage;
  std::shared_ptr<engine::GameApp> game;

  // Settings and classes are in place before the game is fetched, and the game joins the stage
  // before onStart(). Symbols already loaded are kept, while the class registry is emptied and
  // refilled for each world.
  explicit BenchWorld(const std::string& saveName, int w = W, int h = H) {
    auto& s = platform::Settings::instance();
    s.set("saveDir", (std::filesystem::temp_directory_path() / saveName).string());
    platform::Clock::instance().setVirtual(true);
    auto& lib = platform::SymbolLibrary::instance();
    if (!lib.has("ui::Tambrila")) lib.loadDirectory(platform::SymbolLibrary::defaultDirectory());
    auto& reg = platform::ClassRegistry::instance();
    reg.clear();
    app::registerAppClasses(reg);
    engine::registerEngineClasses(reg);
    world::registerWorldClasses(reg);
    platform::MovieClip::installFramePhases();
    platform::SoundService::instance().useRecorder();
    stage = std::make_unique<platform::Stage>();
    stage->resize(w, h);
    app::GameData::stage = stage.get();
    app::MouseTouch::reset();
    app::MouseTouch::init("Linux", true);
    auto ss = app::ScreenSolution::getInstance();
    ss->init(1920, 1080);
    ss->update(w, h);
    app::Ticker::getInstance()->init(*stage);
    game = engine::GameApp::getInstance();
    stage->addChild(game);
    game->onStart();
  }
  // The game is let go before the singletons are reset; the stage, a member, is destroyed after
  // this body.
  ~BenchWorld() {
    stage->removeChildren();
    game.reset();
    platform::Singles::resetAll();
    platform::Tweens::killAll();
  }
  // The clock moves before each frame runs, so step(24) covers 1000 ms of virtual time.
  void step(int n) {
    for (int i = 0; i < n; ++i) {
      platform::Clock::instance().advance(1000.0 / 24);
      platform::FrameLoop::instance().runFrame();
    }
  }
  // Children take local coordinates, so convert stage points with globalToLocal() first.
  platform::DisplayObjectContainer& ground() const { return *game->floor()->childContainer; }
};
