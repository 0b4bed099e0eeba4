/*
 * Places people and goods on the stand in two separate layers: personContainer_ near the back and
 * juiceContainer_ in front. The two edge polylines give the counter's depth at a given x, and both
 * dropped things and freshly made juices are fitted between them by the bottom of their valid
 * rectangle. Each thing set on the counter is then depth-sorted with the offset it was moved by.
 */
#include "world/outdoor/FruitStore.h"

#include <algorithm>
#include <string>

#include "app/Constant.h"
#include "app/Log.h"
#include "engine/PersonPanel.h"
#include "engine/base/InteractiveObj.h"
#include "engine/base/Reparent.h"
#include "engine/vo/SortChildren.h"
#include "platform/core/Clock.h"
#include "platform/timeline/ClassRegistry.h"
#include "world/outdoor/Juice.h"
#include "world/outdoor/JuiceRects.h"

namespace world::outdoor {

using engine::base::InteractiveObj;
using engine::vo::LineVo;
using platform::Point;

namespace {
double heightOn(const std::vector<LineVo>& lines, double x, bool* found) {
  // The first segment holding x wins. The 0 returned on a miss is also a possible height, so
  // callers that care must look at found.
  for (auto& l : lines)
    if (l.containX(x)) {
      if (found) *found = true;
      return l.getY(x);
    }
  if (found) *found = false;
  return 0;
}
}  // namespace

FruitStore::FruitStore()
    : backLines_(LineVo::parseLines({{-243, 125}, {-207, 152}, {-43, 186}, {129, 166}, {172, 157}})),
      frontLines_(LineVo::parseLines({{-362, 143}, {-303, 211}, {-47, 273}, {170, 247}, {331, 189}})) {
  juiceContainer_ = platform::make<platform::Sprite>();
  juiceContainer_->name = "juiceContainer";
  personContainer_ = platform::make<platform::Sprite>();
  personContainer_->name = "personContainer";
}

double FruitStore::backY(double x, bool* found) const { return heightOn(backLines_, x, found); }

double FruitStore::frontY(double x, bool* found) const {
  bool f = false;
  double y = heightOn(frontLines_, x, &f);
  if (found) *found = f;
  // Beyond the front edge's ends the back edge stands in, but found still reports the miss.
  return f ? y : backY(x);
}

void FruitStore::constructed() {
  addChild(juiceContainer_);
  for (const char* n : {"juice1", "juice2", "juice3"}) {
    if (auto* j = getChildByName(n)) engine::base::moveInto(*juiceContainer_, *j);
    else app::log(this, std::string("no bottle ") + n + " on the counter");
  }
  // Index 1 puts people above the stand's first child and below the rest; min() keeps the index
  // valid if there are no other children.
  addChildAt(personContainer_, std::min(1, numChildren()));
  if (auto vendor = engine::PersonPanel::getInstance()->getPerson(VENDOR_ID)) {
    personContainer_->addChild(vendor);
    vendor->setX(0);
    vendor->setY(VENDOR_Y);
  } else {
    app::log(this, "no vendor in the tray");
  }
}

bool FruitStore::canAcceptItem(const engine::vo::TouchedPointItem& item) {
  if (!item.view) return false;
  if (InteractiveObj::kindOf(item.view.get()) == app::Constant::TYPE_PERSON) {
    Point o = engine::base::positionIn(*item.view, *this);
    return o.x > -157 && o.x < 105 && o.y < 263;
  }
  platform::Rectangle r = validRectIn(*item.view, *this);
  // These limits keep the rectangle's middle within the front edge's span of -362 to 331 before
  // the edge is looked up there.
  if (r.left() < -362 || r.right() > 330 || r.bottom() > 272) return false;
  bool found = false;
  double front = heightOn(frontLines_, r.x + r.width / 2, &found);
  return r.bottom() < front;
}

void FruitStore::handleDrop(engine::vo::TouchedPointItem& item) {
  auto view = item.view;
  if (!view) return;
  auto* obj = dynamic_cast<InteractiveObj*>(view.get());
  if (InteractiveObj::kindOf(view.get()) == app::Constant::TYPE_PERSON) {
    engine::base::moveInto(*personContainer_, *view);
    // Only x survives from the drop; everyone stands at the vendor's height.
    if (obj) obj->moveTo(view->x(), VENDOR_Y);
    return;
  }
  platform::Rectangle r = validRectIn(*view, *juiceContainer_);
  engine::base::moveInto(*juiceContainer_, *view);
  double back = backY(view->x());
  double front = frontY(view->x());
  double dy = 0;
  // At x 129 the back edge is at 166 and the front near 252: a bottom at 150 moves down 16, one at
  // 200 hops up 10, and one at 260 is raised to the front. The last case can follow an accepted
  // drop because the edges are read at the origin's x, not at the rectangle's middle.
  if (r.bottom() < back) dy = back - r.bottom();
  else if (r.bottom() < front) dy = -HOP;
  else dy = front - r.bottom();
  if (obj) obj->moveBy(0, dy);
  engine::vo::SortChildren::sort(*juiceContainer_, view.get(), Point{0, dy});
}

void FruitStore::createJucie(int n) {
  if (n > 3) n = 4;
  if (n < 1) n = 1;
  double x = JUICE_MIN_X + platform::random() * (JUICE_MAX_X - JUICE_MIN_X);
  double back = backY(x), front = frontY(x);
  double y = back + platform::random() * (front - back);
  auto juice = platform::ClassRegistry::instance().create(std::string(Juice::KIND_PREFIX) + std::to_string(n));
  if (!juice) {
    app::log(this, "no juice art of kind " + std::to_string(n));
    return;
  }
  juiceContainer_->addChild(juice);
  juice->setX(x);
  // Set to 0 first so that r.bottom() is the bottle's extent below its origin. With y 220 and an
  // extent of 40 it starts at 80, its bottom at 120, and the drop of 100 brings the bottom to 220.
  juice->setY(0);
  platform::Rectangle r = validRectIn(*juice, *juiceContainer_);
  juice->setY((y - JUICE_DROP) - r.bottom());
  if (auto* obj = dynamic_cast<InteractiveObj*>(juice.get())) obj->moveBy(0, JUICE_DROP);
  else juice->setY(juice->y() + JUICE_DROP);
  engine::vo::SortChildren::sort(*juiceContainer_, juice.get(), Point{0, JUICE_DROP});
}

}  // namespace world::outdoor
