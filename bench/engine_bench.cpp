// Cost of resolving one drop on a floor and of one depth sort, on floors of 10, 100 and 1000
// laid-down objects, and of a sort among 1600 objects piled on one spot.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/base/BaseFloor.h"
#include "engine/base/InteractiveObj.h"
#include "engine/vo/SortChildren.h"
#include "engine/disableShapes/AreaMarkers.h"
#include "engine/disableShapes/DisableShape.h"
#include "platform/core/Clock.h"
#include "platform/core/Stage.h"
#include "platform/timeline/ClassRegistry.h"
#include "platform/timeline/SymbolLibrary.h"

namespace {

using engine::base::BaseFloor;
using engine::base::InteractiveObj;

class BenchFloor : public BaseFloor {
 public:
  void initData() override {
    BaseFloor::initData();
    setScrollRect(platform::Rectangle{0, 0, 4000, 1200});
  }
};

std::shared_ptr<InteractiveObj> thing(double x, double y) {
  auto o = platform::make<InteractiveObj>();
  o->graphics.beginFill(0x446688);
  o->graphics.drawRect(-20, -40, 40, 40);
  o->setX(x), o->setY(y);
  return o;
}

// A floor with a ground line, a few areas and `n` objects spread over it (or all on one spot).
struct Scene {
  platform::Stage stage;
  std::shared_ptr<BenchFloor> floor;
  std::shared_ptr<platform::Sprite> hand;

  explicit Scene(int n, bool oneSpot = false) {
    static bool loaded = false;
    if (!loaded) {
      loaded = true;
      platform::SymbolLibrary::instance().loadString(R"({
        "bench::Floor": {"frames": 1, "children": [
          {"symbol": "bench::Plain", "name": "containerView"},
          {"symbol": "bench::Areas", "name": "areaViews"}]},
        "bench::Plain": {"frames": 1},
        "bench::Areas": {"frames": 1, "children": [
          {"symbol": "bench::Area", "at": [200, 700]}, {"symbol": "bench::Area", "at": [1200, 800]},
          {"symbol": "bench::Area", "at": [2200, 900]}, {"symbol": "bench::Ground"}]},
        "bench::Area": {"frames": 1, "children": [{"rect": [0, 0, 300, 80]}]},
        "bench::Ground": {"frames": 1, "children": [
          {"name": "p1", "circle": [0, 0, 2], "at": [0, 640]}, {"name": "p2", "circle": [0, 0, 2], "at": [1000, 650]},
          {"name": "p3", "circle": [0, 0, 2], "at": [2000, 640]}, {"name": "p4", "circle": [0, 0, 2], "at": [4000, 650]}]}})",
                                                     "bench.json");
      auto& reg = platform::ClassRegistry::instance();
      reg.add<BenchFloor>("bench::Floor");
      reg.add<engine::disableShapes::DisableLine>("bench::Ground");
      reg.add<engine::disableShapes::Disable2Bottom>("bench::Area");
    }
    floor = platform::ClassRegistry::instance().create<BenchFloor>("bench::Floor");
    stage.addChild(floor);
    auto& rnd = platform::Random::instance();
    rnd.seed(7);
    for (int i = 0; i < n; ++i)
      floor->childContainer->addChild(oneSpot ? thing(1200, 800) : thing(rnd.next() * 3900 + 50, rnd.next() * 400 + 660));
    hand = platform::make<platform::Sprite>();
    stage.addChild(hand);
  }
};

void BM_HandleDrop(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  auto o = thing(0, 0);
  for (auto _ : state) {
    scene.hand->addChild(o);
    o->setX(1500), o->setY(300);
    engine::vo::TouchedPointItem item(o);
    scene.floor->handleDrop(item);
    o->stopMove();
  }
}
BENCHMARK(BM_HandleDrop)->Arg(10)->Arg(100)->Arg(1000);

// range(1) 1 piles every object on one spot: the moved one then passes all the others.
void BM_DepthSort(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)), state.range(1) != 0);
  auto& c = *scene.floor->childContainer;
  auto* last = c.getChildAt(c.numChildren() - 1);
  bool up = false;
  for (auto _ : state) {
    // The same child moved to a new landing place each time, to the front and to the back, so
    // the order keeps changing (a counter of our own: state.iterations() holds still in the loop).
    up = !up;
    engine::vo::SortChildren::sort(c, last, platform::Point{0, up ? 400.0 : -400.0});
  }
}
BENCHMARK(BM_DepthSort)->Args({10, 0})->Args({100, 0})->Args({1000, 0})->Args({1600, 1});

}  // namespace

BENCHMARK_MAIN();
