// A scroll layer that pans moves the last frame's pixels and draws only what the move uncovers
// and what does not pan with it; whatever happens alongside, the frame is the frame drawn whole.
#include <gtest/gtest.h>

#include <functional>

#include "RenderTestUtil.h"
#include "platform/core/TextField.h"

using namespace platform;
using namespace rtest;

namespace {
constexpr int kW = 320, kH = 200;

std::shared_ptr<BitmapData> sand(int w, int h) {
  auto b = std::make_shared<BitmapData>(w, h, false, 0xFF000000);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      b->pixels()[size_t(y) * w + x] = 0xFF000000u | uint32_t((x * 7) & 255) << 16 | uint32_t((y * 3 + x) & 255) << 8 | 90;
  b->touch();
  return b;
}

// The place is drawn into the graphics and the sprite itself stays at 0, so a later setX moves the
// blob relative to where it was drawn. The body is see-through, so whatever lies beneath it has to
// be right as well.
std::shared_ptr<Sprite> blob(double x, double y, uint32_t rgb) {
  auto s = make<Sprite>();
  s->graphics.beginFill(rgb, 0.8);
  s->graphics.drawCircle(x, y, 14);
  s->graphics.beginFill(0xFFFFFF);
  s->graphics.drawCircle(x - 4, y - 4, 3);
  s->graphics.drawCircle(x + 4, y - 4, 3);
  return s;
}

// A floor of two strips and things standing on it, under a static banner and a button, over
// a static sun that shows where the floor's top is bare.
struct Beach {
  std::shared_ptr<Sprite> root = make<Sprite>();
  std::shared_ptr<Sprite> sun = rectSprite(250, 5, 40, 40, 0xFFD000);
  std::shared_ptr<Sprite> floor = make<Sprite>();
  std::shared_ptr<Sprite> crab = blob(60.3, 120.6, 0xE04020);
  std::shared_ptr<Sprite> shell = blob(190.7, 150.2, 0xF0C0E0);
  // Starts around x = 600 on the screen, well outside the frame, and comes into view only on a
  // long pan.
  std::shared_ptr<Sprite> faraway = blob(700.4, 130, 0x2060E0);
  std::shared_ptr<Sprite> pair = make<Sprite>();
  std::shared_ptr<TextField> sign = make<TextField>();
  std::shared_ptr<Sprite> banner = rectSprite(0, 170, kW, 30, 0x203040, 0.7);
  std::shared_ptr<Sprite> button = rectSprite(8, 8, 24, 24, 0x40C040);

  Beach() {
    root->addChild(sun);
    floor->setScrollLayer(true);
    // Leaves 100 pixels of sand off the left edge, so a pan to the right has something to uncover
    // too.
    floor->setX(-100.4);
    auto left = make<Bitmap>(sand(400, 150));
    left->setY(50);
    auto right = make<Bitmap>(sand(400, 150));
    // The strips overlap by ten pixels (390 against 400), so no gap opens between them.
    right->setX(390), right->setY(50);
    floor->addChild(left);
    floor->addChild(right);
    floor->addChild(crab);
    floor->addChild(shell);
    floor->addChild(faraway);
    // The two blobs in the group overlap (12.7 apart with a radius of 14), so they must be faded
    // as one picture and not one by one.
    pair->setAlpha(0.6);
    pair->addChild(blob(300.2, 90, 0x30A030));
    pair->addChild(blob(312.9, 96, 0xA03030));
    floor->addChild(pair);
    sign->text = "shop";
    sign->setX(250.6), sign->setY(60.3);
    sign->textColor = 0x000000;
    floor->addChild(sign);
    // The order matters to the tests that insert by index: sun 0, floor 1, banner 2, button 3.
    root->addChild(floor);
    root->addChild(banner);
    root->addChild(button);
  }
};

// Draws the change on top of the last frame and checks it against the frame drawn whole.
struct Pair {
  // Both renderers live as long as the pair, because the partial one builds on the frame it drew
  // last. A test therefore calls check once before its change, to give it that frame.
  Renderer partial{kW, kH}, whole{kW, kH};
  void check(Sprite& root) {
    partial.renderChanges(root);
    whole.render(root);
    int n = 0;
    // No tolerance at all: n counts each pixel that differs by even one step in a channel.
    EXPECT_EQ(frameDiff(partial, whole, &n), 0) << n << " pixels differ";
  }
};
}  // namespace

