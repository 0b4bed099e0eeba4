// What each kind of content draws: shapes, strokes, curves, texts (Chinese too), bitmaps.
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "RenderTestUtil.h"
#include "platform/core/TextField.h"

using namespace platform;
using namespace rtest;

namespace {
constexpr uint32_t kRed = 0xFFFF0000, kBlack = 0xFF000000, kWhite = 0xFFFFFFFF;

struct ShapeCase {
  const char* name;
  std::function<void(Graphics&)> draw;
  std::vector<std::pair<int, int>> on, off;
  uint32_t colour = kRed;
};
}  // namespace

TEST(ContentRender, ShapesCoverWhatTheyShould) {
  std::vector<ShapeCase> cases = {
      {"round rect leaves its corners",
       [](Graphics& g) { g.beginFill(0xFF0000); g.drawRoundRect(10, 10, 60, 40, 30, 30); },
       {{40, 30}, {11, 30}, {40, 11}}, {{11, 11}, {68, 48}}},
      {"ellipse", [](Graphics& g) { g.beginFill(0xFF0000); g.drawEllipse(10, 20, 80, 40); },
       {{50, 40}, {12, 40}, {50, 21}}, {{14, 24}, {86, 56}, {50, 18}}},
      {"circle", [](Graphics& g) { g.beginFill(0xFF0000); g.drawCircle(50, 50, 10); },
       {{50, 50}, {41, 50}}, {{41, 41}, {61, 50}}},
      {"polygon", [](Graphics& g) { g.beginFill(0xFF0000); g.drawPolygon({{10, 10}, {90, 10}, {10, 90}}); },
       {{20, 20}, {45, 45}}, {{55, 55}, {80, 80}}},
      // The quadratic bulges to y = 30 at its middle (half way to its control point at 10).
      {"quadratic curve",
       [](Graphics& g) {
         g.beginFill(0xFF0000);
         g.moveTo(10, 50);
         g.curveTo(50, 10, 90, 50);
         g.lineTo(10, 50);
       },
       {{50, 33}, {50, 48}}, {{50, 27}, {50, 52}}},
      // The cubic with both controls at y = 10 reaches y = 20 at its middle.
      {"cubic curve",
       [](Graphics& g) {
         g.beginFill(0xFF0000);
         g.moveTo(10, 50);
         g.cubicCurveTo(10, 10, 90, 10, 90, 50);
         g.lineTo(10, 50);
       },
       {{50, 23}, {15, 45}}, {{50, 17}, {50, 53}}},
      // One path item with two sub-paths, as a loader builds a shape with a hole.
      {"even-odd fill leaves a hole",
       [](Graphics& g) {
         GraphicsItem it;
         it.kind = GraphicsItem::Path;
         it.filled = true;
         it.fill = 0xFF0000;
         for (auto [x0, y0, x1, y1] : {std::array<double, 4>{10, 10, 90, 90}, std::array<double, 4>{30, 30, 70, 70}}) {
           it.path.push_back({PathOp::Move, x0, y0});
           it.path.push_back({PathOp::Line, x1, y0});
           it.path.push_back({PathOp::Line, x1, y1});
           it.path.push_back({PathOp::Line, x0, y1});
           it.path.push_back({PathOp::Close});
         }
         g.add(it);
       },
       {{20, 20}, {80, 50}}, {{50, 50}}},
      {"stroke only",
       [](Graphics& g) { g.lineStyle(4, 0xFF0000); g.drawRect(20, 20, 60, 60); },
       {{20, 50}, {21, 50}, {50, 79}}, {{50, 50}, {25, 50}}},
      {"fill and stroke",
       [](Graphics& g) { g.beginFill(0x00FF00); g.lineStyle(6, 0xFF0000); g.drawRect(20, 20, 60, 60); },
       {{20, 50}, {50, 81}}, {{50, 50}, {10, 50}}},
      {"no fill and no stroke draws nothing", [](Graphics& g) { g.drawRect(0, 0, 100, 100); }, {}, {{50, 50}}},
      {"fill colour and alpha", [](Graphics& g) { g.beginFill(0x00FF00, 0.5); g.drawRect(0, 0, 100, 100); },
       {{50, 50}}, {}, 0xFF008000},
  };
  Renderer r(100, 100);
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = make<Shape>();
    c.draw(s->graphics);
    for (bool cache : {true, false}) {
      r.setCacheEnabled(cache);
      r.render(*s);
      for (auto [x, y] : c.on) EXPECT_TRUE(near(r.pixel(x, y), c.colour, 8)) << x << "," << y;
      for (auto [x, y] : c.off) EXPECT_EQ(red(r.pixel(x, y)), 0) << x << "," << y;
    }
  }
}

