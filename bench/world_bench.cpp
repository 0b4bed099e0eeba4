// One full outdoor frame at 1920 by 1080 (the frame loop's tick, tweens, clips and the world
// view's motions, then the render) with the tray open and the thirteen characters out on the
// beach, against the cost of copying one frame buffer. Also the one-off set-up of the outdoor
// floor, which cuts its background into strips.
#include <benchmark/benchmark.h>

#include "BenchWorld.h"
#include "FrameVsCopy.h"
#include "platform/render/Renderer.h"

namespace {

constexpr int kW = BenchWorld::W, kH = BenchWorld::H;

struct World : BenchWorld {
  World() : BenchWorld("world-bench-save") { step(2); }
  // All thirteen out of the tray and standing on the visible beach; the tray open.
  void playScene() {
    auto tray = engine::PersonPanel::getInstance();
    auto& grd = ground();
    for (int id = 1; id <= 13; ++id) {
      auto p = tray->getPerson(id);
      p->x = 120 + (id - 1) * 140;
      p->y = 720 + (id % 3) * 110;
      p->stopMove();
      grd.addChild(p);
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
  measureFrameAgainstCopy(state, kW, kH, [&] {
    w.step(1);
    r.render(*w.stage);
  });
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