TEST(ScrollLayer, APanMovesThePixelsAndDrawsWhatItUncovers) {
  struct Case {
    const char* what;
    std::function<void(Beach&)> change;
    // Whether the pan can be served by moving pixels. From -100.4 to -137.7 the floor goes from
    // -100 to -138 in whole pixels, a shift of 38. From -100.4 to -100.1 it stays at -100, and a
    // pan of 400 is wider than the 320-pixel frame, so neither of those shifts.
    bool shifts;
  } cases[] = {
      {"left by a fraction", [](Beach& b) { b.floor->setX(b.floor->x() - 37.3); }, true},
      {"right", [](Beach& b) { b.floor->setX(b.floor->x() + 21.65); }, true},
      {"down and across", [](Beach& b) { b.floor->setX(b.floor->x() - 9.5), b.floor->setY(b.floor->y() + 6.2); }, true},
      {"less than half a pixel", [](Beach& b) { b.floor->setX(b.floor->x() + 0.3); }, false},
      {"a thing walks as it pans", [](Beach& b) { b.floor->setX(b.floor->x() - 30), b.crab->setX(b.crab->x() + 11.3); }, true},
      {"a thing goes as it pans", [](Beach& b) { b.floor->setX(b.floor->x() - 30), b.shell->setVisible(false); }, true},
      {"the group fades as it pans", [](Beach& b) { b.floor->setX(b.floor->x() - 30), b.pair->setAlpha(0.3); }, true},
      {"a new thing comes as it pans", [](Beach& b) { b.floor->setX(b.floor->x() - 30), b.floor->addChild(blob(220, 110, 0x00FFFF)); }, true},
      {"things change places as it pans", [](Beach& b) { b.floor->setX(b.floor->x() - 30), b.floor->swapChildren(b.crab.get(), b.shell.get()); }, true},
      {"the sign changes as it pans", [](Beach& b) { b.floor->setX(b.floor->x() - 30), b.sign->text = "show"; }, true},
      {"the banner changes as it pans", [](Beach& b) { b.floor->setX(b.floor->x() - 30), b.banner->setAlpha(0.9); }, true},
      {"the button moves as it pans", [](Beach& b) { b.floor->setX(b.floor->x() - 30), b.button->setX(b.button->x() + 40); }, true},
      {"the sun under it moves", [](Beach& b) { b.floor->setX(b.floor->x() - 30), b.sun->setY(b.sun->y() + 10); }, true},
      {"far enough that nothing stays", [](Beach& b) { b.floor->setX(b.floor->x() - 400); }, false},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    Beach b;
    Pair p;
    p.check(*b.root);
    c.change(b);
    p.check(*b.root);
    const FrameChange& last = p.partial.lastChange();
    EXPECT_EQ(last.shifted, c.shifts);
    if (c.shifts) {
      long long drawn = 0;
      // Overlapping rectangles count twice, and the sum must still stay below 32000. A pan of 30
      // bares 30 * 200 = 6000 pixels and the banner covers 9600, so there is room for the things
      // that changed.
      for (auto& r : last.drawn) drawn += r.area();
      EXPECT_LT(drawn, kW * kH / 2);
    }
  }
}

TEST(ScrollLayer, AFlingAcrossTheBeachStaysTheFrameDrawnWhole) {
  // At the design size and under a fit scale.
  for (double scale : {1.0, 1.37}) {
    SCOPED_TRACE(scale);
    Beach b;
    b.root->setScale(scale);
    Pair p;
    p.check(*b.root);
    int shifted = 0;
    double v = -23.37;
    for (int f = 0; f < 40; ++f) {
      b.floor->setX(b.floor->x() + v);
      // The speed falls from 23.37 to about 1.4 a frame, so the fling has both wide and narrow
      // strips to uncover. At scale 1 the floor travels about 315 pixels in all, which brings the
      // far blob into view.
      v *= 0.93;
      if (f == 12) b.crab->setY(b.crab->y() - 5);
      if (f == 20) b.button->setAlpha(0.5);
      p.check(*b.root);
      // Adds one for each frame served by a shift; more than 25 of the 40 must be, or the fling is
      // mostly being redrawn.
      shifted += p.partial.lastChange().shifted;
    }
    EXPECT_GT(shifted, 25);
  }
}