namespace {
// Column range and row range of the pixels that differ from the background.
struct Ink {
  int n = 0, l = 1 << 30, r = -1, t = 1 << 30, b = -1;
};
Ink inkOf(const Renderer& rr, uint32_t bg) {
  Ink k;
  for (int y = 0; y < rr.height(); ++y)
    for (int x = 0; x < rr.width(); ++x)
      if (diff(rr.pixel(x, y), bg) > 60) {
        ++k.n;
        k.l = std::min(k.l, x), k.r = std::max(k.r, x), k.t = std::min(k.t, y), k.b = std::max(k.b, y);
      }
  return k;
}

std::shared_ptr<TextField> field(const std::string& text, TextAlign align = TextAlign::Left) {
  auto t = make<TextField>();
  t->text = text;
  t->textColor = 0xFFFFFF;
  t->fontSize = 20;
  t->align = align;
  t->boxWidth = 200;
  t->boxHeight = 60;
  return t;
}
}  // namespace

TEST(ContentRender, TextFieldsDrawTheirText) {
  Renderer r(200, 60);
  struct Case {
    const char* name;
    std::string text;
  };
  for (auto& c : {Case{"latin", "Hello"}, Case{"chinese", "你好世界"}, Case{"mixed", "Go 出发"}}) {
    SCOPED_TRACE(c.name);
    auto t = field(c.text);
    r.render(*t);
    Ink k = inkOf(r, kBlack);
    EXPECT_GT(k.n, 40);
    // Vertically centred in the 60 pixel box, starting at the left gutter.
    EXPECT_NEAR((k.t + k.b) / 2.0, 30, 5);
    EXPECT_LT(k.l, 8);
  }
  // A CJK string draws glyphs, not empty boxes: its ink differs from another CJK string's.
  auto a = field("你好"), b = field("世界");
  r.render(*a);
  Ink ka = inkOf(r, kBlack);
  r.render(*b);
  Ink kb = inkOf(r, kBlack);
  EXPECT_NE(ka.n, kb.n);
}

TEST(ContentRender, TextAlignmentBoldAndWrap) {
  Renderer r(200, 60);
  auto left = field("Wave", TextAlign::Left), centre = field("Wave", TextAlign::Center),
       right = field("Wave", TextAlign::Right);
  r.render(*left);
  Ink kl = inkOf(r, kBlack);
  r.render(*centre);
  Ink kc = inkOf(r, kBlack);
  r.render(*right);
  Ink kr = inkOf(r, kBlack);
  EXPECT_LT(kl.r, 100);
  EXPECT_NEAR((kc.l + kc.r) / 2.0, 100, 3);
  EXPECT_GT(kr.l, 100);
  EXPECT_GT(kr.r, 190);

  auto bold = field("Wave");
  bold->bold = true;
  r.render(*bold);
  EXPECT_GT(inkOf(r, kBlack).n, kl.n * 11 / 10);

  // Wrapping breaks a long line into rows inside the box width.
  auto longText = field("the quick brown fox jumps over the lazy dog");
  longText->fontSize = 14;
  r.render(*longText);
  Ink oneLine = inkOf(r, kBlack);
  longText->wordWrap = true;
  longText->boxWidth = 120;
  r.render(*longText);
  Ink wrapped = inkOf(r, kBlack);
  EXPECT_LE(wrapped.r, 120);
  EXPECT_GT(wrapped.b - wrapped.t, (oneLine.b - oneLine.t) * 3 / 2);
  EXPECT_GT(oneLine.r, 150);  // unwrapped it runs on, clipped by the box
}

