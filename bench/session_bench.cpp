// Peak memory of a whole session: the world view on a 1920 by 1080 stage, the thirteen
// characters out, the beach panned from one end to the other by day, night asked for there,
// and panned back by night, every frame ticked and drawn as the window draws it. The session
// runs in a child process of its own, so that its peak is not the benchmark runner's.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "BenchWorld.h"
#include "app/DayNightListener.h"
#include "platform/render/Renderer.h"

extern char** environ;

namespace {

constexpr const char* kChildFlag = "--session-child";

// Pans by `step` units a frame until the floor stops moving; returns the frames drawn.
int panToTheEnd(BenchWorld& w, platform::Renderer& r, double step) {
  int frames = 0;
  for (double last = w.game->floor()->x() + 1; last != w.game->floor()->x(); ++frames) {
    last = w.game->floor()->x();
    w.game->moveFloors(step);
    w.step(1);
    r.renderChanges(*w.stage);
  }
  return frames;
}

int runSession() {
  BenchWorld w("session-bench-save");
  platform::Renderer r(BenchWorld::W, BenchWorld::H);
  auto tray = engine::PersonPanel::getInstance();
  for (int id = 1; id <= 13; ++id) {
    auto p = tray->getPerson(id);
    auto at = w.ground().globalToLocal({120.0 + (id - 1) * 140, 760.0 + (id % 3) * 90});
    p->setX(at.x), p->setY(at.y);
    p->stopMove();
    w.ground().addChild(p);
  }
  w.step(24);
  r.renderChanges(*w.stage);
  int frames = panToTheEnd(w, r, -61.7);
  app::DayNightListener::getInstance()->change();
  w.step(24);
  frames += panToTheEnd(w, r, 61.7);
  std::printf("session frames %d\n", frames);
  return frames > 100 ? 0 : 1;
}

void BM_SessionPeakMemory(benchmark::State& state) {
  double peakMB = 0;
  for (auto _ : state) {
    char self[4096] = {};
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) {
      state.SkipWithError("cannot find the benchmark program");
      return;
    }
    char* argv[] = {self, const_cast<char*>(kChildFlag), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, self, nullptr, nullptr, argv, environ) != 0) {
      state.SkipWithError("cannot start the session");
      return;
    }
    int status = 0;
    rusage use{};
    if (wait4(pid, &status, 0, &use) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the session failed");
      return;
    }
    peakMB = double(use.ru_maxrss) / 1024;  // kilobytes on Linux
  }
  state.counters["peak_MB"] = peakMB;
}
BENCHMARK(BM_SessionPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], kChildFlag) == 0) return runSession();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
