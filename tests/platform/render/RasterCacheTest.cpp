// The raster cache: the same picture as direct drawing, reuse, invalidation and its cap.
#include <gtest/gtest.h>

#include "RenderTestUtil.h"
#include "platform/core/TextField.h"

using namespace platform;
using namespace rtest;

namespace {
// Art shared by several instances, as the frames of one timeline symbol are.
class SharedArt : public DisplayObject {
 public:
  explicit SharedArt(std::shared_ptr<Graphics> g) : art(std::move(g)) {}
  std::shared_ptr<Graphics> art;
  // Each instance given the same pointer hands out that very Graphics, so their art is one shared
  // object and not just equal drawings.
  const Graphics* ownGraphics() const override { return art.get(); }
};

std::shared_ptr<Sprite> fancy(uint32_t rgb, const std::string& label) {
  auto s = make<Sprite>();
  s->graphics.beginFill(rgb);
  s->graphics.lineStyle(3, 0x202020);
  // The body is 80 by 50 around the origin, so turning or mirroring keeps it centred where it
  // stands, and a scale of side / 80 makes it `side` pixels wide, not counting the outline.
  s->graphics.drawRoundRect(-40, -25, 80, 50, 20, 20);
  // Ends the outline, so the highlight that follows is a plain fill.
  s->graphics.lineStyle();
  s->graphics.beginFill(0xFFFFFF, 0.7);
  s->graphics.drawEllipse(-30, -20, 25, 18);
  s->graphics.drawText(label, {-40, -10, 80, 30}, 16, 0x000000);
  return s;
}

struct Scene {
  std::shared_ptr<Sprite> root = make<Sprite>();
  std::vector<std::shared_ptr<Sprite>> items;
};

enum class Placement { Integer, Fractional, Rotated };

// Twelve labelled shapes and a text field: on whole pixels, or scaled, mirrored, faded and
// off the pixel grid, or turned.
Scene scene(Placement how) {
  Scene sc;
  sc.root->graphics.beginFill(0x3070A0);
  sc.root->graphics.drawRect(0, 0, 400, 300);
  const char* labels[] = {"sea", "海", "shell", "贝壳"};
  for (int i = 0; i < 12; ++i) {
    // The labels repeat every four items but the fills all differ. From i = 4 the green carries
    // into red (0x610040), and the last one, 0xD17040, still fits in 24 bits.
    auto s = fancy(0x20C040 + i * 0x101000, labels[i % 4]);
    s->setX(60 + (i % 4) * 95);
    s->setY(50 + (i / 4) * 90);
    if (how == Placement::Fractional) {
      // These offsets fall between quarter pixels: 0.37 is 0.12 away from 0.25, close to the worst
      // case of an eighth, and 0.81 is 0.06 away from 0.75. Item 10 is both shifted and scaled,
      // item 7 both shifted and faded.
      if (i % 3 == 1) s->setX(s->x() + 0.37), s->setY(s->y() + 0.81);
      if (i % 4 == 2) s->setScale(1.3);
      if (i == 5) s->setScaleX(-1);
      if (i == 7) s->setAlpha(0.6);
    }
    // Odd items turn by 17 up to 187 degrees; the even ones stay upright on whole pixels in the
    // same frame.
    if (how == Placement::Rotated && i % 2 == 1) s->setRotation(17 * i);
    sc.root->addChild(s);
    sc.items.push_back(s);
  }
  auto tf = make<TextField>();
  tf->text = "Tide 潮汐";
  tf->textColor = 0xFFEE00;
  tf->setX(10), tf->setY(260);
  tf->boxWidth = 200, tf->boxHeight = 36;
  sc.root->addChild(tf);
  return sc;
}
}  // namespace

TEST(RasterCache, CachedFramesMatchDirectDrawing) {
  struct Case {
    const char* name;
    Placement how;
    int maxDiff;     // worst channel difference anywhere
    int farPixels;   // pixels differing by more than 64
    double meanDiff; // average channel difference per pixel
  };
  // Off the grid, a blit sits within an eighth of a pixel of the drawing, which moves
  // antialiased edges a little; on it, the two are the same picture.
  for (Case c : {Case{"integer placements", Placement::Integer, 2, 0, 0.01},
                 Case{"scaled, mirrored, fractional", Placement::Fractional, 40, 0, 0.3},
                 Case{"rotated", Placement::Rotated, 4, 0, 0.01}}) {
    SCOPED_TRACE(c.name);
    Scene sc = scene(c.how);
    Renderer direct(400, 300), cached(400, 300);
    direct.setCacheEnabled(false);
    direct.render(*sc.root);
    cached.render(*sc.root);
    cached.render(*sc.root);  // the second frame blits
    // Shows that the comparison below really is with blits; without hits, two direct drawings
    // would agree and prove nothing.
    EXPECT_GT(cached.stats().hits, 10u);
    int far = 0;
    EXPECT_LE(frameDiff(direct, cached, &far, 64), c.maxDiff);
    EXPECT_LE(far, c.farPixels);
    double sum = 0;
    for (int y = 0; y < 300; ++y)
      for (int x = 0; x < 400; ++x) sum += diff(direct.pixel(x, y), cached.pixel(x, y));
    // Over 120000 pixels a mean of 0.01 allows a total difference of 1200, and 0.3 allows 36000.
    // This catches a slight shift of the whole picture that the worst-pixel limit would let
    // through.
    EXPECT_LE(sum / (400 * 300), c.meanDiff);
    if (c.how == Placement::Rotated) {
      EXPECT_TRUE(cached.savePNG(outPath("render_cache_scene.png")));
    }
  }
}