TEST(ContentRender, GraphicsTextLabelInItsBox) {
  Renderer r(200, 100);
  auto s = make<Shape>();
  s->graphics.beginFill(0x2040FF);
  s->graphics.drawRect(0, 0, 200, 100);
  s->graphics.drawText("海星", {0, 0, 200, 100}, 30, 0xFFFFFF, TextAlign::Center, true);
  r.render(*s);
  Ink k = inkOf(r, 0xFF2040FF);
  EXPECT_GT(k.n, 100);
  EXPECT_NEAR((k.l + k.r) / 2.0, 100, 4);
  EXPECT_NEAR((k.t + k.b) / 2.0, 50, 5);
}

TEST(ContentRender, TextMeasurementIsPango) {
  Renderer r(10, 10);  // installs the measurer
  TextMetrics iii = measureText("iiii", 20, false), mmm = measureText("MMMM", 20, false);
  // The estimate gives every latin letter the same width; real glyphs differ.
  EXPECT_LT(iii.width * 2, mmm.width);
  EXPECT_GT(measureText("MMMM", 20, true).width, mmm.width);
  EXPECT_GT(measureText("你好", 20, false).width, 30);
  EXPECT_GT(measureText("a\nb", 20, false).height, measureText("a", 20, false).height * 3 / 2);
  // The autoSize box follows the measured text.
  auto t = field("MMMM");
  t->autoSize = true;
  EXPECT_NEAR(t->contentBounds().width, mmm.width + 4, 0.01);
}

namespace {
// A 2 by 2 checker of black and white.
std::shared_ptr<BitmapData> checker() {
  auto b = std::make_shared<BitmapData>(2, 2, false, 0xFF000000);
  b->setPixel32(1, 0, 0xFFFFFFFF);
  b->setPixel32(0, 1, 0xFFFFFFFF);
  return b;
}
}  // namespace

TEST(ContentRender, BitmapSmoothingOnAndOffDiffer) {
  Renderer r(100, 100);
  auto bmp = make<Bitmap>(checker(), false);
  bmp->setScale(50);
  r.render(*bmp, 0xFF808080);
  // Nearest: hard cells, no grey between them.
  EXPECT_TRUE(near(r.pixel(48, 25), kBlack, 0));
  EXPECT_TRUE(near(r.pixel(52, 25), kWhite, 0));
  EXPECT_TRUE(near(r.pixel(25, 75), kWhite, 0));
  int hardGreys = inkIn(r, 0, 0, 100, 100, 0xFF808080, 100) ;
  EXPECT_EQ(hardGreys, 100 * 100);  // every pixel is black or white
  bmp->smoothing = true;
  r.render(*bmp, 0xFF808080);
  uint32_t mid = r.pixel(50, 25);
  EXPECT_GT(red(mid), 40);
  EXPECT_LT(red(mid), 215);
  // Smoothing stays inside the bitmap's box: the background around it is untouched.
  bmp->setPosition(0, 0);
  bmp->setScale(20);
  r.render(*bmp, 0xFF0000FF);
  EXPECT_TRUE(near(r.pixel(45, 20), 0xFF0000FF, 0));
  EXPECT_TRUE(near(r.pixel(20, 45), 0xFF0000FF, 0));
}

TEST(ContentRender, BitmapsInGraphicsScaleIntoTheirBox) {
  Renderer r(100, 100);
  auto s = make<Shape>();
  s->graphics.drawBitmap(checker(), {10, 10, 40, 40}, false);
  for (bool cache : {true, false}) {
    r.setCacheEnabled(cache);
    r.render(*s, 0xFF0000FF);
    EXPECT_TRUE(near(r.pixel(15, 15), kBlack, 0));
    EXPECT_TRUE(near(r.pixel(45, 15), kWhite, 0));
    EXPECT_TRUE(near(r.pixel(45, 45), kBlack, 0));
    EXPECT_TRUE(near(r.pixel(55, 30), 0xFF0000FF, 0));
  }
  // A transparent bitmap's alpha shows the background through.
  auto clear = std::make_shared<BitmapData>(1, 1, true, 0x80FFFFFF);
  auto b = make<Bitmap>(clear);
  b->setScale(10);
  r.render(*b, 0xFF000000);
  EXPECT_TRUE(near(r.pixel(5, 5), 0xFF808080, 2));
}
