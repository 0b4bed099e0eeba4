// One full outdoor frame at 1920 by 1080 (the frame loop's tick, tweens, clips and the world
// view's motions, then the render) with the tray open and the thirteen characters out on the
// beach, against the cost of copying one frame buffer. Also the one-off set-up of the outdoor
// floor, which cuts its background into strips.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <vector>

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
#include "platform/render/Renderer.h"
#include "platform/services/SoundService.h"
#include "platform/timeline/ClassRegistry.h"
#include "platform/timeline/MovieClip.h"
#include "platform/timeline/SymbolLibrary.h"
#include "platform/tween/Tween.h"
#include "world/WorldClasses.h"

namespace {

constexpr int kW = 1920, kH = 1080;
constexpr double kFrameMs = 1000.0 / 24;

struct World {
  std::unique_ptr<platform::Stage> stage;
  std::shared_ptr<engine::GameApp> game;

  World() {
    auto& s = platform::Settings::instance();
    s.set("saveDir", (std::filesystem::temp_directory_path() / "world-bench-save").string());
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
    stage->resize(kW, kH);
    app::GameData::stage = stage.get();
    app::MouseTouch::reset();
    app::MouseTouch::init("Linux", true);
    auto ss = app::ScreenSolution::getInstance();
    ss->init(1920, 1080);
    ss->update(kW, kH);
    app::Ticker::getInstance()->init(*stage);
    game = engine::GameApp::getInstance();
    stage->addChild(game);
    game->onStart();
    step(2);
  }
  ~World() {
    stage->removeChildren();
    game.reset();
    engine::GameApp::resetInstance();
    engine::PersonPanel::resetInstance();
    app::resetAppServices();
    platform::Tweens::killAll();
  }
  void step(int n) {
    for (int i = 0; i < n; ++i) {
      platform::Clock::instance().advance(kFrameMs);
      platform::FrameLoop::instance().runFrame();
    }
  }
  // All thirteen out of the tray and standing on the visible beach; the tray open.
  void playScene() {
    auto tray = engine::PersonPanel::getInstance();
    auto& ground = *game->floor()->childContainer;
    for (int id = 1; id <= 13; ++id) {
      auto p = tray->getPerson(id);
      p->x = 120 + (id - 1) * 140;
      p->y = 720 + (id % 3) * 110;
      p->stopMove();
      ground.addChild(p);
    }
    stage->pointerDown(1, 90, 1012);
    stage->pointerUp(1, 90, 1012);
    step(24);
  }
};

void BM_OutdoorFrame1080p(benchmark::State& state) {
  World w;
  w.playScene();
  platform::Renderer r(kW, kH);
  r.render(*w.stage);
  std::vector<uint32_t> from(size_t(kW) * kH, 0xFF123456u), to(size_t(kW) * kH);
  using Clock = std::chrono::steady_clock;
  double frameNs = 0, copyNs = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    w.step(1);
    r.render(*w.stage);
    auto t1 = Clock::now();
    std::memcpy(to.data(), from.data(), to.size() * 4);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
    auto t2 = Clock::now();
    frameNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
    copyNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
  }
  double n = double(state.iterations());
  state.counters["frame_ms"] = frameNs / n / 1e6;
  state.counters["memcpy_ms"] = copyNs / n / 1e6;
  state.counters["frame_per_memcpy"] = copyNs > 0 ? frameNs / copyNs : 0;
  state.counters["tray_open"] = engine::PersonPanel::getInstance()->isOpen() ? 1 : 0;
}

// The same frame while the scene pans under a fling: strips are culled and the switcher moves.
void BM_OutdoorFramePanning(benchmark::State& state) {
  World w;
  w.playScene();
  platform::Renderer r(kW, kH);
  r.render(*w.stage);
  double dir = -1;
  for (auto _ : state) {
    w.game->moveFloors(dir * 60);
    if (w.game->floor()->x <= w.game->minX || w.game->floor()->x >= 0) dir = -dir;
    w.step(1);
    r.render(*w.stage);
  }
}

// Making the world view: the outdoor floor, its strips, the tray and its characters.
void BM_WorldSetUp(benchmark::State& state) {
  for (auto _ : state) {
    World w;
    benchmark::DoNotOptimize(w.game.get());
  }
}

}  // namespace

BENCHMARK(BM_OutdoorFrame1080p)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OutdoorFramePanning)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldSetUp)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
