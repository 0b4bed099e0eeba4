/*
 * Builds small trees of sprites and shapes and checks their structure, geometry and change
 * tracking. Parents share ownership of their children, and moving a child through the tree calls
 * keeps both its old and its new parent consistent. Geometry is checked by passing points and
 * boxes through the transforms between an object and another container, with numbers that can be
 * worked out by hand. Drawing feeds the same bounds and hit tests, and changes to drawing,
 * properties or structure leave a stamp that travels up to the root.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/DisplayObject.h"
#include "platform/core/Stage.h"
#include "platform/core/TextField.h"

using namespace platform;

namespace {
// There is a fill but no line style, so the bounds are exactly the given rectangle, with no stroke
// margin.
std::shared_ptr<Shape> box(double x, double y, double w, double h) {
  auto s = make<Shape>();
  s->graphics.beginFill(0xff0000);
  s->graphics.drawRect(x, y, w, h);
  return s;
}
// Compares with a small tolerance, because rotations and scales go through floating-point
// arithmetic that need not give whole numbers back.
void expectRect(const Rectangle& r, double x, double y, double w, double h) {
  EXPECT_NEAR(r.x, x, 1e-9);
  EXPECT_NEAR(r.y, y, 1e-9);
  EXPECT_NEAR(r.width, w, 1e-9);
  EXPECT_NEAR(r.height, h, 1e-9);
}
}  // namespace

TEST(DisplayTree, AddChildMovesFromOldParentOrToTheTop) {
  auto a = make<Sprite>(), b = make<Sprite>();
  auto c1 = make<Sprite>(), c2 = make<Sprite>();
  a->addChild(c1);
  a->addChild(c2);
  // Adding a child that is already there does not duplicate it: c1 leaves index 0, c2 slides down
  // and c1 lands at 1.
  a->addChild(c1);  // to the top
  EXPECT_EQ(a->getChildIndex(c1.get()), 1);
  b->addChild(c1);
  EXPECT_EQ(a->numChildren(), 1);
  EXPECT_EQ(c1->parent(), b.get());
  // Inserting at an index also takes the child out of its old parent, so b ends up empty.
  a->addChildAt(c1, 0);
  EXPECT_EQ(a->getChildAt(0), c1.get());
  EXPECT_EQ(b->numChildren(), 0);
  // An index past the end is brought back to the last place, here 1 of two children.
  a->setChildIndex(c1.get(), 99);
  EXPECT_EQ(a->getChildIndex(c1.get()), 1);
}

// The whole order set at once; a list that is not exactly the children changes nothing.
TEST(DisplayTree, ChildOrderIsSetInOneStepOrNotAtAll) {
  auto a = make<Sprite>(), stranger = make<Sprite>();
  auto c0 = make<Sprite>(), c1 = make<Sprite>(), c2 = make<Sprite>();
  for (auto& c : {c0, c1, c2}) a->addChild(c);
  a->setChildOrder({c2.get(), c0.get(), c1.get()});
  EXPECT_EQ(a->getChildAt(0), c2.get());
  EXPECT_EQ(a->getChildAt(1), c0.get());
  EXPECT_EQ(a->getChildAt(2), c1.get());
  // One list is too short, one has the right length but repeats c0, and one has the right length
  // but names an object from outside. A check of the length alone would let the last two through
  // and lose a child.
  const std::vector<std::vector<DisplayObject*>> refused{
      {c0.get(), c1.get()}, {c0.get(), c0.get(), c1.get()}, {c0.get(), c1.get(), stranger.get()}};
  for (const auto& order : refused) {
    a->setChildOrder(order);
    EXPECT_EQ(a->getChildAt(0), c2.get());
    EXPECT_EQ(a->getChildAt(1), c0.get());
    EXPECT_EQ(a->getChildAt(2), c1.get());
    EXPECT_EQ(a->numChildren(), 3);
  }
}

TEST(DisplayTree, RemovedChildLivesWhileHeldElsewhere) {
  auto parent = make<Sprite>();
  std::weak_ptr<Sprite> weak;
  std::shared_ptr<DisplayObject> held;
  {
    auto child = make<Sprite>();
    weak = child;
    parent->addChild(child);
  }
  EXPECT_FALSE(weak.expired());
  // Removal hands back the parent's share of the child. The object has no parent from then on, but
  // lives until held lets go of it.
  held = parent->removeChildAt(0);
  EXPECT_FALSE(weak.expired());
  EXPECT_EQ(held->parent(), nullptr);
  held.reset();
  EXPECT_TRUE(weak.expired());
}

TEST(DisplayTree, CyclesAreRefused) {
  auto a = make<Sprite>(), b = make<Sprite>();
  a->addChild(b);
  // Here a is already an ancestor of b, so the call is ignored without an error. Accepting it
  // would make the two own each other and send any walk up or down the tree round in circles.
  b->addChild(a);
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_TRUE(a->contains(b.get()));
  EXPECT_FALSE(b->contains(a.get()));
}

TEST(DisplayTree, NamesAndRemoveChildren) {
  auto p = make<Sprite>();
  for (int i = 0; i < 5; ++i) {
    auto c = make<Sprite>();
    c->name = "c" + std::to_string(i);
    p->addChild(c);
  }
  EXPECT_EQ(p->getChildByName("c3"), p->getChildAt(3));
  EXPECT_EQ(p->getChildByName("none"), nullptr);
  // Both ends are included: c1 and c2 go, and c3 moves down to index 1. Called without arguments,
  // it removes all that is left.
  p->removeChildren(1, 2);
  EXPECT_EQ(p->numChildren(), 3);
  EXPECT_EQ(p->getChildAt(1)->name, "c3");
  p->removeChildren();
  EXPECT_EQ(p->numChildren(), 0);
}

TEST(DisplayTree, BoundsCoverContentAndAllChildrenHiddenOnesToo) {
  auto p = make<Sprite>();
  p->graphics.beginFill(0);
  p->graphics.drawRect(0, 0, 10, 10);
  auto c = box(0, 0, 10, 10);
  c->setX(50);
  c->setY(20);
  c->setVisible(false);
  p->addChild(c);
  p->setX(100);
  // The sprite's own square ends at 10, 10 and the hidden child reaches 50 + 10 = 60 and 20 + 10 =
  // 30, so the union is 60 by 30. The sprite's own x of 100 plays no part in its own coordinates
  // and appears only in those of the stage.
  expectRect(p->getBounds(p.get()), 0, 0, 60, 30);
  auto stage = make<Stage>();
  stage->addChild(p);
  expectRect(p->getBounds(nullptr), 100, 0, 60, 30);
  expectRect(p->getBounds(stage.get()), 100, 0, 60, 30);
  expectRect(c->getBounds(p.get()), 50, 20, 10, 10);
  // Scale and rotation go through the box of the transformed corners.
  p->setScaleX(2);
  // Width is measured along the parent's axes: 60 doubled is 120. After a quarter turn the scaled
  // width becomes the height, and the height of 30 becomes the width.
  EXPECT_NEAR(p->width(), 120, 1e-9);
  p->setRotation(90);
  EXPECT_NEAR(p->width(), 30, 1e-9);
  EXPECT_NEAR(p->height(), 120, 1e-9);
}

TEST(DisplayTree, ScrollRectClipsBoundsAndShiftsContent) {
  auto win = make<Sprite>();
  auto c = box(0, 0, 400, 400);
  win->addChild(c);
  win->setScrollRect(Rectangle(100, 50, 200, 100));
  win->setX(10);
  auto holder = make<Sprite>();
  holder->addChild(win);
  // The content is 400 wide and high, yet the bounds take the size of the window, placed at the
  // sprite's x of 10.
  expectRect(win->getBounds(holder.get()), 10, 0, 200, 100);
  // The window's top-left shows at the object's origin.
  Point p = c->localToGlobal({100, 50});
  EXPECT_NEAR(p.x, 10, 1e-9);
  EXPECT_NEAR(p.y, 0, 1e-9);
}

TEST(DisplayTree, WidthAndHeightSetTheScale) {
  auto p = make<Sprite>();
  auto holder = make<Sprite>();
  holder->addChild(p);
  p->addChild(box(0, 0, 50, 20));
  // The scale follows from the content's size: 100 / 50 = 2 and 10 / 20 = 0.5.
  p->setWidth(100);
  p->setHeight(10);
  EXPECT_NEAR(p->scaleX(), 2, 1e-9);
  EXPECT_NEAR(p->scaleY(), 0.5, 1e-9);
  auto empty = make<Sprite>();
  // With no content the width is 0, so there is no ratio to take and the scale stays at 1.
  empty->setWidth(100);  // nothing to scale
  EXPECT_EQ(empty->scaleX(), 1);
}

TEST(DisplayTree, ConversionsBetweenAnyTwoContainers) {
  auto root = make<Sprite>();
  auto a = make<Sprite>(), b = make<Sprite>();
  root->addChild(a);
  root->addChild(b);
  a->setX(100), a->setScaleX(2);
  b->setY(50), b->setRotation(90);
  // The point goes up to the common root and down again: 10 * 2 + 100 = 120 there. Converting the
  // result back must return the starting point, which checks both directions.
  Point inB = a->localTo(b.get(), {10, 0});  // (120, 0) in root
  // root (120,0) into b: translate (120,-50), rotate -90 → (-50, -120)
  EXPECT_NEAR(inB.x, -50, 1e-9);
  EXPECT_NEAR(inB.y, -120, 1e-9);
  Point back = b->localTo(a.get(), inB);
  EXPECT_NEAR(back.x, 10, 1e-9);
  EXPECT_NEAR(back.y, 0, 1e-9);
}

TEST(DisplayTree, NumericPropertiesByName) {
  auto s = make<Sprite>();
  s->addChild(box(0, 0, 10, 10));
  struct Case {
    const char* key;
    double value;
  } cases[] = {{"x", 3}, {"y", -4}, {"alpha", 0.25}, {"scaleX", 2}, {"rotation", 45}};
  for (auto& c : cases) {
    EXPECT_TRUE(s->setNumber(c.key, c.value)) << c.key;
    double v = 0;
    EXPECT_TRUE(s->getNumber(c.key, v));
    EXPECT_NEAR(v, c.value, 1e-9) << c.key;
  }
  // Setting by name follows the same rule as the setter, so 270 is stored as -90.
  s->setNumber("rotation", 270);
  EXPECT_NEAR(s->rotation(), -90, 1e-9);
  double v;
  // An unknown name is reported by the return value, and v must not be read afterwards.
  EXPECT_FALSE(s->getNumber("nonsense", v));
}

TEST(DisplayTree, GraphicsBoundsAndShapes) {
  Graphics g;
  g.lineStyle(2, 0);
  g.beginFill(0xff);
  g.drawCircle(0, 0, 10);
  auto b = g.bounds();
  // Half of the stroke of 2 lies outside the circle, so the radius of 10 becomes 11 and the box
  // 22.
  expectRect(b, -11, -11, 22, 22);
  EXPECT_TRUE(g.hit({0, 0}));
  EXPECT_FALSE(g.hit({9, 9}));  // in the box, outside the circle
  Graphics tri;
  tri.beginFill(0);
  tri.drawPolygon({{0, 0}, {10, 0}, {0, 10}});
  EXPECT_TRUE(tri.hit({2, 2}));
  // The slanted side runs along x + y = 10, so 8, 8 lies in the box but beyond that side.
  EXPECT_FALSE(tri.hit({8, 8}));
  uint64_t v = tri.version();
  tri.clear();
  // Clearing counts as a change of the drawing, so a version remembered from before no longer
  // matches.
  EXPECT_NE(tri.version(), v);
  EXPECT_TRUE(tri.empty());
}

TEST(DisplayTree, MovesInsideOneFillMakeOneShapeWithAHole) {
  Graphics g;
  g.beginFill(0);
  g.moveTo(0, 0), g.lineTo(10, 0), g.lineTo(10, 10), g.lineTo(0, 10), g.lineTo(0, 0);
  g.moveTo(3, 3), g.lineTo(7, 3), g.lineTo(7, 7), g.lineTo(3, 7), g.lineTo(3, 3);
  g.endFill();
  EXPECT_EQ(g.items().size(), 1u);
  // The point 1, 1 lies inside one outline and 5, 5 inside two, and an even count means outside.
  EXPECT_TRUE(g.hit({1, 1}));
  EXPECT_FALSE(g.hit({5, 5}));  // even-odd: the inner square is a hole
}

TEST(DisplayTree, ShapeHitsStayInsideTheirBox) {
  Graphics g;
  g.beginFill(0);
  g.drawRect(0, 0, 10, 10);
  // The far corner 10, 10 still counts as inside. The points at 500 line up with an edge but lie
  // far beyond its end, and must miss.
  struct Case {
    Point p;
    bool hit;
  } cases[] = {{{5, 5}, true}, {{10, 10}, true}, {{10, 500}, false}, {{500, 10}, false}, {{-1, 5}, false}};
  for (auto& c : cases) EXPECT_EQ(g.hit(c.p), c.hit) << c.p.x << "," << c.p.y;
}

TEST(DisplayTree, ChangesAreRecordedUpTheTreeAndOnlyWhenSomethingChanged) {
  auto root = make<Sprite>();
  auto mid = make<Sprite>();
  auto leaf = box(0, 0, 4, 4);
  root->addChild(mid);
  mid->addChild(leaf);
  auto other = make<Sprite>();
  root->addChild(other);
  // The cases share one tree and build on each other: the reorder swaps children 0 and 1, and the
  // second exists only because the add case ran before it. The mask stays last, since the check
  // after the loop compares its stamp with that of the root.
  struct Case {
    const char* what;
    std::function<void()> change;
    DisplayObject* changed;
  } cases[] = {
      {"move", [&] { leaf->setX(3); }, leaf.get()},
      {"turn", [&] { leaf->setRotation(30); }, leaf.get()},
      {"hide", [&] { leaf->setVisible(false); }, leaf.get()},
      {"draw", [&] { leaf->graphics.drawCircle(1, 1, 1); }, leaf.get()},
      {"window", [&] { mid->setScrollRect(Rectangle{0, 0, 2, 2}); }, mid.get()},
      {"blend", [&] { mid->setBlendMode(BlendMode::Add); }, mid.get()},
      {"add", [&] { mid->addChild(box(1, 1, 1, 1)); }, mid.get()},
      {"reorder", [&] { mid->swapChildren(mid->getChildAt(0), mid->getChildAt(1)); }, mid.get()},
      {"mask", [&] { mid->setMask(other); }, mid.get()},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Opens a new epoch, so a stamp equal to it can only come from the change made next.
    uint64_t epoch = DisplayObject::nextChangeEpoch();
    c.change();
    EXPECT_EQ(c.changed->changedAt(), epoch);
    EXPECT_EQ(root->changedAt(), epoch);
    // The same value again records nothing.
    uint64_t later = DisplayObject::nextChangeEpoch();
    leaf->setX(leaf->x());
    // A full turn more comes back to the same angle, so it counts as the same value and leaves no
    // stamp.
    leaf->setRotation(leaf->rotation() + 360);
    mid->setScrollRect(mid->scrollRect());
    EXPECT_LT(root->changedAt(), later);
  }
  // A mask's own subtree changes whether it is drawn.
  EXPECT_EQ(other->changedAt(), root->changedAt());
  // Rotation keeps to (-180, 180] whichever way it is set.
  leaf->setRotation(190);
  EXPECT_NEAR(leaf->rotation(), -170, 1e-9);
  // The lower end is outside the range, so -180 is kept as 180.
  leaf->setRotation(-180);
  EXPECT_NEAR(leaf->rotation(), 180, 1e-9);
}
