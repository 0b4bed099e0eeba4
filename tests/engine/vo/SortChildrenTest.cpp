// Depth sort by the bottom edge: drawn bounds, a reported depth rectangle, the new child's
// landing offset, and keys that are not numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/vo/SortChildren.h"

using engine::vo::SortChildren;
using platform::DisplayObject;
using platform::Sprite;

namespace {
std::shared_ptr<Sprite> box(const std::string& name, double bottom) {
  auto s = platform::make<Sprite>();
  s->name = name;
  s->graphics.beginFill(0xff0000);
  s->graphics.drawRect(0, bottom - 20, 20, 20);
  return s;
}

// A fixture that reports its own depth key.
struct Fixture : Sprite {
  double key = 0;
  std::optional<platform::Rectangle> depthRect(const DisplayObject*) const override {
    return platform::Rectangle{0, key - 10, 10, 10};
  }
};

std::string order(const Sprite& c) {
  std::string s;
  for (auto& ch : c.children()) s += ch->name;
  return s;
}
}  // namespace

TEST(SortChildren, LowerBottomIsDrawnInFront) {
  auto c = platform::make<Sprite>();
  c->addChild(box("c", 300));
  c->addChild(box("a", 100));
  auto b = box("b", 200);
  c->addChild(b);
  SortChildren::sort(*c, b.get());
  EXPECT_EQ(order(*c), "abc");
}

TEST(SortChildren, NewChildIsKeyedWhereItWillLand) {
  auto c = platform::make<Sprite>();
  c->addChild(box("a", 100));
  c->addChild(box("b", 200));
  auto n = box("n", 50);
  c->addChild(n);
  SortChildren::sort(*c, n.get(), platform::Point{0, 120});  // lands at 170
  EXPECT_EQ(order(*c), "anb");
  SortChildren::sort(*c, n.get(), platform::Point{0, 500});
  EXPECT_EQ(order(*c), "abn");
}

TEST(SortChildren, ReportedDepthRectWinsOverBoundsAndPositionCounts) {
  auto c = platform::make<Sprite>();
  auto f = platform::make<Fixture>();
  f->name = "f";
  f->graphics.beginFill(0);
  f->graphics.drawRect(0, 0, 10, 500);  // drawn to 500, but reports 150
  f->key = 150;
  c->addChild(f);
  auto a = box("a", 100);
  a->setY(100);  // bottom 200 in the container
  c->addChild(a);
  c->addChild(box("b", 120));
  SortChildren::sort(*c, nullptr);
  EXPECT_EQ(order(*c), "bfa");
}

TEST(SortChildren, KeysThatAreNotNumbersSortLowest) {
  auto c = platform::make<Sprite>();
  c->addChild(box("a", 100));
  auto bad = platform::make<Fixture>();
  bad->name = "x";
  bad->key = std::numeric_limits<double>::quiet_NaN();
  c->addChild(bad);
  auto n = box("n", 50);
  c->addChild(n);
  SortChildren::sort(*c, n.get(), platform::Point{0, std::numeric_limits<double>::quiet_NaN()});
  // Both NaN keys go to the back, in their present order; the sort never breaks.
  EXPECT_EQ(order(*c), "xna");
  EXPECT_EQ(c->numChildren(), 3);
}

TEST(SortChildren, SingleChildAndForeignChildAreHarmless) {
  auto c = platform::make<Sprite>();
  auto only = box("o", 10);
  c->addChild(only);
  SortChildren::sort(*c, only.get(), platform::Point{0, 100});
  EXPECT_EQ(order(*c), "o");
  c->addChild(box("p", 5));
  auto stranger = box("s", 0);
  SortChildren::sort(*c, stranger.get());
  EXPECT_EQ(order(*c), "po");
  EXPECT_EQ(stranger->parent(), nullptr);
}
