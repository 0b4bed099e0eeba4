// What a house-ad feed costs the frame loop from the request to the icons' list: a small feed
// against one of 29 MB (1.2 million entries), served from a loopback server. Reported per
// feed: busy_ms, the main thread's time in frames until the feed was read or refused, and
// max_frame_ms, its longest frame. The large one is refused at its cap, so it should cost
// about what the small one does; the same feed uncapped shows what reading it would cost.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "ads/CPManager.h"
#include "ads/Endpoints.h"
#include "platform/core/FrameLoop.h"
#include "platform/web/UrlLoader.h"
#include "support/LoopbackServer.h"

namespace {

std::string feedOf(size_t entries) {
  std::string s = R"({"baseUrl":"https://a.test/res/","apps":[)";
  s.reserve(entries * 25 + 64);
  for (size_t i = 0; i < entries; ++i) s += std::string(i ? "," : "") + R"({"icon":"i.png","link":""})";
  return s + "]}";
}

void BM_Feed(benchmark::State& state) {
  const size_t entries = size_t(state.range(0));
  testsupport::LoopbackServer server;
  server.route("/feed", testsupport::Reply(200, feedOf(entries), "application/json"));
  auto manager = ads::CPManager::getInstance();
  double busy = 0, longest = 0;
  for (auto _ : state) {
    auto loader = platform::make<platform::UrlLoader>();
    if (state.range(1)) loader->maxBytes = ads::Endpoints::SMALL_REPLY_BYTES;
    bool done = false;
    auto finish = platform::EventListener::fn(nullptr, [&](platform::Event& e) {
      if (e.type() == platform::Event::COMPLETE) manager->readFeed(loader->data());
      done = true;
    });
    loader->addEventListener(platform::Event::COMPLETE, finish);
    loader->addEventListener(platform::ErrorEvent::IO_ERROR, finish);
    loader->load(server.url("/feed"));
    while (!done) {
      const auto t0 = std::chrono::steady_clock::now();
      platform::FrameLoop::instance().runFrame();
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
      busy += ms;
      longest = std::max(longest, ms);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  state.counters["busy_ms"] = benchmark::Counter(busy / double(state.iterations()));
  state.counters["max_frame_ms"] = benchmark::Counter(longest);
}
// {entries, capped}: the uncapped large feed shows what reading it whole would cost.
BENCHMARK(BM_Feed)->Args({50, 1})->Args({1200000, 1})->Args({1200000, 0})->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
