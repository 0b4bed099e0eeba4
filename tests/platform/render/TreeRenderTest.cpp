// Where things land and what shows: transforms, visibility, alpha, clipping, masks, blends.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "RenderTestUtil.h"
#include "platform/core/BitmapData.h"
#include "platform/core/EventLog.h"
#include "platform/core/Log.h"
#include "platform/core/Stage.h"

using namespace platform;
using namespace rtest;

namespace {
constexpr uint32_t kRed = 0xFFFF0000, kBlack = 0xFF000000;

struct PlaceCase {
  const char* name;
  std::function<DisplayObjectPtr()> scene;  // a 10 by 10 red square somewhere
  std::vector<std::pair<int, int>> red, clear;
};

DisplayObjectPtr wrap(DisplayObjectPtr child, double x, double y, double sx = 1, double sy = 1, double rot = 0) {
  auto p = make<Sprite>();
  p->setX(x), p->setY(y), p->setScaleX(sx), p->setScaleY(sy), p->setRotation(rot);
  p->addChild(child);
  return p;
}
}  // namespace

TEST(TreeRender, ObjectsLandWhereTheirTransformSays) {
  std::vector<PlaceCase> cases = {
      {"translate", [] { auto s = rectSprite(0, 0, 10, 10); s->setX(30), s->setY(40); return s; },
       {{30, 40}, {39, 49}}, {{29, 40}, {40, 49}, {30, 39}, {30, 50}}},
      {"scale", [] { auto s = rectSprite(0, 0, 10, 10); s->setX(10), s->setY(10), s->setScaleX(3), s->setScaleY(2); return s; },
       {{10, 10}, {39, 29}}, {{40, 15}, {20, 30}}},
      {"negative scale mirrors", [] { auto s = rectSprite(0, 0, 10, 10); s->setX(50), s->setY(50), s->setScaleX(-1); return s; },
       {{40, 50}, {49, 59}}, {{50, 55}, {39, 55}}},
      // Clockwise: the square's x axis points down, so it covers x in (-10, 0) below y.
      {"rotation 90", [] { auto s = rectSprite(0, 0, 10, 10); s->setX(50), s->setY(50), s->setRotation(90); return s; },
       {{45, 55}, {41, 51}, {49, 58}}, {{55, 55}, {45, 45}}},
      {"rotation 45", [] { auto s = rectSprite(-5, -5, 10, 10); s->setX(50), s->setY(50), s->setRotation(45); return s; },
       {{50, 50}, {50, 45}, {55, 50}}, {{45, 45}, {55, 55}, {50, 40}}},
      {"nested transforms compose", [] { return wrap(wrap(rectSprite(0, 0, 10, 10), 5, 5, 2, 2), 20, 30); },
       {{25, 35}, {44, 54}}, {{24, 35}, {45, 54}, {25, 34}, {25, 55}}},
      {"scrollRect offset moves the content", [] {
         auto s = rectSprite(20, 20, 10, 10);
         s->setX(50), s->setY(50);
         s->setScrollRect(Rectangle{20, 20, 100, 100});
         return s;
       },
       {{50, 50}, {59, 59}}, {{70, 70}, {60, 60}}},
  };
  Renderer r(100, 100);
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto scene = c.scene();
    r.render(*scene);
    for (auto [x, y] : c.red) EXPECT_TRUE(near(r.pixel(x, y), kRed)) << x << "," << y;
    for (auto [x, y] : c.clear) EXPECT_TRUE(near(r.pixel(x, y), kBlack)) << x << "," << y;
  }
}

TEST(TreeRender, HiddenThingsAreNotDrawn) {
  struct Case {
    const char* name;
    std::function<void(Sprite& parent, Sprite& child)> hide;
  };
  std::vector<Case> cases = {
      {"child hidden", [](Sprite&, Sprite& c) { c.setVisible(false); }},
      {"parent hidden", [](Sprite& p, Sprite&) { p.setVisible(false); }},
      {"alpha zero", [](Sprite&, Sprite& c) { c.setAlpha(0); }},
      {"parent alpha zero", [](Sprite& p, Sprite&) { p.setAlpha(0); }},
      {"zero scale", [](Sprite&, Sprite& c) { c.setScaleX(0); }},
      {"not a number", [](Sprite&, Sprite& c) { c.setX(std::nan("")); }},
      {"outside the frame", [](Sprite&, Sprite& c) { c.setX(5000); }},
  };
  Renderer r(40, 40);
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto parent = make<Sprite>();
    auto child = rectSprite(0, 0, 40, 40);
    parent->addChild(child);
    c.hide(*parent, *child);
    r.render(*parent);
    EXPECT_EQ(inkIn(r, 0, 0, 40, 40, kBlack, 1), 0);
  }
  // The renderer still draws after the broken frames.
  auto ok = rectSprite(0, 0, 40, 40);
  r.render(*ok);
  EXPECT_TRUE(near(r.pixel(20, 20), kRed));
}

