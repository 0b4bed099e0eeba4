// Drawing only what changed: a frame drawn from the last one by its damage is the frame drawn
// whole, an unchanged frame draws nothing, and opaque pictures go on at whole pixels.
#include <gtest/gtest.h>

#include <functional>

#include "RenderTestUtil.h"
#include "platform/core/TextField.h"

using namespace platform;
using namespace rtest;

namespace {
constexpr int kW = 320, kH = 200;

// Colour follows from position, so a misplaced copy shows up: at (7, 1) red is 259 & 255 = 3 and
// green is 11. Every pixel has alpha FF even when transparent is set; the flag changes just how
// the bitmap is declared.
std::shared_ptr<BitmapData> stripes(int w, int h, bool transparent) {
  auto b = std::make_shared<BitmapData>(w, h, transparent, 0xFF000000);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      b->pixels()[size_t(y) * w + x] = 0xFF000000u | uint32_t((x * 37) & 255) << 16 | uint32_t((y * 11) & 255) << 8;
  // The loop writes straight into pixels(), so the bitmap has to be told that its contents
  // changed.
  b->touch();
  return b;
}

// One tree holding the kinds of content whose changes are tested: overlap, picture, text, mask,
// group alpha, scroll window and something off the screen. The members are handles through which a
// case reaches the part it changes.
struct Scene {
  std::shared_ptr<Sprite> root = make<Sprite>();
  std::shared_ptr<Sprite> a = rectSprite(10, 10, 40, 30, 0xFF0000);
  std::shared_ptr<Sprite> b = rectSprite(30, 20, 40, 30, 0x00FF00, 0.6);
  std::shared_ptr<Bitmap> pic = make<Bitmap>(stripes(60, 40, true));
  std::shared_ptr<TextField> label = make<TextField>();
  std::shared_ptr<Sprite> masked = rectSprite(0, 0, 60, 60, 0x3050F0);
  std::shared_ptr<Sprite> maskShape = rectSprite(0, 0, 30, 30, 0xFFFFFF);
  std::shared_ptr<Sprite> group = make<Sprite>();
  std::shared_ptr<Sprite> scroller = make<Sprite>();
  std::shared_ptr<Sprite> offscreen = rectSprite(1000, 10, 20, 20, 0xFFFF00);

  Scene() {
    // Opaque and as large as the frame, so whatever moves away uncovers pixels that must be
    // repainted.
    root->addChild(make<Bitmap>(stripes(kW, kH, false)));
    root->addChild(a);
    root->addChild(b);
    pic->setX(120), pic->setY(12);
    root->addChild(pic);
    label->text = "sea";
    label->setX(200), label->setY(10);
    label->textColor = 0xFFFFFF;
    root->addChild(label);
    masked->setX(20), masked->setY(100);
    maskShape->setX(30), maskShape->setY(110);
    // The mask shape is in the tree as well, with a position of its own. It covers (30, 110) to
    // (60, 140), which lies inside the masked square at (20, 100) to (80, 160).
    masked->setMask(maskShape);
    root->addChild(masked);
    root->addChild(maskShape);
    group->setAlpha(0.5);
    // This child and the next overlap from 170 to 190 across and 120 to 140 down, where the result
    // depends on how the group's 0.5 alpha is applied.
    group->addChild(rectSprite(150, 100, 40, 40, 0xFF00FF));
    group->addChild(rectSprite(170, 120, 40, 40, 0x00FFFF));
    root->addChild(group);
    // Shows a 50 by 50 window at (240, 120); the child, 80 wide, is cut off at its right and
    // bottom edges.
    scroller->setScrollRect(Rectangle{0, 0, 50, 50});
    scroller->setX(240), scroller->setY(120);
    scroller->addChild(rectSprite(10, 10, 80, 80, 0xFFA000));
    root->addChild(scroller);
    root->addChild(offscreen);
  }
};
}  // namespace

