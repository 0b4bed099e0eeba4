// The camera's live preview: one redraw of its 132 by 80 screen from the framed part of the
// outdoor floor, and the copy of the screen that a photo is made from.
#include <benchmark/benchmark.h>

#include <filesystem>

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
#include "platform/core/Stage.h"
#include "platform/services/SoundService.h"
#include "platform/timeline/ClassRegistry.h"
#include "platform/timeline/MovieClip.h"
#include "platform/timeline/SymbolLibrary.h"
#include "platform/tween/Tween.h"
#include "world/WorldClasses.h"
#include "world/common/UCamera.h"

namespace {

struct CameraOnTheBeach {
  std::unique_ptr<platform::Stage> stage;
  std::shared_ptr<engine::GameApp> game;
  std::shared_ptr<world::common::UCamera> camera;

  CameraOnTheBeach() {
    auto& s = platform::Settings::instance();
    s.set("saveDir", (std::filesystem::temp_directory_path() / "camera-bench-save").string());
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
    stage->resize(1920, 1080);
    app::GameData::stage = stage.get();
    app::MouseTouch::reset();
    app::MouseTouch::init("Linux", true);
    auto ss = app::ScreenSolution::getInstance();
    ss->init(1920, 1080);
    ss->update(1920, 1080);
    app::Ticker::getInstance()->init(*stage);
    game = engine::GameApp::getInstance();
    stage->addChild(game);
    game->onStart();
    camera = platform::ClassRegistry::instance().create<world::common::UCamera>(world::common::UCamera::CLASS_NAME);
    auto& ground = *game->floor()->childContainer;
    auto p = ground.globalToLocal({900, 800});
    camera->x = p.x, camera->y = p.y;
    ground.addChild(camera);
    platform::Clock::instance().advance(1000.0 / 24);
    platform::FrameLoop::instance().runFrame();
  }
  ~CameraOnTheBeach() {
    stage->removeChildren();
    camera.reset();
    game.reset();
    engine::GameApp::resetInstance();
    engine::PersonPanel::resetInstance();
    app::resetAppServices();
    platform::Tweens::killAll();
  }
};

void BM_PreviewRedraw(benchmark::State& state) {
  CameraOnTheBeach w;
  for (auto _ : state) {
    w.camera->drawPreview();
    benchmark::DoNotOptimize(w.camera->previewData()->pixels());
  }
}
BENCHMARK(BM_PreviewRedraw)->Unit(benchmark::kMicrosecond);

void BM_PhotoCopy(benchmark::State& state) {
  CameraOnTheBeach w;
  for (auto _ : state) benchmark::DoNotOptimize(w.camera->previewData()->clone());
}
BENCHMARK(BM_PhotoCopy)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