TEST(TreeRender, AlphaHalvesAndGroupsComposite) {
  Renderer r(60, 20);
  // A leaf at half alpha over black.
  auto leaf = rectSprite(0, 0, 20, 20);
  leaf->setAlpha(0.5);
  // A container at half alpha: its overlapping children show as one picture (the top one
  // wins in the overlap, nothing of the red beneath shows through).
  auto group = make<Sprite>();
  group->setX(20);
  group->setAlpha(0.5);
  group->addChild(rectSprite(0, 0, 20, 20, 0xFF0000));
  group->addChild(rectSprite(0, 0, 20, 20, 0x00FF00));
  // A single shape with two overlapping items at half alpha behaves as one picture too.
  auto items = make<Sprite>();
  items->setX(40);
  items->setAlpha(0.5);
  items->graphics.beginFill(0xFF0000);
  items->graphics.drawRect(0, 0, 20, 20);
  items->graphics.beginFill(0x0000FF);
  items->graphics.drawRect(0, 0, 20, 20);
  auto root = make<Sprite>();
  root->addChild(leaf);
  root->addChild(group);
  root->addChild(items);
  for (bool cache : {true, false}) {
    SCOPED_TRACE(cache ? "cached" : "direct");
    r.setCacheEnabled(cache);
    r.render(*root);
    EXPECT_TRUE(near(r.pixel(10, 10), 0xFF800000));
    EXPECT_TRUE(near(r.pixel(30, 10), 0xFF008000));
    EXPECT_TRUE(near(r.pixel(50, 10), 0xFF000080));
  }
  // Alpha multiplies down the tree.
  auto outer = make<Sprite>();
  outer->setAlpha(0.5);
  auto inner = rectSprite(0, 0, 20, 20, 0xFFFFFF, 1);
  inner->setAlpha(0.5);
  outer->addChild(inner);
  r.render(*outer);
  EXPECT_TRUE(near(r.pixel(10, 10), 0xFF404040));
  // Fill alpha and object alpha multiply.
  auto faint = rectSprite(0, 0, 20, 20, 0xFFFFFF, 0.5);
  faint->setAlpha(0.5);
  r.render(*faint);
  EXPECT_TRUE(near(r.pixel(10, 10), 0xFF404040));
}

TEST(TreeRender, ScrollRectClipsToItsWindow) {
  Renderer r(100, 100);
  auto s = rectSprite(0, 0, 100, 100);
  s->setX(10), s->setY(20);
  s->setScrollRect(Rectangle{30, 30, 20, 10});  // shows the content's (30..50, 30..40) at (10, 20)
  auto child = rectSprite(40, 30, 5, 5, 0x00FF00);
  s->addChild(child);
  for (bool cache : {true, false}) {
    r.setCacheEnabled(cache);
    r.render(*s);
    EXPECT_TRUE(near(r.pixel(10, 20), kRed));
    EXPECT_TRUE(near(r.pixel(29, 29), kRed));
    EXPECT_TRUE(near(r.pixel(21, 21), 0xFF00FF00));  // the child, scrolled with its parent
    EXPECT_TRUE(near(r.pixel(9, 25), kBlack));
    EXPECT_TRUE(near(r.pixel(30, 25), kBlack));
    EXPECT_TRUE(near(r.pixel(15, 30), kBlack));
    EXPECT_EQ(inkIn(r, 0, 0, 100, 100, kBlack, 10), 200);
  }
  // A rotated window clips along its own edges.
  s->setRotation(90);
  s->setX(50), s->setY(50);
  r.render(*s);
  EXPECT_TRUE(near(r.pixel(45, 55), kRed));
  EXPECT_TRUE(near(r.pixel(55, 55), kBlack));
  EXPECT_TRUE(near(r.pixel(45, 75), kBlack));
}

