/*
 * Decides which dropped things fit each of three containers and how they lie there. The accept
 * tests measure the thing's rectangle in the container's own space, so the limits hold wherever
 * the container stands. The drop handlers then move the view into a holder: two baskets use an
 * inner container, while the crate holds its fruit directly. The drop handlers do not repeat the
 * accept tests, so those must have passed first.
 */
#include "world/outdoor/Baskets.h"

#include "app/Constant.h"
#include "app/Log.h"
#include "engine/IEatable.h"
#include "engine/base/InteractiveObj.h"
#include "engine/base/Reparent.h"
#include "engine/vo/SortChildren.h"
#include "world/outdoor/FloorDrop.h"
#include "world/outdoor/JuiceRects.h"
#include "world/outdoor/ShaoKaoFood.h"

namespace world::outdoor {

using app::Constant;
using engine::base::InteractiveObj;
using engine::vo::LineVo;
using platform::Point;
using platform::Rectangle;

namespace {
// The y of the first segment that spans x.
bool heightAt(const std::vector<LineVo>& lines, double x, double& y) {
  for (auto& l : lines)
    if (l.containX(x)) {
      y = l.getY(x);
      return true;
    }
  // For an x outside all the segments y keeps the caller's value, so the result must be checked
  // before y is used.
  return false;
}
}  // namespace

// ---- food basket ----

FoodBasket1::FoodBasket1() { disacceptableList = {Constant::TYPE_CART, Constant::TYPE_PERSON}; }

void FoodBasket1::constructed() {
  auto* c = dynamic_cast<platform::DisplayObjectContainer*>(getChildByName("container"));
  if (c) {
    container_ = std::static_pointer_cast<platform::DisplayObjectContainer>(c->self());
  } else {
    // The fallback keeps container_ set, which the drop handler relies on when it dereferences it.
    app::log(this, "no container: things lie in the basket itself");
    auto s = platform::make<platform::Sprite>();
    s->name = "container";
    addChild(s);
    container_ = s;
  }
}

bool FoodBasket1::canAcceptItem(const engine::vo::TouchedPointItem& item) {
  if (!item.view) return false;
  Rectangle r = validRectIn(*item.view, *this);
  // Sideways the thing must lie wholly inside, but vertically it need only reach into the band
  // from -65 to -14: a top at -100 with a bottom at -40 passes, while a bottom at -70 is too high.
  return r.width <= 250 && r.left() > -125 && r.right() < 115 && r.bottom() > -65 && r.top() < -14;
}

void FoodBasket1::handleDrop(engine::vo::TouchedPointItem& item) {
  auto view = item.view;
  if (!view) return;
  dropOntoFloor(*container_, *view, FLOOR_Y);
}

// ---- skewer basket ----

FoodBasket2::FoodBasket2() {
  disacceptableList = {Constant::TYPE_CART, Constant::TYPE_PERSON};
  container_ = platform::make<platform::Sprite>();
  container_->name = "foodContainer";
}

void FoodBasket2::constructed() {
  // Index 1 puts the holder just above the lowest picture and below the rest of the art, so what
  // it holds shows between them.
  addChildAt(container_, numChildren() > 0 ? 1 : 0);
  for (const char* n : {"f1", "f2", "f3", "f4"}) {
    if (auto* f = getChildByName(n)) engine::base::moveInto(*container_, *f);
    else app::log(this, std::string("no skewer ") + n);
  }
}

bool FoodBasket2::canAcceptItem(const engine::vo::TouchedPointItem& item) {
  if (!item.view || !dynamic_cast<engine::IEatable*>(item.view.get())) return false;
  Rectangle r = validRectIn(*item.view, *this);
  // Height is judged by the bottom edge alone, so a tall piece may stick out above the rim.
  return r.left() > -130 && r.right() < 130 && r.bottom() > -50 && r.bottom() < 50;
}

void FoodBasket2::handleDrop(engine::vo::TouchedPointItem& item) {
  auto view = item.view;
  if (!view) return;
  engine::base::moveInto(*container_, *view);
  auto* skewer = dynamic_cast<ShaoKaoFood*>(view.get());
  // A skewer that carries basket info returns to that stored place and angle wherever it was let
  // go.
  if (skewer && skewer->basketInfo) {
    view->setX(skewer->basketInfo->x);
    view->setY(skewer->basketInfo->y);
    view->setRotation(skewer->basketInfo->rotation);
  } else {
    Rectangle r = validRectIn(*view, *container_);
    // A piece 120 wide and 40 high is turned to 90 degrees; one 40 by 120, or a square one, keeps
    // its rotation.
    if (r.width > r.height) view->setRotation(90);
  }
  engine::vo::SortChildren::sort(*container_, view.get());
}

// ---- fruit crate ----

FruitC::FruitC()
    : upper_(LineVo::parseLines({{-225, -85}, {11, -28}, {215, -53}})),
      lower_(LineVo::parseLines({{-225, 15}, {24, 74}, {216, 51}})) {
  acceptableList = {Constant::TYPE_FRUIT};
}

bool FruitC::canAcceptItem(const engine::vo::TouchedPointItem& item) {
  if (!item.view) return false;
  Rectangle r = validRectIn(*item.view, *this);
  // These side limits also keep the centre within the x range that both rim lines cover.
  if (r.left() < -224 || r.right() > 214) return false;
  double cx = r.x + r.width / 2, top = 0, bottom = 0;
  if (!heightAt(upper_, cx, top) || !heightAt(lower_, cx, bottom)) return false;
  // The rims are read at the fruit's centre only. At x -107 the upper one is at -56.5 and the
  // lower at about 43, and the fruit must fit strictly between them.
  return r.top() > top && r.bottom() < bottom;
}

void FruitC::handleDrop(engine::vo::TouchedPointItem& item) {
  auto view = item.view;
  if (!view) return;
  engine::base::moveInto(*this, *view);
  engine::vo::SortChildren::sort(*this, view.get());
}

}  // namespace world::outdoor
