// A large picture arriving: decoded inside the frame (as before) against the frame that asks
// the platform's worker for it, on the real clock.
#include <benchmark/benchmark.h>
#include <png.h>

#include <random>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "platform/web/ImageDecoder.h"
#include "platform/web/ImageLoader.h"

namespace {

// Noise compresses badly, so the decoder has real work.
const std::string& largePicture() {
  static const std::string bytes = [] {
    const int w = 2048, h = 2048;
    std::vector<uint8_t> rgba(size_t(w) * h * 4);
    std::mt19937 rng(7);
    for (auto& b : rgba) b = uint8_t(rng());
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    img.width = w;
    img.height = h;
    img.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    png_image_write_to_memory(&img, nullptr, &size, 0, rgba.data(), 0, nullptr);
    std::string out(size, '\0');
    png_image_write_to_memory(&img, out.data(), &size, 0, rgba.data(), 0, nullptr);
    out.resize(size);
    return out;
  }();
  return bytes;
}

void BM_DecodeInsideTheFrame(benchmark::State& state) {
  const std::string& png = largePicture();
  for (auto _ : state) {
    std::string error;
    benchmark::DoNotOptimize(platform::ImageDecoder::decode(png, error));
  }
}
BENCHMARK(BM_DecodeInsideTheFrame)->Unit(benchmark::kMillisecond);

// The frame in which the picture is asked for; the frames until it arrives are not timed.
void BM_FrameAskingTheWorkerToDecode(benchmark::State& state) {
  platform::Clock::instance().setVirtual(false);
  const std::string& png = largePicture();
  for (auto _ : state) {
    state.PauseTiming();
    auto loader = platform::make<platform::ImageLoader>();
    std::string bytes = png;
    state.ResumeTiming();
    loader->loadBytes(std::move(bytes));
    platform::FrameLoop::instance().runFrame();
    state.PauseTiming();
    while (!loader->bitmapData()) platform::FrameLoop::instance().runFrame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FrameAskingTheWorkerToDecode)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