TEST(TreeRender, MasksClipAndAreNotDrawn) {
  struct Case {
    const char* name;
    bool maskOnTree;
    double maskParentX;
  };
  for (Case c : {Case{"mask on the tree", true, 0}, Case{"mask under a moved parent", true, 20},
                 Case{"mask off the tree", false, 0}}) {
    SCOPED_TRACE(c.name);
    auto root = make<Sprite>();
    auto content = rectSprite(0, 0, 100, 100);
    auto holder = make<Sprite>();
    holder->setX(c.maskParentX);
    auto mask = make<Shape>();
    mask->graphics.beginFill(0x00FF00, 0.1);  // a mask's colour and alpha do not matter
    mask->graphics.drawCircle(0, 0, 20);
    mask->setX(50 - c.maskParentX), mask->setY(50);
    root->addChild(content);
    if (c.maskOnTree) {
      holder->addChild(mask);
      root->addChild(holder);
    } else {
      mask->setX(50);
    }
    content->setMask(mask);
    Renderer r(100, 100);
    r.render(*root);
    EXPECT_TRUE(near(r.pixel(50, 50), kRed));
    EXPECT_TRUE(near(r.pixel(50, 32), kRed));
    EXPECT_TRUE(near(r.pixel(50, 25), kBlack));
    EXPECT_TRUE(near(r.pixel(10, 10), kBlack));
    EXPECT_TRUE(near(r.pixel(66, 66), kBlack));  // outside the circle, inside its box
  }
}

TEST(TreeRender, MaskedGroupKeepsAlpha) {
  auto content = make<Sprite>();
  content->addChild(rectSprite(0, 0, 50, 50, 0xFFFFFF));
  content->addChild(rectSprite(10, 10, 10, 10, 0xFFFFFF));
  content->setAlpha(0.5);
  auto mask = rectSprite(0, 0, 25, 50);
  content->setMask(mask);
  Renderer r(50, 50);
  r.render(*content);
  EXPECT_TRUE(near(r.pixel(5, 5), 0xFF808080));
  EXPECT_TRUE(near(r.pixel(15, 15), 0xFF808080));
  EXPECT_TRUE(near(r.pixel(30, 5), kBlack));
}

TEST(TreeRender, BlendModesMapToOperators) {
  struct Case {
    BlendMode mode;
    uint32_t under, over, want;
  };
  std::vector<Case> cases = {
      {BlendMode::Normal, 0x804020, 0x204080, 0xFF204080},
      {BlendMode::Add, 0x804020, 0x204080, 0xFFA080A0},
      {BlendMode::Multiply, 0x808080, 0xFF8000, 0xFF804000},
      {BlendMode::Screen, 0x808080, 0x000000, 0xFF808080},
      {BlendMode::Lighten, 0x804020, 0x204080, 0xFF804080},
      {BlendMode::Darken, 0x804020, 0x204080, 0xFF204020},
      {BlendMode::Difference, 0x804020, 0x204080, 0xFF600060},
      {BlendMode::Invert, 0x804020, 0x123456, 0xFF7FBFDF},
      {BlendMode::Subtract, 0x804020, 0x204080, 0xFF600000},
      // Erase and Alpha act only inside a layer; elsewhere they draw normally.
      {BlendMode::Erase, 0x804020, 0x204080, 0xFF204080},
      {BlendMode::Alpha, 0x804020, 0x204080, 0xFF204080},
  };
  Renderer r(20, 20);
  for (auto& c : cases) {
    SCOPED_TRACE(int(c.mode));
    auto root = make<Sprite>();
    root->addChild(rectSprite(0, 0, 20, 20, c.under));
    auto top = rectSprite(0, 0, 10, 20, c.over);
    top->setBlendMode(c.mode);
    root->addChild(top);
    for (bool cache : {true, false}) {
      r.setCacheEnabled(cache);
      r.render(*root);
      EXPECT_TRUE(near(r.pixel(5, 10), c.want, 3)) << (cache ? "cached" : "direct");
      EXPECT_TRUE(near(r.pixel(15, 10), 0xFF000000 | c.under, 1));
    }
  }
}

TEST(TreeRender, EraseAndAlphaWorkInsideALayer) {
  Renderer r(20, 20);
  for (BlendMode mode : {BlendMode::Erase, BlendMode::Alpha}) {
    auto layer = make<Sprite>();
    layer->setBlendMode(BlendMode::Layer);
    layer->addChild(rectSprite(0, 0, 20, 20, 0xFF0000));
    auto punch = rectSprite(0, 0, 10, 20, 0xFFFFFF, 0.25);
    punch->setBlendMode(mode);
    layer->addChild(punch);
    r.render(*layer, 0xFF0000FF);
    // Erase keeps 1 - 0.25 of the layer under the eraser and leaves the rest; Alpha keeps 0.25
    // under it and nothing where it has no pixels (a soft mask of the layer).
    bool erase = mode == BlendMode::Erase;
    EXPECT_TRUE(near(r.pixel(5, 10), erase ? 0xFFBF0040 : 0xFF4000BF, 3)) << int(mode);
    EXPECT_TRUE(near(r.pixel(15, 10), erase ? 0xFFFF0000 : 0xFF0000FF, 1)) << int(mode);
  }
}

