// A 1280 by 720 film playing in real time: the frame loop's share (taking the due picture,
// copying it into the player's bitmap, handing sound on, drawing the 1920 by 1080 stage),
// with decoding and conversion on the decoder's thread. Reported against one frame-buffer
// copy of the same stage measured in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "FrameVsCopy.h"
#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Settings.h"
#include "platform/core/Stage.h"
#include "platform/media/FilmStream.h"
#include "platform/render/Renderer.h"
#include "platform/services/SoundService.h"
#include "support/FilmMaker.h"

namespace {

void BM_FilmFrame(benchmark::State& state) {
  const auto path = (std::filesystem::temp_directory_path() / "seaside-bench-film.mp4").string();
  av_log_set_level(AV_LOG_ERROR);
  testsupport::makeFilm(path, {.width = 1280, .height = 720, .fps = 25, .seconds = 12});
  platform::Clock::instance().setVirtual(false);  // the window's clock: the stream never waits
  platform::SoundService::instance().useRecorder();
  platform::FilmStream::trustLocalFile(path);
  platform::Stage stage;
  stage.resize(1920, 1080);
  auto surface = platform::make<platform::Sprite>();
  surface->setX(320), surface->setY(180);
  stage.addChild(surface);
  auto film = platform::make<platform::FilmStream>();
  film->attach(surface);
  film->play(path);
  platform::Renderer r(1920, 1080);
  auto& loop = platform::FrameLoop::instance();
  // Until the first picture is up.
  for (int i = 0; i < 200 && !film->picture(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    loop.runFrame();
  }
  auto next = std::chrono::steady_clock::now();
  measureFrameAgainstCopy(
      state, 1920, 1080,
      [&] {
        loop.runFrame();
        r.render(stage);
        benchmark::DoNotOptimize(r.pixels());
      },
      [&] {
        next += std::chrono::milliseconds(40);
        std::this_thread::sleep_until(next);
      });
  state.counters["film_s"] = film->time();
  film->close();
  std::filesystem::remove(path);
}
BENCHMARK(BM_FilmFrame)->Unit(benchmark::kMillisecond)->Iterations(150);

}  // namespace

BENCHMARK_MAIN();
