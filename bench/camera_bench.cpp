// The camera's live preview: one redraw of its 132 by 80 screen from the framed part of the
// outdoor floor, and the copy of the screen that a photo is made from.
#include <benchmark/benchmark.h>

#include "BenchWorld.h"
#include "world/common/UCamera.h"

namespace {

struct CameraOnTheBeach : BenchWorld {
  std::shared_ptr<world::common::UCamera> camera;

  CameraOnTheBeach() : BenchWorld("camera-bench-save") {
    camera = platform::ClassRegistry::instance().create<world::common::UCamera>(world::common::UCamera::CLASS_NAME);
    auto p = ground().globalToLocal({900, 800});
    camera->setX(p.x), camera->setY(p.y);
    ground().addChild(camera);
    step(1);
  }
  ~CameraOnTheBeach() { camera.reset(); }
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
