// Cost of the tween engine: a frame of 1000 running tweens, and 1000 tweens starting at once
// (each start looks for older tweens of its target to take properties from).
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/DisplayObject.h"
#include "platform/tween/Tween.h"

using namespace platform;

static void BM_TickThousandTweens(benchmark::State& state) {
  Clock::instance().setVirtual(true);
  Tweens::killAll();
  std::vector<std::shared_ptr<Sprite>> sprites;
  for (int i = 0; i < 1000; ++i) {
    sprites.push_back(make<Sprite>());
    TweenOptions o;
    o.repeat = -1;
    o.yoyo = true;
    Tweens::to(sprites.back(), 1 + i % 7 * 0.1, {{"x", 500}, {"alpha", 0}}, o);
  }
  for (auto _ : state) {
    Clock::instance().advance(1000.0 / 24);
    Tweens::tick();
  }
  Tweens::killAll();
}
BENCHMARK(BM_TickThousandTweens);

static void BM_StartThousandTweens(benchmark::State& state) {
  Clock::instance().setVirtual(true);
  std::vector<std::shared_ptr<ValueObject>> targets;
  for (int i = 0; i < 1000; ++i) {
    targets.push_back(make<ValueObject>());
    (*targets.back())["x"] = 0;
  }
  for (auto _ : state) {
    for (auto& t : targets) Tweens::to(t, 0.5, {{"x", 10}});
    Clock::instance().advance(1000.0 / 24);
    Tweens::tick();
    state.PauseTiming();
    Tweens::killAll();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartThousandTweens);

BENCHMARK_MAIN();