TEST(TreeRender, StageRendersWithItsBackground) {
  Stage stage;
  stage.resize(64, 32);
  stage.addChild(rectSprite(0, 0, 8, 8));
  Renderer r(64, 32);
  r.render(stage, 0xFF336699);
  EXPECT_TRUE(near(r.pixel(4, 4), kRed));
  EXPECT_TRUE(near(r.pixel(40, 20), 0xFF336699));
  // A transparent background stays transparent.
  r.render(stage, 0x00000000);
  EXPECT_EQ(r.pixel(40, 20), 0u);
  EXPECT_EQ(r.stride(), 64 * 4);
}

TEST(TreeRender, FullFrameBackdropsAndTheBackground) {
  struct Case {
    const char* name;
    bool transparent;
    double x;
    uint32_t atLeft, atRight;
  };
  // An opaque backdrop over the whole frame hides the background; anything less lets it show.
  for (Case c : {Case{"opaque and covering", false, 0, 0xFF00FF00, 0xFF00FF00},
                 Case{"moved aside", false, 10, 0xFF0000FF, 0xFF00FF00},
                 Case{"transparent", true, 0, 0xFF008080, 0xFF008080}}) {
    SCOPED_TRACE(c.name);
    auto root = make<Sprite>();
    auto layer = make<Sprite>();
    layer->addChild(make<Bitmap>(std::make_shared<BitmapData>(40, 20, c.transparent,
                                                              c.transparent ? 0x8000FF00 : 0xFF00FF00)));
    layer->setX(c.x);
    root->addChild(layer);
    Renderer r(40, 20);
    r.render(*root, 0xFFFF0000);  // leaves red behind if the next frame wrongly skips its clear
    r.render(*root, 0xFF0000FF);
    EXPECT_TRUE(near(r.pixel(5, 10), c.atLeft, 2));
    EXPECT_TRUE(near(r.pixel(35, 10), c.atRight, 2));
  }
}

// Opaque strips side by side in a scrolled window hide the background together, and it shows
// wherever they leave a gap or the window leaves the frame bare.
TEST(TreeRender, StripsSideBySideHideTheBackgroundOnlyWhereTheyMeet) {
  struct Case {
    const char* name;
    double secondX, window;
    int bare;  // a pixel the strips leave bare, or -1
  };
  for (Case c : {Case{"overlapping", 20, 40, -1}, Case{"a gap between", 25, 40, 24},
                 Case{"a narrow window", 20, 30, 35}}) {
    SCOPED_TRACE(c.name);
    auto root = make<Sprite>();
    auto floor = make<Sprite>();
    floor->setScrollRect(Rectangle{0, 0, c.window, 20});
    floor->setX(-0.5);  // the strips rest at half pixels
    for (double x : {0.0, c.secondX}) {
      auto strip = make<Bitmap>(std::make_shared<BitmapData>(24, 20, false, 0xFF00FF00));
      strip->setX(x);
      floor->addChild(strip);
    }
    root->addChild(floor);
    Renderer r(40, 20);
    r.render(*root, 0xFFFF0000);  // leaves red behind if the next frame wrongly skips its clear
    r.render(*root, 0xFF0000FF);
    for (int x = 0; x < 40; ++x) {
      if (x == int(c.window) - 1) continue;  // the window's edge cuts this pixel in half
      bool bare = x == c.bare || x >= int(c.window);
      EXPECT_EQ(r.pixel(x, 10), bare ? 0xFF0000FFu : 0xFF00FF00u) << x;
    }
  }
}

