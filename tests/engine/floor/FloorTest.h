#pragma once
// Floors built for a test from a few lines of art: a scroll window 2000 wide, fixtures and
// things placed by code in containerView, markers given as art.
#include "engine/EngineTest.h"
#include "engine/base/BaseFloor.h"
#include "engine/base/DropContainer.h"
#include "engine/base/InteractiveObj.h"
#include "engine/disableShapes/DisableShape.h"

class WideFloor : public engine::base::BaseFloor {
 public:
  void initData() override {
    BaseFloor::initData();
    setScrollRect(platform::Rectangle{0, 0, 2000, 1200});
  }
};

// A fixture taking whatever overlaps its drawn box, counting what it was given.
class Catcher : public engine::base::DropContainer {
 public:
  int taken = 0;
  bool canAcceptItem(const engine::vo::TouchedPointItem& item) override {
    return item.view->getBounds(this).intersects(getBounds(this));
  }
  void handleDrop(engine::vo::TouchedPointItem& item) override {
    ++taken;
    auto p = item.view->parent() ? item.view->parent()->localToGlobal({item.view->x(), item.view->y()})
                                 : platform::Point{item.view->x(), item.view->y()};
    addChild(item.view);
    auto l = globalToLocal(p);
    item.view->setX(l.x), item.view->setY(l.y);
  }
};

class FloorTest : public EngineTest {
 protected:
  // A floor of class WideFloor whose "areaViews" holds the given marker children (JSON array
  // text), made on the stage.
  std::shared_ptr<WideFloor> makeFloor(const std::string& markers, bool withAreaViews = true) {
    static int n = 0;
    std::string name = "test::Floor" + std::to_string(++n);
    std::string children = "{\"symbol\": \"test::Plain\", \"name\": \"containerView\"}";
    if (withAreaViews) children += ", {\"symbol\": \"" + name + "::AreaViews\", \"name\": \"areaViews\"}";
    std::string json = "{\"" + name + "\": {\"frames\": 1, \"children\": [" + children + "]}, \"" + name +
                       "::AreaViews\": {\"frames\": 1, \"children\": " + markers + "}, \"test::Plain\": {\"frames\": 1}}";
    EXPECT_TRUE(platform::SymbolLibrary::instance().loadString(json, name + ".json")) << json;
    auto& reg = platform::ClassRegistry::instance();
    reg.add<WideFloor>(name);
    auto f = reg.create<WideFloor>(name);
    world_->addChild(f);
    return f;
  }

  static std::shared_ptr<engine::base::InteractiveObj> thing(double w, double h, int kind = 0) {
    auto o = platform::make<engine::base::InteractiveObj>();
    o->type = kind;
    o->graphics.beginFill(0x446688);
    o->graphics.drawRect(-w / 2, -h, w, h);
    return o;
  }
  // A thing with its origin (bottom centre) at (x, y) of the floor, waiting in a drag layer.
  std::shared_ptr<engine::base::InteractiveObj> held(engine::base::BaseFloor& f, double x, double y, double w = 40,
                                                     double h = 40, int kind = 0) {
    auto o = thing(w, h, kind);
    if (!dragLayer_) {
      dragLayer_ = platform::make<platform::Sprite>();
      world_->addChild(dragLayer_);
    }
    auto p = dragLayer_->globalToLocal(f.localToGlobal({x, y}));
    o->setX(p.x), o->setY(p.y);
    dragLayer_->addChild(o);
    return o;
  }
  void dropOn(engine::base::BaseFloor& f, const std::shared_ptr<engine::base::InteractiveObj>& o,
              engine::IDropHandler* last = nullptr) {
    engine::vo::TouchedPointItem item(o);
    f.handleDrop(item, last);
  }
  // Where a queued motion will leave the object.
  static platform::Point landing(const engine::base::InteractiveObj& o) {
    platform::Point p{o.x(), o.y()};
    for (auto& m : o.propsVo) (m.name == "x" ? p.x : p.y) = m.value;
    return p;
  }
  void settle(const engine::base::InteractiveObj& o, double limitMs = 10000) {
    double end = now() + limitMs;
    while (o.isMoving() && now() < end) frames(1);
  }
  std::shared_ptr<platform::Sprite> dragLayer_;
};

// Marker children for makeFloor.
inline std::string areaMarker(const std::string& kind, double x, double y, double w, double h) {
  return "{\"symbol\": \"ui.disableShapes::" + kind + "\", \"at\": [" + std::to_string(x) + ", " + std::to_string(y) +
         "], \"scaleX\": " + std::to_string(w / 100) + ", \"scaleY\": " + std::to_string(h / 100) + "}";
}

// A line marker of its own symbol through the points; `top` makes it keep things above.
inline std::string lineMarker(const std::vector<platform::Point>& pts, bool top = false) {
  static int n = 0;
  std::string name = "test::Line" + std::to_string(++n);
  std::string children;
  for (size_t i = 0; i < pts.size(); ++i) {
    if (i) children += ", ";
    children += "{\"name\": \"p" + std::to_string(i + 1) + "\", \"circle\": [0, 0, 3], \"at\": [" +
                std::to_string(pts[i].x) + ", " + std::to_string(pts[i].y) + "]}";
  }
  platform::SymbolLibrary::instance().loadString("{\"" + name + "\": {\"frames\": 1, \"children\": [" + children + "]}}",
                                                 name + ".json");
  auto& reg = platform::ClassRegistry::instance();
  if (top) reg.add<engine::disableShapes::DisableLineTop>(name);
  else reg.add<engine::disableShapes::DisableLine>(name);
  return "{\"symbol\": \"" + name + "\"}";
}