TEST(ScrollLayer, WhereAShiftCannotServeTheFrameIsDrawnAsBefore) {
  struct Case {
    const char* what;
    // Runs before the first frame, so the pan is the only change between frames. Only the picture
    // is checked in these cases, not whether a shift was used.
    std::function<void(Beach&)> setUp;
    std::function<void(Beach&)> pan;
  } cases[] = {
      {"the floor inside a faded group",
       [](Beach& b) {
         auto g = make<Sprite>();
         g->setAlpha(0.7);
         b.root->removeChild(b.floor.get());
         g->addChild(b.floor);
         g->addChild(rectSprite(0, 0, 10, 10));
         // Index 1 puts the group where the floor stood, above the sun and below the banner. The
         // floor outlives its removal because Beach holds it too.
         b.root->addChildAt(g, 1);
       },
       [](Beach& b) { b.floor->setX(b.floor->x() - 30); }},
      {"the floor inside a window",
       [](Beach& b) {
         auto w = make<Sprite>();
         w->setScrollRect(Rectangle{0, 0, 300, 180});
         b.root->removeChild(b.floor.get());
         w->addChild(b.floor);
         b.root->addChildAt(w, 1);
       },
       [](Beach& b) { b.floor->setX(b.floor->x() - 30); }},
      {"the floor turned", [](Beach& b) { b.floor->setRotation(3); }, [](Beach& b) { b.floor->setX(b.floor->x() - 30); }},
      {"a masked thing on the floor",
       [](Beach& b) {
         auto m = rectSprite(50, 100, 30, 30, 0xFFFFFF);
         b.floor->addChild(m);
         b.crab->setMask(m);
       },
       [](Beach& b) { b.floor->setX(b.floor->x() - 30.4); }},
      {"two floors panning apart",
       [](Beach& b) {
         auto near = make<Sprite>();
         near->setScrollLayer(true);
         near->addChild(blob(100, 60, 0x8080FF));
         b.root->addChildAt(near, 2);
       },
       [](Beach& b) {
         b.floor->setX(b.floor->x() - 30);
         // Looked up by index, since the second floor is known only inside setUp. It moves 12
         // while the first moves 30, so no single shift fits both.
         b.root->getChildAt(2)->setX(b.root->getChildAt(2)->x() - 12);
       }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    Beach b;
    c.setUp(b);
    Pair p;
    p.check(*b.root);
    for (int i = 0; i < 3; ++i) {
      c.pan(b);
      p.check(*b.root);
    }
  }
}

TEST(ScrollLayer, TheFloorGoesOnAtWholePixels) {
  Beach b;
  Renderer at(kW, kH), near(kW, kH);
  b.floor->setX(-100.4);
  at.render(*b.root);
  // -100.4 and -100 come to the same whole pixel, so the two frames must be identical, edges of
  // the blobs included.
  b.floor->setX(-100);
  near.render(*b.root);
  EXPECT_EQ(frameDiff(at, near), 0);
}

TEST(ScrollLayer, ANightLayerPansWithItsFloor) {
  // The night layer keeps its rectangle at the screen's left as the floor pans; it is a group
  // of its own (a layer blend) with erasing children.
  for (double darkness : {0.0, 0.45}) {
    SCOPED_TRACE(darkness);
    Beach b;
    auto night = make<Sprite>();
    night->setScrollLayer(true);
    night->setBlendMode(BlendMode::Layer);
    auto rect = rectSprite(0, 0, kW, kH, 0x000000, darkness);
    night->addChild(rect);
    auto hole = blob(150, 120, 0xFFFFFF);
    hole->setBlendMode(BlendMode::Erase);
    // With no darkness the rectangle is fully transparent, and hiding the eraser as well leaves
    // the layer with nothing to draw.
    hole->setVisible(darkness > 0);
    night->addChild(hole);
    b.root->addChildAt(night, 2);
    Pair p;
    int shifted = 0;
    for (int f = 0; f < 12; ++f) {
      b.floor->setX(b.floor->x() - 17.35);
      night->setX(b.floor->x());
      // Must follow the night layer's own move, as it cancels the new x: at -117.75 the rectangle
      // goes to 117.75 and lands at 0 on the screen. The hole is not moved back, so it pans with
      // the floor.
      rect->setX(-night->x());  // back to the screen's left
      p.check(*b.root);
      shifted += p.partial.lastChange().shifted;
    }
    // A transparent night draws nothing and leaves the pan to the floor; a visible one still
    // ends as the frame drawn whole.
    if (darkness == 0) {
      // The first of the twelve frames has no earlier one to shift, so eleven can at most, and one
      // of those may miss.
      EXPECT_GE(shifted, 10);
    }
  }
}