TEST(RasterCache, SecondFrameBlitsAndSharedArtIsOneSurface) {
  auto art = std::make_shared<Graphics>();
  art->beginFill(0xFF8800);
  art->drawEllipse(0, 0, 40, 30);
  art->drawText("fish", {0, 0, 40, 30}, 12, 0x000000);
  auto root = make<Sprite>();
  for (int i = 0; i < 5; ++i) {
    auto a = make<SharedArt>(art);
    // Whole-pixel steps give all five instances the same sub-pixel offset, which one shared
    // surface depends on.
    a->setX(i * 45);
    root->addChild(a);
  }
  Renderer r(240, 40);
  r.render(*root);
  EXPECT_EQ(r.stats().entries, 1u);
  EXPECT_EQ(r.stats().misses, 1u);
  // The first instance makes the surface and the other four blit it. The counts run on from frame
  // to frame, so five more hits make nine after the second frame, still with one miss.
  EXPECT_EQ(r.stats().hits, 4u);
  r.render(*root);
  EXPECT_EQ(r.stats().hits, 9u);
  EXPECT_EQ(r.stats().misses, 1u);
  EXPECT_TRUE(near(r.pixel(4 * 45 + 20, 3), 0xFFFF8800, 8));
}

// Quarter pixels show on small content only: a large picture keeps one surface for every
// sub-pixel offset, a small one a surface for each quarter.
TEST(RasterCache, LargeContentKeepsOneSurfaceForEveryQuarterPixel) {
  for (double side : {24.0, 160.0}) {
    SCOPED_TRACE(side);
    auto s = fancy(0x40A0FF, "boat");
    s->setScale(side / 80);
    auto root = make<Sprite>();
    root->addChild(s);
    Renderer r(400, 300);
    for (double x : {100.0, 100.25, 100.5, 100.75}) {
      // Only the fraction of x changes between the frames, and one renderer draws them all, so its
      // surfaces add up: four for the small shape, one for the large.
      s->setX(x), s->setY(120);
      r.render(*root);
    }
    // The 100 here only tells the two cases apart (24 and 160); it is not the size at which the
    // cache changes its ways.
    EXPECT_EQ(r.stats().entries, side > 100 ? 1u : 4u);
  }
}

