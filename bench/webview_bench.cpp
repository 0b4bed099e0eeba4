// The outdoor frame (tick and render at 1920 by 1080) with and without an in-app page shown in
// the real browser helper beside it, each against a frame-buffer copy; the ratio of the two
// frame costs is what showing a page costs the game. Needs a display (run it under xvfb-run).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "BenchWorld.h"
#include "FrameVsCopy.h"
#include "platform/render/Renderer.h"
#include "platform/web/BrowserView.h"
#include "support/LoopbackServer.h"

namespace {

void frames(benchmark::State& state, bool withPage) {
  if (withPage && !std::getenv("DISPLAY")) {
    state.SkipWithError("no display: run under xvfb-run");
    return;
  }
  BenchWorld w("webview-bench-save");
  w.step(2);
  testsupport::LoopbackServer server;
  // A page that keeps its own process busy drawing, as a lively page would.
  server.route("/page", testsupport::Reply(200, "<canvas id=c width=800 height=600></canvas><script>"
                                                "var c=document.getElementById('c').getContext('2d'),t=0;"
                                                "(function f(){t++;c.fillStyle='hsl('+t%360+',70%,60%)';"
                                                "c.fillRect(0,0,800,600);requestAnimationFrame(f);})();</script>",
                                                "text/html"));
  std::shared_ptr<platform::BrowserView> view;
  if (withPage) {
    platform::Settings::instance().set("webView", "browser");
    view = platform::BrowserView::make();
    if (!view) {
      state.SkipWithError("no browser helper");
      return;
    }
    view->setViewPort({0, 0, 1280, 720});
    view->loadURL(server.url("/page"));
    view->setStage(w.stage.get());
    // Let the helper start and the page run before measuring.
    for (int i = 0; i < 60; ++i) {
      w.step(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
  }
  platform::Renderer r(BenchWorld::W, BenchWorld::H);
  r.render(*w.stage);
  measureFrameAgainstCopy(state, BenchWorld::W, BenchWorld::H, [&] {
    w.step(1);
    r.render(*w.stage);
  });
  if (view) view->dispose();
}

void BM_OutdoorFrameNoPage(benchmark::State& state) { frames(state, false); }
void BM_OutdoorFramePageShown(benchmark::State& state) { frames(state, true); }
BENCHMARK(BM_OutdoorFrameNoPage)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_OutdoorFramePageShown)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

BENCHMARK_MAIN();