TEST(FrameDamage, EveryKindOfChangeRedrawsAsAWholeFrameWould) {
  // Moving by 7.3 takes a from 10..50 to 17.3..57.3, so the damage must include both places and
  // the partly covered edge pixels. The added sprite goes in at index 2, between a and b.
  struct Case {
    const char* what;
    std::function<void(Scene&)> change;
  } cases[] = {
      {"move", [](Scene& s) { s.a->setX(s.a->x() + 7.3); }},
      {"alpha", [](Scene& s) { s.b->setAlpha(0.2); }},
      {"hide", [](Scene& s) { s.pic->setVisible(false); }},
      {"redraw", [](Scene& s) { s.a->graphics.beginFill(0x0000FF), s.a->graphics.drawCircle(80, 150, 12); }},
      {"pixels", [](Scene& s) { s.pic->bitmapData->fillRect({5, 5, 20, 10}, 0xFFFFFFFF); }},
      {"text", [](Scene& s) { s.label->text = "shell"; }},
      {"add", [](Scene& s) { s.root->addChildAt(rectSprite(100, 60, 30, 30, 0x808080), 2); }},
      {"remove", [](Scene& s) { s.root->removeChild(s.b.get()); }},
      {"reorder", [](Scene& s) { s.root->swapChildren(s.a.get(), s.b.get()); }},
      {"mask moves", [](Scene& s) { s.maskShape->setX(s.maskShape->x() + 12); }},
      {"group child", [](Scene& s) { s.group->getChildAt(1)->setY(s.group->getChildAt(1)->y() + 9); }},
      {"scroll", [](Scene& s) { s.scroller->setScrollRect(Rectangle{20, 5, 50, 50}); }},
      {"scale", [](Scene& s) { s.pic->setScaleX(1.5); }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new scene for every case, because the change alters it.
    Scene s;
    Renderer partial(kW, kH), whole(kW, kH);
    // The first frame is drawn whole and becomes the one that the damage is measured against.
    partial.renderChanges(*s.root);
    c.change(s);
    PixelRect d = partial.renderChanges(*s.root);
    EXPECT_FALSE(d.empty());
    EXPECT_LT(d.area(), kW * kH);  // a part, not the frame
    whole.render(*s.root);
    // Compared exactly: a stale pixel outside the damage or a seam along its border counts as a
    // failure.
    EXPECT_EQ(frameDiff(partial, whole), 0);
  }
}

TEST(FrameDamage, AFrameThatChangesNothingOnTheScreenDrawsNothing) {
  Scene s;
  Renderer r(kW, kH);
  EXPECT_EQ(r.renderChanges(*s.root), (PixelRect{0, 0, kW, kH}));
  EXPECT_TRUE(r.renderChanges(*s.root).empty());
  // Changes off the screen, or to what is hidden or fully transparent, show nothing either.
  s.offscreen->setX(s.offscreen->x() + 50);
  // It is visible already, so setting it again must not count as a change.
  s.group->getChildAt(0)->setVisible(true);
  EXPECT_TRUE(r.renderChanges(*s.root).empty());
  s.pic->setVisible(false);
  // Hiding is itself a change on the screen and uses up one frame; the pixels painted afterwards
  // are in a picture nobody sees.
  EXPECT_FALSE(r.renderChanges(*s.root).empty());
  s.pic->bitmapData->fillRect({0, 0, 10, 10}, 0xFF00FF00);
  EXPECT_TRUE(r.renderChanges(*s.root).empty());
  // Another background or size is a whole new frame.
  EXPECT_EQ(r.renderChanges(*s.root, 0xFF102030), (PixelRect{0, 0, kW, kH}));
  // The background is the same as in the frame before, so the size alone forces the full redraw.
  r.resize(200, 100);
  EXPECT_EQ(r.renderChanges(*s.root, 0xFF102030), (PixelRect{0, 0, 200, 100}));
}

TEST(FrameDamage, AnOpaquePictureGoesOnAtWholePixelsUnfiltered) {
  auto data = stripes(64, 32, false);
  for (bool cache : {true, false}) {
    SCOPED_TRACE(cache);
    auto root = make<Sprite>();
    // Smoothing is on, so a filtered draw at the fractional offset would blend neighbouring pixels
    // and fail the exact comparison below.
    auto pic = make<Bitmap>(data, true);
    // Rounds to the nearest pixel: 10.4 to 10 and 20.6 to 21.
    pic->setX(10.4), pic->setY(20.6);
    root->addChild(pic);
    Renderer r(120, 80);
    r.setCacheEnabled(cache);
    r.render(*root);
    // A straight copy at (10, 21): every pixel the picture's own.
    for (int y = 0; y < 32; y += 5)
      for (int x = 0; x < 64; x += 7) ASSERT_EQ(r.pixel(10 + x, 21 + y), data->getPixel32(x, y)) << x << "," << y;
  }
}

TEST(FrameDamage, AScaledOpaquePictureIsMadeOnceAtTheScreensScale) {
  auto data = stripes(200, 100, false);
  auto root = make<Sprite>();
  auto pic = make<Bitmap>(data, true);
  pic->setScale(0.9);
  root->addChild(pic);
  Renderer cached(240, 140), direct(240, 140);
  // With the cache off this renderer filters the picture anew, giving the reference for the cached
  // one.
  direct.setCacheEnabled(false);
  cached.render(*root);
  // The first render had to make the surface. Clearing the counters after it lets the test demand
  // no misses at all, while the entry itself stays in the cache.
  cached.resetStats();
  // Panned through fractional offsets: one surface serves them all.
  for (double x : {3.1, 3.35, 3.6, 3.85, 4.1}) {
    pic->setX(x);
    cached.render(*root);
  }
  EXPECT_EQ(cached.stats().entries, 1u);
  EXPECT_EQ(cached.stats().misses, 0u);
  // One hit for each of the five offsets.
  EXPECT_EQ(cached.stats().hits, 5u);
  // Within half a pixel of the filtered picture drawn directly: compare at the rounded place.
  pic->setX(4);
  cached.render(*root);
  direct.render(*root);
  int differing = 0;
  frameDiff(cached, direct, &differing, 8);
  // Fewer than 672 of the 33600 pixels may differ, 2 percent, which leaves room for small
  // differences in filtering.
  EXPECT_LT(differing, 240 * 140 / 50);
}

TEST(FrameDamage, APictureMadeWhereADeadOneLayIsDrawnAsItself) {
  // A strip dropped and another made: the allocator often hands out the same address, which
  // must not pass for the same picture (in the damage or the raster cache).
  for (double scale : {1.0, 1.4}) {
    SCOPED_TRACE(scale);
    auto root = make<Sprite>();
    auto pic = make<Bitmap>(std::make_shared<BitmapData>(120, 80, false, 0xFFE0A020), true);
    pic->setScale(scale);
    root->addChild(pic);
    Renderer partial(kW, kH);
    partial.renderChanges(*root);
    // Freed before the next one is made. Assigning the new bitmap directly would build it while
    // the old one still lived, so the address could not be reused. The equal size makes reuse
    // likelier.
    pic->bitmapData.reset();
    pic->bitmapData = std::make_shared<BitmapData>(120, 80, false, 0xFF2080C0);
    partial.renderChanges(*root);
    Renderer whole(kW, kH);
    whole.render(*root);
    EXPECT_EQ(frameDiff(partial, whole), 0);
  }
}

namespace {
// Rows of nested sprites, four deep, with one picture shown by two bitmaps far apart: most of
// the tree stays still while one thing in its depths changes.
struct DeepScene {
  std::shared_ptr<Sprite> root = make<Sprite>();
  // One bitmap behind both picA and picB, so painting into it must damage two places.
  std::shared_ptr<BitmapData> shared = stripes(24, 16, true);
  std::vector<std::shared_ptr<Sprite>> leaves;
  std::vector<std::shared_ptr<Sprite>> mids;
  std::shared_ptr<Bitmap> picA = make<Bitmap>(shared), picB = make<Bitmap>(shared);

  DeepScene() {
    for (int row = 0; row < 6; ++row) {
      auto branch = make<Sprite>();
      branch->setY(row * 32);
      root->addChild(branch);
      for (int col = 0; col < 8; ++col) {
        auto mid = make<Sprite>();
        mid->setX(col * 38 + 4);
        auto inner = make<Sprite>();
        inner->setY(3);
        // The colour steps with row and column, so a leaf drawn in another's place is noticed.
        auto leaf = rectSprite(0, 0, 22, 18, 0x204060 + uint32_t(row * 0x1F0000 + col * 0x001F00));
        inner->addChild(leaf);
        // Overlaps the leaf from 12 to 22 across and 10 to 18 down, so swapping the two changes
        // the picture.
        inner->addChild(rectSprite(12, 10, 14, 12, 0xE0C040, 0.7));
        mid->addChild(inner);
        branch->addChild(mid);
        // Filled row by row, so index = row * 8 + col: leaves[17] is row 2, column 1.
        leaves.push_back(leaf);
        mids.push_back(mid);
      }
    }
    picA->setX(2), picA->setY(4);
    picB->setX(6), picB->setY(2);
    // mids[9] is row 1, column 1, which puts picA at (44, 36). mids[40] is row 5, column 0, which
    // puts picB at (10, 162).
    mids[9]->addChild(picA);
    mids[40]->addChild(picB);
  }
};
}  // namespace

TEST(FrameDamage, ADeepChangeInAStillTreeIsDrawnAsAWholeFrameWould) {
  // The turn by 390 degrees looks like one by 30. Moving across gives leaf 47 a new parent, so
  // both its old and its new place must be redrawn.
  struct Case {
    const char* what;
    std::function<void(DeepScene&)> change;
  } cases[] = {
      {"move", [](DeepScene& s) { s.leaves[17]->setX(5.5); }},
      {"turn", [](DeepScene& s) { s.leaves[23]->setRotation(390); }},
      {"scale", [](DeepScene& s) { s.mids[30]->setScale(1.3); }},
      {"alpha", [](DeepScene& s) { s.leaves[2]->setAlpha(0.3); }},
      {"hide", [](DeepScene& s) { s.leaves[44]->setVisible(false); }},
      {"blend", [](DeepScene& s) { s.mids[12]->setBlendMode(BlendMode::Difference); }},
      {"redraw", [](DeepScene& s) { s.leaves[33]->graphics.drawCircle(4, 4, 6); }},
      {"shared pixels", [](DeepScene& s) { s.shared->fillRect({2, 2, 10, 8}, 0xFFFFFFFF); }},
      {"new picture", [](DeepScene& s) { s.picB->bitmapData = stripes(30, 10, false); }},
      {"window", [](DeepScene& s) { s.mids[20]->setScrollRect(Rectangle{4, 2, 14, 12}); }},
      {"mask", [](DeepScene& s) { s.mids[5]->setMask(s.leaves[6]); }},
      {"reorder", [](DeepScene& s) {
         // Child 0 of a mid is the inner sprite that the constructor added first, holding the leaf
         // and the patch over it.
         auto* inner = static_cast<Sprite*>(s.mids[27]->getChildAt(0));
         inner->swapChildren(inner->getChildAt(0), inner->getChildAt(1));
       }},
      {"add", [](DeepScene& s) { s.mids[38]->addChild(rectSprite(5, 5, 9, 9, 0xFFFFFF)); }},
      {"remove", [](DeepScene& s) { s.mids[38]->removeChildAt(0); }},
      {"move across", [](DeepScene& s) { s.mids[1]->addChild(s.leaves[47]); }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    DeepScene s;
    Renderer partial(kW, kH), whole(kW, kH);
    partial.renderChanges(*s.root);
    // A still frame first, so the damage seen after the change comes from the change alone.
    EXPECT_TRUE(partial.renderChanges(*s.root).empty());
    c.change(s);
    PixelRect d = partial.renderChanges(*s.root);
    EXPECT_FALSE(d.empty());
    EXPECT_LT(d.area(), kW * kH);
    whole.render(*s.root);
    EXPECT_EQ(frameDiff(partial, whole), 0);
    // The partial frame must also have brought the remembered state up to date, or the same damage
    // would be reported again.
    EXPECT_TRUE(partial.renderChanges(*s.root).empty());
    // A second change elsewhere, in a part that was taken over whole last time.
    s.leaves[46]->setY(4);
    EXPECT_FALSE(partial.renderChanges(*s.root).empty());
    // The scene has moved on, so the reference is drawn again before comparing.
    whole.render(*s.root);
    EXPECT_EQ(frameDiff(partial, whole), 0);
  }
}
