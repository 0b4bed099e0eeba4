/*
 * Drives a Stage with made-up pointer input and checks which object a point hits and which events
 * follow from presses, moves and releases. Small drawn sprites stand on the stage, and in several
 * tests their listeners append one string per event to a vector. Whole vectors are compared, so a
 * missing, extra or misordered event fails the test. The pads hold only a raw pointer to their
 * vector, which is why it is declared before them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/PointerEvent.h"
#include "platform/core/Stage.h"

using namespace platform;

namespace {
// Writes an event down as name:type:id, for example "a:mouseDown:-9999". The cast in onAny is
// unchecked, so a pad may listen only to events that are PointerEvents, and log must be set before
// the first one arrives.
struct Pad : Sprite {
  std::vector<std::string>* log = nullptr;
  void onAny(Event& e) {
    auto& p = static_cast<PointerEvent&>(e);
    log->push_back(name + ":" + e.type() + ":" + std::to_string(p.touchPointID));
  }
};

// The rectangle is drawn from the pad's own origin and the pad is then moved, so a pad at x 200
// with width 100 covers stage x 200 to 300.
std::shared_ptr<Pad> pad(const std::string& name, double x, double y, double w, double h,
                         std::vector<std::string>* log) {
  auto p = make<Pad>();
  p->name = name;
  p->graphics.beginFill(0x00ff00);
  p->graphics.drawRect(0, 0, w, h);
  p->setX(x), p->setY(y);
  p->log = log;
  return p;
}

void listen(Pad& p, std::initializer_list<const char*> types) {
  for (auto* t : types) p.addEventListener(t, EventListener(&p, &Pad::onAny));
}
}  // namespace

TEST(HitTest, RulesTable) {
  std::vector<std::string> log;
  struct Case {
    const char* what;
    std::function<void(Stage&, Pad& under, Pad& over)> setup;
    const char* expect;  // name of the target, "" for the stage
  } cases[] = {
      {"topmost wins", [](Stage&, Pad&, Pad&) {}, "over"},
      {"hidden not hit", [](Stage&, Pad&, Pad& o) { o.setVisible(false); }, "under"},
      {"alpha 0 still hit", [](Stage&, Pad&, Pad& o) { o.setAlpha(0); }, "over"},
      {"mouseEnabled off falls through", [](Stage&, Pad&, Pad& o) { o.mouseEnabled = false; }, "under"},
      {"stage input switch", [](Stage& s, Pad&, Pad&) { s.mouseChildren = false; }, ""},
      {"scrollRect clips", [](Stage&, Pad&, Pad& o) { o.setScrollRect(Rectangle(0, 0, 5, 5)); }, "under"},
      {"mask clips",
       [](Stage& s, Pad&, Pad& o) {
         auto m = make<Shape>();
         m->graphics.beginFill(0);
         m->graphics.drawRect(0, 0, 5, 5);
         s.addChild(m);
         o.setMask(m);
       },
       "under"},
  };
  // Each case gets a fresh stage, since a setup may switch off input for the whole stage or leave
  // a mask on it.
  for (auto& c : cases) {
    Stage stage;
    auto under = pad("under", 0, 0, 100, 100, &log);
    auto over = pad("over", 20, 20, 50, 50, &log);
    stage.addChild(under);
    stage.addChild(over);
    c.setup(stage, *under, *over);
    // (30, 30) lies in both pads and is (10, 10) in the coordinates of "over". That is outside the
    // 5 by 5 scrollRect. It is also outside the mask, whose square sits at the stage's origin and
    // so cannot be the target itself.
    DisplayObject* t = stage.hitTarget(30, 30);
    EXPECT_EQ(t == &stage ? std::string() : t->name, c.expect) << c.what;
  }
}

TEST(HitTest, MouseChildrenOffMakesTheContainerTheTarget) {
  std::vector<std::string> log;
  Stage stage;
  auto group = make<Pad>();
  group->name = "group";
  auto inner = pad("inner", 10, 10, 20, 20, &log);
  inner->mouseEnabled = false;  // still counts as the group's shape
  group->addChild(inner);
  stage.addChild(group);
  EXPECT_EQ(stage.hitTarget(15, 15), &stage);  // the group draws nothing itself
  // With its children switched off the group answers for what they draw, though inner takes no
  // mouse input itself. The inner square covers 10 to 30, so (50, 50) still falls to the stage.
  group->mouseChildren = false;
  EXPECT_EQ(stage.hitTarget(15, 15), group.get());
  EXPECT_EQ(stage.hitTarget(50, 50), &stage);
}

TEST(HitTest, HitAreaStandsInForTheShape) {
  std::vector<std::string> log;
  Stage stage;
  auto p = pad("p", 0, 0, 10, 10, &log);
  auto area = make<Sprite>();
  area->graphics.beginFill(0);
  area->graphics.drawRect(100, 100, 20, 20);
  // Neither being hidden nor refusing the mouse keeps the area from lending its shape. Its square
  // covers 100 to 120 and the pad's own drawing ends at 10, so the hit at (110, 110) can come only
  // from the area.
  area->setVisible(false);
  area->mouseEnabled = false;
  p->addChild(area);
  p->hitArea = area;
  stage.addChild(p);
  EXPECT_EQ(stage.hitTarget(110, 110), p.get());
}

TEST(Input, PressReleaseClickAndTapWithTouchIds) {
  std::vector<std::string> log;
  Stage stage;
  auto a = pad("a", 0, 0, 100, 100, &log);
  auto b = pad("b", 200, 0, 100, 100, &log);
  for (auto* p : {a.get(), b.get()})
    listen(*p, {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK, TouchEvent::TOUCH_BEGIN,
                TouchEvent::TOUCH_END, TouchEvent::TOUCH_TAP});
  stage.addChild(a);
  stage.addChild(b);
  // The mouse on a touch stage is also a finger; without touch it is only the mouse.
  stage.pointerDown(MOUSE_POINTER_ID, 10, 10);
  // The release is 10 units from the press on both axes but on the same pad, which still makes a
  // tap and a click.
  stage.pointerUp(MOUSE_POINTER_ID, 20, 20);
  EXPECT_EQ(log, (std::vector<std::string>{"a:touchBegin:-9999", "a:mouseDown:-9999", "a:touchEnd:-9999",
                                           "a:mouseUp:-9999", "a:touchTap:-9999", "a:click:-9999"}));
  log.clear();
  stage.touchSupported = false;
  stage.pointerDown(MOUSE_POINTER_ID, 10, 10);
  stage.pointerUp(MOUSE_POINTER_ID, 20, 20);
  EXPECT_EQ(log, (std::vector<std::string>{"a:mouseDown:-9999", "a:mouseUp:-9999", "a:click:-9999"}));
  log.clear();
  stage.touchSupported = true;
  // Two fingers: the first is also the mouse; release on another object is no tap.
  stage.pointerDown(1, 10, 10);
  stage.pointerDown(2, 210, 10);
  // Finger 2 went down on b and comes up over a. Its touchEnd goes to a, the object under it now,
  // and there is no tap. As the second finger it gives no mouse events.
  stage.pointerUp(2, 10, 10);
  stage.pointerUp(1, 10, 10);
  EXPECT_EQ(log, (std::vector<std::string>{"a:touchBegin:1", "a:mouseDown:1", "b:touchBegin:2", "a:touchEnd:2",
                                           "a:touchEnd:1", "a:mouseUp:1", "a:touchTap:1", "a:click:1"}));
}

TEST(Input, StageHearsEveryMoveAndReleaseAndReleaseAllEndsPresses) {
  struct StageLog : Stage {
    std::vector<std::string> log;
    void onAny(Event& e) { log.push_back(e.type() + ":" + std::to_string(static_cast<PointerEvent&>(e).touchPointID)); }
  };
  std::vector<std::string> padLog;
  StageLog stage;
  auto a = pad("a", 0, 0, 100, 100, &padLog);
  stage.addChild(a);
  // The pad has no listeners of its own; an event aimed at it is heard here because it bubbles up
  // to the stage.
  for (auto* t : {TouchEvent::TOUCH_MOVE, TouchEvent::TOUCH_END})
    stage.addEventListener(t, EventListener(&stage, &StageLog::onAny));
  stage.pointerDown(5, 10, 10);
  stage.pointerMove(5, 500, 500);  // off every object: the stage is the target
  stage.pointerMove(6, 1, 1);      // a finger that is not down does not exist
  stage.pointerDown(7, 50, 50);
  EXPECT_EQ(stage.pressedCount(), 2);
  // Fingers 5 and 7 are still down and get their touchEnd in the order they were pressed. Finger 6
  // was never pressed, so its move left no entry.
  stage.releaseAll();
  EXPECT_EQ(stage.pressedCount(), 0);
  EXPECT_EQ(stage.log, (std::vector<std::string>{"touchMove:5", "touchEnd:5", "touchEnd:7"}));
}

TEST(Input, OverAndOutFollowThePointer) {
  std::vector<std::string> log;
  Stage stage;
  auto a = pad("a", 0, 0, 100, 100, &log);
  auto b = pad("b", 200, 0, 100, 100, &log);
  b->buttonMode = true;
  for (auto* p : {a.get(), b.get()})
    listen(*p, {MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT, MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT});
  stage.addChild(a);
  stage.addChild(b);
  stage.pointerMove(MOUSE_POINTER_ID, 10, 10);
  EXPECT_FALSE(stage.handCursorWanted());
  stage.pointerMove(MOUSE_POINTER_ID, 210, 10);
  EXPECT_TRUE(stage.handCursorWanted());
  // Leaving a is reported in full before entering b, and on both sides the mouse event comes
  // before the roll event.
  EXPECT_EQ(log, (std::vector<std::string>{"a:mouseOver:-9999", "a:rollOver:-9999", "a:mouseOut:-9999",
                                           "a:rollOut:-9999", "b:mouseOver:-9999", "b:rollOver:-9999"}));
}

TEST(Input, LocalCoordinatesFollowTheCurrentTarget) {
  struct L : Sprite {
    double lx = 0, ly = 0;
    void on(Event& e) {
      lx = static_cast<PointerEvent&>(e).localX();
      ly = static_cast<PointerEvent&>(e).localY();
    }
  };
  Stage stage;
  auto l = make<L>();
  l->graphics.beginFill(0);
  l->graphics.drawRect(0, 0, 100, 100);
  l->setX(50), l->setY(60), l->setScaleX(2);
  l->addEventListener(MouseEvent::MOUSE_DOWN, EventListener(l.get(), &L::on));
  stage.addChild(l);
  // The local point undoes the position and then the scale: x is (70 - 50) / 2 = 10, and y is 70 -
  // 60 = 10.
  stage.pointerDown(MOUSE_POINTER_ID, 70, 70);
  EXPECT_NEAR(l->lx, 10, 1e-9);
  EXPECT_NEAR(l->ly, 10, 1e-9);
}

TEST(Input, DeactivateReleasesPressedPointers) {
  std::vector<std::string> log;
  Stage stage;
  auto a = pad("a", 0, 0, 100, 100, &log);
  listen(*a, {TouchEvent::TOUCH_END});
  stage.addChild(a);
  stage.pointerDown(3, 10, 10);
  // No pointerUp is sent: deactivation itself ends the press, so a finger lifted while the stage
  // is inactive does not stay down.
  stage.deactivate();
  EXPECT_EQ(log, (std::vector<std::string>{"a:touchEnd:3"}));
  EXPECT_FALSE(stage.active());
}
