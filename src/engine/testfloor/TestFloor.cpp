/*
 * Builds a playable floor for trying out dragging, with its blocked areas and lines drawn visibly
 * on top of the sky. The constructor prepares the layers and the drag handling, constructed()
 * attaches the drag layer and the day-night button, and initUI() adds the sky and the markings
 * after the base has done its part. When the floor sits directly on the stage it also sets up the
 * shared services that an app frame would provide.
 */
#include "engine/testfloor/TestFloor.h"

#include "app/DayNightListener.h"
#include "app/GameData.h"
#include "app/Log.h"
#include "app/MouseTouch.h"
#include "app/ScreenSolution.h"
#include "app/Ticker.h"
#include "engine/disableShapes/DisableShape.h"
#include "engine/testfloor/Mouth.h"
#include "engine/testfloor/Pond.h"
#include "engine/testfloor/Sitter.h"
#include "engine/testfloor/TestItems.h"
#include "platform/core/Stage.h"
#include "platform/core/Value.h"
#include "platform/timeline/ClassRegistry.h"

namespace engine::testfloor {

using platform::MouseEvent;

TestFloor::TestFloor() {
  app::MouseTouch::init();
  dragLayer_ = platform::make<platform::Sprite>();
  dragLayer_->name = "dragLayer";
  zones_ = platform::make<platform::Sprite>();
  zones_->name = "zones";
  // The markings are for looking at only and must not catch presses meant for the things below
  // them.
  zones_->mouseEnabled = false;
  addEventListener(platform::Event::ADDED_TO_STAGE, platform::EventListener(this, &TestFloor::onAddedRoot));
  DragRoad::Hooks hooks;
  hooks.scene = [this] { return this; };
  // The road is given the drag layer by reference, so the layer has to be made before it.
  road_ = std::make_unique<DragRoad>(*this, *dragLayer_, std::move(hooks));
}

void TestFloor::constructed() {
  BaseFloor::constructed();
  // Added after the base's set-up, so the drag layer lies above the children present by then.
  addChild(dragLayer_);
  if (auto* b = getChildByName("dayNightButton"))
    app::MouseTouch::addEventListener(*b, MouseEvent::CLICK, platform::EventListener(this, &TestFloor::onDayNightClick));
}

void TestFloor::initData() {
  BaseFloor::initData();
  setScrollRect(platform::Rectangle{0, 0, WIDTH, HEIGHT});
}

void TestFloor::onAddedRoot(platform::Event& e) {
  if (e.target() != this || !stage()) return;
  auto* st = stage();
  // As the root of a run it stands in for the app frame's start-up.
  if (parent() == st) {
    // Skipped when the floor is nested in another container, so the shared stage, ticker and
    // screen set-up stay untouched there.
    app::GameData::stage = st;
    app::Ticker::getInstance()->init(*this);
    auto ss = app::ScreenSolution::getInstance();
    ss->init(WIDTH, HEIGHT);
    ss->update(st->stageWidth(), st->stageHeight());
  }
}

void TestFloor::initUI() {
  struct Marker {
    std::string name;
    bool line;
  };
  // Names and kinds are copied before the base's initUI(), so the labels below do not depend on
  // what it does with "areaViews". Without that child the list stays empty and no area is drawn,
  // though the lines still are.
  std::vector<Marker> markers;
  if (auto* av = dynamic_cast<platform::DisplayObjectContainer*>(getChildByName("areaViews")))
    for (auto& m : av->children())
      markers.push_back({m->qualifiedName(), dynamic_cast<disableShapes::DisableShape*>(m.get()) != nullptr});
  BaseFloor::initUI();

  // The day and night skies, cut as one pair.
  auto& reg = platform::ClassRegistry::instance();
  auto day = reg.create("engine.test::DayPicture");
  auto night = reg.create("engine.test::NightPicture");
  // The sky needs both pictures; if either cannot be made, the floor goes without one.
  if (day && night) {
    backdrop_ = platform::make<ui::DayNight>(day, night);
    backdrop_->name = "sky";
    addChildAt(backdrop_, 0);
  }
  // The areas and lines read from the markers, labelled, so a screenshot shows them.
  addChildAt(zones_, getChildIndex(container.get()));
  auto& g = zones_->graphics;
  // Wipes earlier drawing, so a repeated set-up does not stack the markings.
  g.clear();
  size_t area = 0;
  for (auto& m : markers) {
    // Areas are matched to markers by order alone. Line markers are passed over without advancing
    // the index, so area, line, area pairs with entries 0 and 1; disableAreas must keep the marker
    // order.
    if (m.line || area >= disableAreas.size()) continue;
    const auto& a = disableAreas[area++];
    auto cut = m.name.find("::");
    // An area without adjust methods reads "no push"; otherwise the part after "::" is shown, or
    // the whole name when there is none.
    std::string label = a.adjustMethods.empty() ? "no push" : cut == std::string::npos ? m.name : m.name.substr(cut + 2);
    const auto& r = a.rect;
    g.lineStyle(3, 0xc0392b, 0.9);
    g.beginFill(0xe74c3c, 0.25);
    g.drawRect(r.x, r.y, r.width, r.height);
    g.endFill();
    g.lineStyle();
    // The text box is 28 high and starts 14 above the middle: for y 100 and height 80 it spans 126
    // to 154.
    g.drawText(label, {r.x, r.y + r.height / 2 - 14, r.width, 28}, 16, 0x7b1d12, platform::TextAlign::Center, true);
  }
  g.lineStyle(4, 0x1d4e7a, 0.8);
  for (auto& t : disableTrapezoids) {
    g.moveTo(t.line.pt1.x, t.line.pt1.y);
    g.lineTo(t.line.pt2.x, t.line.pt2.y);
  }
  g.lineStyle();
}

void TestFloor::onDayNightClick(platform::Event&) { app::DayNightListener::getInstance()->change(); }

// Ties each class to the name it is created by; the generic line classes are registered again
// under this floor's marker names.
void registerTestFloorClasses(platform::ClassRegistry& r) {
  r.add<TestFloor>(TestFloor::CLASS_NAME);
  r.add<Ball>(Ball::CLASS_NAME);
  r.add<Plate>(Plate::CLASS_NAME);
  r.add<Balloon>(Balloon::CLASS_NAME);
  r.add<Duck>(Duck::CLASS_NAME);
  r.add<Apple>(Apple::CLASS_NAME);
  r.add<Sitter>(Sitter::CLASS_NAME);
  r.add<Pond>(Pond::CLASS_NAME);
  r.add<Mouth>(Mouth::CLASS_NAME);
  // The floor's own line markers: each floor's lines are symbols of their own.
  r.add<disableShapes::DisableLineBottom>("engine.test::GroundLine");
  r.add<disableShapes::DisableLine>("engine.test::BoardwalkLine");
  r.add<disableShapes::DisableLineTop>("engine.test::FrontLine");
}

}  // namespace engine::testfloor
