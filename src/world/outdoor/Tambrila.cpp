/*
 * Builds the outdoor floor in two steps, then keeps its background in line with the panning.
 * initData makes the containers; initUI cuts the day and night pictures into strips, removes the
 * pictures and hands the dish to the table. After that, update culls the strips against the
 * viewport and places the switcher again. Coconuts run apart from this: onYeZiDrop turns the stage
 * point of a palm's event into a new coconut and uses yeziCount to decide when a prize comes too.
 */
#include "world/outdoor/Tambrila.h"

#include "app/ExEvent.h"
#include "app/Log.h"
#include "app/ScreenSolution.h"
#include "app/rewards/CaiDanController.h"
#include "engine/base/InteractiveObj.h"
#include "platform/timeline/ClassRegistry.h"
#include "world/outdoor/Tables.h"

namespace world::outdoor {

using platform::Point;

void Tambrila::initData() {
  BaseFloor::initData();
  setScrollRect(platform::Rectangle{0, 0, WIDTH, HEIGHT});
  canSort = true;
  std::shared_ptr<platform::DisplayObjectContainer> things = platform::ClassRegistry::instance().create(CHILD_CONTAINER);
  if (!things) things = platform::make<platform::Sprite>();
  things->name = "childContainer";
  container->addChild(things);
  childContainer = things;
  bgLayer = platform::make<platform::Sprite>();
  bgLayer->name = "bgLayer";
  // Index 0 puts the strips behind everything else on the floor.
  addChildAt(bgLayer, 0);
}

void Tambrila::initUI() {
  BaseFloor::initUI();
  maxX = DROP_MAX_X;
  auto vp = app::ScreenSolution::getInstance()->getViewport(*this);
  auto* day = getChildByName("dayView");
  auto* night = getChildByName("nightView");
  if (!day || !night) app::log(this, "the art lacks dayView or nightView; the strips stay empty where it does");
  bgs.cut(day, night, WIDTH, vp.width);
  // The full pictures may leave only after cut has read them; either can be null here.
  for (auto* pic : {day, night})
    if (pic) removeChild(pic);
  if (!bgs.strips.empty()) bgLayer->addChild(bgs.strips.front().view);
  placeSwitcher();
  addEventListener("YeZiDrop", platform::EventListener(this, &Tambrila::onYeZiDrop));
  // The dish stands on the table top: it belongs to the table, or coming home it would be
  // sorted behind the table's picture.
  auto* table = dynamic_cast<DeskC*>(container->getChildByName("deskC"));
  if (auto* dish = container->getChildByName("disk"); table && dish) table->addItem(*dish);
}

void Tambrila::update() {
  BaseFloor::update();
  auto vp = app::ScreenSolution::getInstance()->getViewport(*this);
  bgs.cull(*bgLayer, vp.x, vp.right());
  placeSwitcher();
}

// The position depends on the floor's x and on the viewport, so it is worked out at set-up and
// again on each update.
void Tambrila::placeSwitcher() {
  auto* s = switcher();
  if (!s) return;
  auto vp = app::ScreenSolution::getInstance()->getViewport(*this);
  s->setX(world::common::StripBackground::switcherX(vp.right(), vp.width, x(), WIDTH, SWITCHER_MARGIN));
}

// `at` is in the floor's own coordinates, because the object becomes a direct child of the floor.
// The zero move is there for its release, which has to come after addChild. Returns null when the
// class name gives no object.
std::shared_ptr<engine::base::InteractiveObj> Tambrila::dropNew(const char* cls, const Point& at) {
  auto obj = platform::ClassRegistry::instance().create<engine::base::InteractiveObj>(cls);
  if (!obj) return nullptr;
  obj->setX(at.x), obj->setY(at.y);
  addChild(obj);
  obj->moveByAndRelease({0, 0}, nullptr);
  return obj;
}

void Tambrila::onYeZiDrop(platform::Event& e) {
  // A palm's coconut lands on this floor only.
  e.stopPropagation();
  auto* ex = dynamic_cast<app::ExEvent*>(&e);
  if (!ex || !ex->_data || !ex->_data->has("pt")) {
    app::log(this, "YeZiDrop without a point");
    return;
  }
  Point stagePt = ex->_data->point("pt");
  Point at = globalToLocal(stagePt);
  auto keep = self();
  dropNew(COCONUT, at);
  // The coconut is already out by now, so the count only decides the prize: events one and two
  // stop here with counts 1 and 2, the third reaches 3, goes on and sets the count back to 0.
  if (++yeziCount < PRIZE_EVERY) return;
  using app::rewards::CaiDanController;
  auto eggs = CaiDanController::getInstance();
  if (!eggs->isGot(CaiDanController::CAI_DAN_BAO_BING)) eggs->check(CaiDanController::CAI_DAN_BAO_BING);
  yeziCount = 0;
  dropNew(PRIZE, {at.x + PRIZE_OFFSET, at.y});
  auto data = app::makePayload();
  data->setPoint("pt", stagePt);
  app::ExEvent smoke("ShowSmoke", data, true);
  dispatchEvent(smoke);
}

}  // namespace world::outdoor
