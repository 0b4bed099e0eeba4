// Frame cost of the renderer at 1920 by 1080: two full-screen bitmaps and 150 sprites (shapes
// and labels, 30 of them tilted), against the cost of copying one frame buffer; and the frame
// drawn by its changes over five thousand sprites that stand still.
#include <benchmark/benchmark.h>

#include "FrameVsCopy.h"

#include <chrono>
#include <cstring>
#include <vector>

#include "platform/core/BitmapData.h"
#include "platform/core/DisplayObject.h"
#include "platform/core/TextField.h"
#include "platform/render/Renderer.h"

using namespace platform;

namespace {
constexpr int kW = 1920, kH = 1080;

struct Scene {
  std::shared_ptr<Sprite> root = make<Sprite>();
  // Shares in some of root's children, kept so that they can be turned without searching the tree.
  std::vector<std::shared_ptr<DisplayObject>> turning;
};

std::shared_ptr<BitmapData> backdrop() {
  auto b = std::make_shared<BitmapData>(kW, kH, false, 0xFF000000);
  uint32_t* px = b->pixels();
  // Red grows with x and green with y, while blue and alpha stay fixed: at x 960 red is 960 * 255
  // / 1920 = 127, and in the last column 254.
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      px[size_t(y) * kW + x] = 0xFF000000u | uint32_t(x * 255 / kW) << 16 | uint32_t(y * 255 / kH) << 8 | 0x80u;
  // The pixels were written through a bare pointer, which the bitmap can't notice by itself, so
  // this comes after the last write.
  b->touch();
  return b;
}

// A transparent overlay: clear in the middle, darkening towards the edges.
std::shared_ptr<BitmapData> overlay() {
  auto b = std::make_shared<BitmapData>(kW, kH, true, 0x00000000);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      // Offsets from the centre as a share of the screen, from -0.5 to 0.5. The middle of a side
      // gives 0.25 * 600 = 150, and a corner gives 300, which is capped at 255.
      double dx = (x - kW / 2.0) / kW, dy = (y - kH / 2.0) / kH;
      int a = std::min(255, int((dx * dx + dy * dy) * 600));
      // Only alpha is set, so the overlay is black; pixels that come to 0 keep the clear value
      // from the constructor.
      if (a > 0) b->pixels()[size_t(y) * kW + x] = uint32_t(a) << 24;
    }
  b->touch();
  return b;
}

DisplayObjectPtr sprite(int i) {
  auto s = make<Sprite>();
  Graphics& g = s->graphics;
  uint32_t colour = 0x204060u + uint32_t(i) * 0x030507u;
  switch (i % 3) {
    case 0:  // a labelled button
      g.beginFill(colour);
      g.lineStyle(3, 0x202020);
      g.drawRoundRect(-60, -30, 120, 60, 24, 24);
      g.lineStyle();
      g.drawText(i % 2 ? "shell" : "贝壳", {-60, -30, 120, 60}, 22, 0xFFFFFF);
      break;
    case 1:  // a fish of curves
      g.beginFill(colour);
      g.moveTo(-50, 0);
      g.curveTo(-10, -40, 40, 0);
      g.lineTo(60, -20);
      g.lineTo(60, 20);
      g.lineTo(40, 0);
      g.curveTo(-10, 40, -50, 0);
      g.beginFill(0xFFFFFF);
      g.drawCircle(-30, -5, 6);
      break;
    default: {  // a text field on a plate
      g.beginFill(colour, 0.8);
      g.drawEllipse(-70, -35, 140, 70);
      auto t = make<TextField>();
      t->text = i % 2 ? "Seaside" : "海边";
      t->fontSize = 24;
      t->textColor = 0x101010;
      t->align = TextAlign::Center;
      t->boxWidth = 140, t->boxHeight = 40;
      t->setX(-70), t->setY(-20);
      s->addChild(t);
      break;
    }
  }
  s->setX(80 + (i % 15) * 124);
  s->setY(60 + (i / 15) * 100);
  return s;
}

Scene buildScene() {
  Scene sc;
  sc.root->addChild(make<Bitmap>(backdrop()));
  for (int i = 0; i < 150; ++i) {
    auto s = sprite(i);
    if (i % 5 == 0) {
      s->setRotation(i * 7);
      sc.turning.push_back(s);
    }
    sc.root->addChild(s);
  }
  sc.root->addChild(make<Bitmap>(overlay()));
  return sc;
}

void frames(benchmark::State& state, bool cache, bool spin) {
  Scene sc = buildScene();
  Renderer r(kW, kH);
  r.setCacheEnabled(cache);
  r.render(*sc.root);  // warm the cache and the bitmap wrappers
  r.resetStats();
  measureFrameAgainstCopy(state, kW, kH, [&] {
    if (spin)
      for (auto& t : sc.turning) t->setRotation(t->rotation() + 3);
    r.render(*sc.root);
  });
  double n = double(state.iterations());
  CacheStats st = r.stats();
  state.counters["hits_per_frame"] = double(st.hits) / n;
  state.counters["direct_per_frame"] = double(st.direct) / n;
  state.counters["cache_MB"] = double(st.bytes) / (1 << 20);
}

// The game's usual frame: tilted art stands still.
void BM_Frame1080p(benchmark::State& state) { frames(state, true, false); }
// The same still scene with the cache off, to show what the cache saves.
void BM_Frame1080pNoCache(benchmark::State& state) { frames(state, false, false); }
// The 30 tilted sprites turn every frame, so they are drawn afresh each time.
void BM_Frame1080pTurning(benchmark::State& state) { frames(state, true, true); }

// Five thousand sprites, forty deep rows of them with a picture among them, drawn by their
// changes: nothing changes, or one sprite deep down moves every frame.
void manyStill(benchmark::State& state, bool oneMoves) {
  auto root = make<Sprite>();
  std::shared_ptr<Sprite> mover;
  for (int row = 0; row < 40; ++row) {
    auto band = make<Sprite>();
    band->setY(row * 26);
    root->addChild(band);
    for (int col = 0; col < 125; ++col) {
      auto s = make<Sprite>();
      s->setX(col * 15);
      s->graphics.beginFill(0x203040 + uint32_t(row * 0x050000 + col * 0x000100));
      s->graphics.drawRect(0, 0, 12, 20);
      band->addChild(s);
      if (row == 20 && col == 60) mover = s;
    }
  }
  auto pic = make<Bitmap>(std::make_shared<BitmapData>(64, 64, true, 0x80FFFFFF));
  static_cast<Sprite*>(root->getChildAt(30))->addChild(pic);
  Renderer r(kW, kH);
  r.renderChanges(*root);
  double x = mover->x();
  measureFrameAgainstCopy(state, kW, kH, [&] {
    if (oneMoves) mover->setX(x += 0.25);
    r.renderChanges(*root);
  });
}
void BM_FiveThousandStill(benchmark::State& state) { manyStill(state, false); }
void BM_FiveThousandOneMoving(benchmark::State& state) { manyStill(state, true); }

// The bare copy as a case of its own, which also reports throughput: 1920 * 1080 * 4 = 8294400
// bytes a round.
void BM_CopyFrameBuffer(benchmark::State& state) {
  std::vector<uint32_t> from(size_t(kW) * kH, 0xFF123456u), to(size_t(kW) * kH);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), to.size() * 4);
    // This and the next line keep the compiler from dropping a copy whose result is never read.
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(to.size() * 4));
}
}  // namespace

BENCHMARK(BM_Frame1080p)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame1080pNoCache)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame1080pTurning)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FiveThousandStill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FiveThousandOneMoving)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyFrameBuffer)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
