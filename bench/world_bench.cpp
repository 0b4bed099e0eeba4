// The game's real frame at 1920 by 1080: the frame loop's tick (tweens, clips, the world
// view's motions) and then the render as the window does it, with the game's own root and
// layers, the tray open and the thirteen characters standing on the visible beach. Each case
// prints its ratio to a hot frame-buffer copy measured in the same run. Also the one-off
// set-up of the world view.
#include <benchmark/benchmark.h>

#include <cmath>

#include "BenchWorld.h"
#include "app/DayNightListener.h"
#include "FrameVsCopy.h"
#include "platform/render/Renderer.h"

namespace {

constexpr int kW = BenchWorld::W, kH = BenchWorld::H;

struct World : BenchWorld {
  platform::Renderer frame{kW, kH};

  World() : BenchWorld("world-bench-save") { step(2); }

  // The floor at `floorX`, all thirteen out of the tray and standing on the visible beach,
  // the tray open; then a few frames so that everything settles.
  void playScene(double floorX) {
    game->moveFloors(floorX - game->floor()->x());
    auto tray = engine::PersonPanel::getInstance();
    auto& grd = ground();
    for (int id = 1; id <= 13; ++id) {
      auto p = tray->getPerson(id);
      auto at = grd.globalToLocal({120.0 + (id - 1) * 140, 720.0 + (id % 3) * 110});
      p->setX(at.x), p->setY(at.y);
      p->stopMove();
      grd.addChild(p);
    }
    openTray();
    frame.resetStats();
    damaged = 0, shown = 0, shifted = 0;
  }
  void openTray() {
    auto tray = engine::PersonPanel::getInstance();
    auto b = tray->btn()->getBounds(stage.get());
    double bx = b.x + b.width / 2, by = b.y + b.height / 2;
    stage->pointerDown(1, bx, by);
    stage->pointerUp(1, bx, by);
    step(24);
    show();
  }
  // The tray closes itself after a while untouched; between timed frames it is opened again.
  void keepTrayOpen() {
    if (!engine::PersonPanel::getInstance()->isOpen()) openTray();
  }
  // What the window does after a tick: draws what changed.
  void show() {
    frame.renderChanges(*stage);
    const auto& change = frame.lastChange();
    for (auto& r : change.drawn) damaged += double(r.area()) / (double(kW) * kH);
    shifted += change.shifted ? 1 : 0;
    ++shown;
  }
  double damaged = 0;  // screens drawn, summed
  int shifted = 0;     // frames that moved the last frame's pixels
  int shown = 0;
  void tickAndShow() {
    step(1);
    show();
  }
  void report(benchmark::State& state) const {
    state.counters["tray_open"] = engine::PersonPanel::getInstance()->isOpen() ? 1 : 0;
    state.counters["floor_x"] = game->floor()->x();
    state.counters["drawn_per_frame"] = shown ? damaged / shown : 0;
    state.counters["shifted_per_frame"] = shown ? double(shifted) / shown : 0;
    auto st = frame.stats();
    double n = shown ? shown : 1;
    state.counters["hits_per_frame"] = double(st.hits) / n;
    state.counters["misses_per_frame"] = double(st.misses) / n;
    state.counters["direct_per_frame"] = double(st.direct) / n;
    state.counters["cache_MB"] = double(st.bytes) / (1 << 20);
  }
};

// Nothing moves: the frame should cost its tick only.
void still(benchmark::State& state, double floorX) {
  World w;
  w.playScene(floorX);
  measureFrameAgainstCopy(state, kW, kH, [&] { w.tickAndShow(); }, [&] { w.keepTrayOpen(); });
  w.report(state);
}
void BM_WorldStillWholePixel(benchmark::State& state) { still(state, -3000); }
// The tick alone, for the still frame to be held against.
void BM_WorldTickOnly(benchmark::State& state) {
  World w;
  w.playScene(-3000.37);
  measureFrameAgainstCopy(state, kW, kH, [&] { w.step(1); }, [&] { w.keepTrayOpen(); });
  w.report(state);
}
void BM_WorldStillFractional(benchmark::State& state) { still(state, -3000.37); }
// Finding out that nothing changed, without the tick: the walk of the display tree.
void BM_WorldUnchangedFrame(benchmark::State& state) {
  World w;
  w.playScene(-3000.37);
  measureFrameAgainstCopy(state, kW, kH, [&] { w.show(); });
  w.report(state);
}

// The floor creeps by a fraction of a pixel each frame, so it rests at a new fractional
// offset every time.
void BM_WorldCreeping(benchmark::State& state) {
  World w;
  w.playScene(-3000.25);
  double dir = -0.37;
  measureFrameAgainstCopy(state, kW, kH, [&] {
    w.game->moveFloors(dir);
    if (w.game->floor()->x() <= -3400 || w.game->floor()->x() >= -2600) dir = -dir;
    w.tickAndShow();
  }, [&] { w.keepTrayOpen(); });
  w.report(state);
}

// Panned by a finger and flung: the finger drags in fractional steps for a few frames, lets
// go, and the fling slides the scene until it rests; then the same the other way.
void panning(benchmark::State& state, bool night) {
  World w;
  w.playScene(-3000.5);
  if (night) {
    app::DayNightListener::getInstance()->change();
    w.step(12);
    w.show();
    w.frame.resetStats();
  }
  double fingerX = 0, dir = -1;
  int phase = 0;  // frames into the current gesture
  measureFrameAgainstCopy(state, kW, kH, [&] {
    constexpr double y = 420;
    if (phase == 0) {
      fingerX = dir < 0 ? 1400 : 500;
      w.stage->pointerDown(7, fingerX, y);
    }
    if (phase < 8) {
      fingerX += dir * 37.3;
      w.stage->pointerMove(7, fingerX, y);
    } else if (phase == 8) {
      w.stage->pointerUp(7, fingerX, y);
    }
    w.tickAndShow();
    if (++phase == 20) {
      phase = 0;
      double fx = w.game->floor()->x();
      if (fx < -9000 || fx > -1500) dir = -dir;
    }
  }, [&] { w.keepTrayOpen(); });
  w.report(state);
}
void BM_WorldPanningByFling(benchmark::State& state) { panning(state, false); }
// The same by night: the night layers and the night strips over and in the floor.
void BM_WorldPanningByFlingAtNight(benchmark::State& state) { panning(state, true); }

// Making the world view: the outdoor floor, its strips, the tray and its characters.
void BM_WorldSetUp(benchmark::State& state) {
  for (auto _ : state) {
    World w;
    benchmark::DoNotOptimize(w.game.get());
  }
}

}  // namespace

BENCHMARK(BM_WorldStillWholePixel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldStillFractional)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldTickOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldUnchangedFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldCreeping)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldPanningByFling)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldPanningByFlingAtNight)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldSetUp)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