TEST(RasterCache, ChangesShowAtOnce) {
  struct Case {
    const char* name;
    std::function<void(Sprite&, TextField&, BitmapData&)> change;
    // The probe must lie where the change shows. Halving scaleX shrinks the ellipse from 0..50 to
    // 0..25, so x = 40 goes from red to the bare background.
    int x, y;
    uint32_t before, after;
  };
  std::vector<Case> cases = {
      {"graphics redrawn", [](Sprite& s, TextField&, BitmapData&) {
         s.graphics.clear();
         s.graphics.beginFill(0x0000FF);
         s.graphics.drawEllipse(0, 0, 50, 50);
         s.graphics.drawText("x", {0, 0, 10, 10}, 8, 0);
       }, 25, 25, 0xFFFF0000, 0xFF0000FF},
      {"text changed", [](Sprite&, TextField& t, BitmapData&) { t.text = "."; }, 70, 25, 0xFFFFFFFF, 0xFF000000},
      {"text colour changed", [](Sprite&, TextField& t, BitmapData&) { t.textColor = 0x00FF00; }, 70, 25,
       0xFFFFFFFF, 0xFF00FF00},
      {"bitmap pixels changed", [](Sprite&, TextField&, BitmapData& b) { b.fillRect(b.rect(), 0xFF00FFFF); },
       130, 25, 0xFFFFFF00, 0xFF00FFFF},
      {"scaled", [](Sprite& s, TextField&, BitmapData&) { s.setScaleX(0.5); }, 40, 25, 0xFFFF0000, 0xFF000000},
  };
  // Each case builds its own scene and renderer, so no change or surface carries over to the next.
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto root = make<Sprite>();
    auto shape = make<Sprite>();
    shape->graphics.beginFill(0xFF0000);
    shape->graphics.drawEllipse(0, 0, 50, 50);
    shape->graphics.drawText("x", {0, 0, 10, 10}, 8, 0);
    auto text = make<TextField>();
    // Solid blocks put ink under the probe at (70, 25), which a lone full stop then leaves black.
    text->text = "██████";
    text->fontSize = 40;
    text->textColor = 0xFFFFFF;
    text->setX(50), text->boxWidth = 50, text->boxHeight = 50;
    auto bmp = std::make_shared<BitmapData>(4, 4, false, 0xFFFFFF00);
    auto withBitmap = make<Sprite>();
    // The sprite shares the bitmap, so the pixel change reaches it through the data alone, with no
    // call on the sprite itself.
    withBitmap->graphics.drawBitmap(bmp, {110, 0, 40, 50});
    withBitmap->graphics.drawText("b", {110, 0, 10, 10}, 8, 0);
    root->addChild(shape);
    root->addChild(text);
    root->addChild(withBitmap);
    Renderer r(160, 50);
    r.render(*root);
    // The second frame gives the cache a chance to serve its surfaces before the change, so a
    // stale one would show up in the frame after it.
    r.render(*root);
    EXPECT_TRUE(near(r.pixel(c.x, c.y), c.before, 8));
    c.change(*shape, *text, *bmp);
    r.render(*root);
    EXPECT_TRUE(near(r.pixel(c.x, c.y), c.after, 8));
  }
}

TEST(RasterCache, TweensDrawDirectlyUntilTheySettle) {
  struct Case {
    const char* name;
    std::function<void(Sprite&, int)> step;
  };
  for (Case c : {Case{"scale", [](Sprite& s, int i) { s.setScale(1 + i * 0.05); }},
                 Case{"rotation", [](Sprite& s, int i) { s.setRotation(i * 7); }}}) {
    SCOPED_TRACE(c.name);
    auto s = fancy(0x40A0FF, "tween");
    s->setX(100), s->setY(60);
    Renderer r(200, 120);
    r.render(*s);
    // Counts are never reset here, so each stage is judged by its difference from the snapshot
    // before.
    auto first = r.stats();
    for (int i = 1; i <= 10; ++i) {
      c.step(*s, i);
      r.render(*s);
    }
    auto during = r.stats();
    // One surface at the start, then direct drawing while the tween runs.
    EXPECT_LE(during.misses - first.misses, 1u);
    // Ten frames with at least nine direct drawings leave room for one surface made before the
    // tween is noticed.
    EXPECT_GE(during.direct - first.direct, 9u);
    r.render(*s);
    r.render(*s);
    r.render(*s);
    auto after = r.stats();
    // Three frames at rest must make exactly one new surface and blit it at least once; one frame
    // is left free for the cache to see that the tween has settled.
    EXPECT_EQ(after.misses - during.misses, 1u);
    EXPECT_GE(after.hits - during.hits, 1u);
    // Moving alone keeps using surfaces (one per quarter pixel at most).
    for (int i = 0; i < 8; ++i) {
      // From x = 100 the fractions run .25, .5, .75, 0 and round again. The surface for 0 is there
      // from the settled frames, so at most three are new.
      s->setX(s->x() + 1.25);
      r.render(*s);
    }
    auto moved = r.stats();
    EXPECT_EQ(moved.direct, after.direct);
    EXPECT_LE(moved.misses - after.misses, 3u);
  }
}

TEST(RasterCache, MemoryCapEvictsLeastRecentlyUsed) {
  Scene sc = scene(Placement::Integer);
  Renderer r(400, 300);
  // At four bytes a pixel a shape of about 83 by 53 takes some 17 KB, so twelve need about twice
  // this cap and the scene cannot be held whole.
  r.setCacheLimit(100 * 1024);
  for (int i = 0; i < 3; ++i) r.render(*sc.root);
  CacheStats st = r.stats();
  EXPECT_LE(st.bytes, 100u * 1024);
  EXPECT_GT(st.evictions, 0u);
  Renderer direct(400, 300);
  direct.setCacheEnabled(false);
  direct.render(*sc.root);
  // Evictions may cost time but not change the picture, so the bound is the one used for
  // whole-pixel placements.
  EXPECT_LE(frameDiff(direct, r), 2);
  r.invalidateCache();
  EXPECT_EQ(r.stats().entries, 0u);
  EXPECT_EQ(r.stats().bytes, 0u);
}