TEST(TreeRender, BrokenValuesDrawNothingAndBreakNothing) {
  double nan = std::nan(""), inf = INFINITY;
  std::vector<std::pair<const char*, std::function<void(Sprite&)>>> cases = {
      {"NaN rectangle", [=](Sprite& s) { s.graphics.beginFill(0xFF0000); s.graphics.drawRect(nan, 0, 10, 10); }},
      {"infinite ellipse", [=](Sprite& s) { s.graphics.beginFill(0xFF0000); s.graphics.drawEllipse(0, 0, inf, 10); }},
      {"NaN path point", [=](Sprite& s) { s.graphics.beginFill(0xFF0000); s.graphics.moveTo(0, 0); s.graphics.lineTo(nan, 5); s.graphics.lineTo(5, 5); }},
      {"NaN stroke", [=](Sprite& s) { s.graphics.lineStyle(nan, 0xFF0000); s.graphics.drawRect(0, 0, 10, 10); }},
      {"NaN scrollRect", [=](Sprite& s) { s.graphics.beginFill(0xFF0000); s.graphics.drawRect(0, 0, 10, 10); s.setScrollRect(Rectangle{nan, 0, 5, 5}); }},
      {"huge scale", [=](Sprite& s) { s.graphics.beginFill(0xFF0000); s.graphics.drawRect(1, 1, 1, 1); s.setScale(1e12); }},
      {"text of NaN size", [=](Sprite& s) { s.graphics.drawText("x", {0, 0, 20, 20}, nan, 0xFF0000); }},
      {"broken UTF-8 text", [=](Sprite& s) { s.graphics.drawText("\xff\xfe ok \xc3", {0, 0, 40, 20}, 12, 0xFF0000); }},
      {"zero-sized bitmap", [=](Sprite& s) { s.graphics.drawBitmap(std::make_shared<BitmapData>(0, 0), {0, 0, 10, 10}); }},
      {"null bitmap", [=](Sprite& s) { s.graphics.drawBitmap(nullptr, {0, 0, 10, 10}); }},
      {"mask of itself", [=](Sprite& s) { s.graphics.beginFill(0xFF0000); s.graphics.drawRect(0, 0, 10, 10); s.setMask(s.self()); }},
  };
  Renderer r(40, 40);
  for (auto& [name, make_] : cases) {
    SCOPED_TRACE(name);
    auto s = make<Sprite>();
    make_(*s);
    for (bool cache : {true, false}) {
      r.setCacheEnabled(cache);
      r.render(*s);
      auto bmp = std::make_shared<BitmapData>(8, 8);
      bmp->draw(*s);
    }
    s->setMask(nullptr);  // the self-mask case holds itself
  }
  // Nothing put cairo in its sticky error state (which would blank the rest of a frame).
  for (auto& e : EventLog::instance().entries())
    EXPECT_EQ(e.fields.dump().find("cairo error"), std::string::npos) << e.fields.dump();
  // Frames after the broken ones are still right.
  auto ok = rectSprite(0, 0, 40, 40, 0x00FF00);
  r.render(*ok);
  EXPECT_TRUE(near(r.pixel(20, 20), 0xFF00FF00));
  auto bmp = std::make_shared<BitmapData>(4, 4, true, 0);
  Matrix broken{nan, 0, 0, 1, 0, 0};
  bmp->draw(*ok, broken);
  EXPECT_EQ(bmp->getPixel32(1, 1), 0u);
}

TEST(TreeRender, APictureUnderAnOpaquePictureShowsOnlyWhereItIsNotCovered) {
  // A day picture under its night picture: wholly covered it need not be drawn, but wherever
  // the picture over it lets anything through, it still shows.
  struct Case {
    const char* what;
    double nightAlpha, nightX, nightScale;
    bool nightTransparent;
    int dayW;
    int probeX;  // a column at the night picture's edge
    bool dayShows;
  } cases[] = {
      {"covered", 1, 0, 1, false, 40, 48, false},
      {"the night half shown", 0.5, 0, 1, false, 40, 48, true},
      {"the night picture has holes", 1, 0, 1, true, 40, 48, true},
      {"the day picture is wider", 1, 0, 1, false, 44, 51, true},
      {"the night picture a fraction aside", 1, 0.6, 1, false, 40, 10, true},
      {"the night picture scaled", 1, 0, 0.9, false, 40, 48, true},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto root = make<Sprite>();
    auto day = make<Bitmap>(std::make_shared<BitmapData>(c.dayW, 30, false, 0xFFFF0000));
    day->setX(10), day->setY(10);
    auto nightData = std::make_shared<BitmapData>(40, 30, c.nightTransparent, 0xFF0000FF);
    if (c.nightTransparent) nightData->fillRect({36, 0, 4, 30}, 0x00000000);
    auto night = make<Bitmap>(nightData);
    night->setX(10 + c.nightX), night->setY(10);
    night->setAlpha(c.nightAlpha);
    night->setScale(c.nightScale);
    root->addChild(day);
    root->addChild(night);
    Renderer r(80, 60);
    r.render(*root);
    EXPECT_TRUE(near(r.pixel(20, 20), c.nightAlpha < 1 ? 0xFF7F0080 : 0xFF0000FF, 3)) << hex(r.pixel(20, 20));
    EXPECT_EQ(red(r.pixel(c.probeX, 20)) > 60, c.dayShows) << hex(r.pixel(c.probeX, 20));
  }
}
