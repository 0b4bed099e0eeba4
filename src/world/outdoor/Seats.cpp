#include "world/outdoor/Seats.h"

#include <algorithm>
#include <cmath>

#include "app/Constant.h"
#include "app/Log.h"
#include "app/Ticker.h"
#include "engine/PersonPanel.h"
#include "engine/base/InteractiveObj.h"
#include "engine/base/Reparent.h"

namespace world::outdoor {

using app::Constant;
using engine::base::InteractiveObj;
using platform::Point;

namespace {
Point originIn(const engine::vo::TouchedPointItem& item, const platform::DisplayObjectContainer& c) {
  return engine::base::positionIn(*item.view, c);
}
// The one occupant of a seat leaves by (dx, dy), dropped again with the seat excluded.
void pushOut(platform::DisplayObject& occupant, Point by, engine::IDropHandler* seat) {
  if (auto* o = dynamic_cast<InteractiveObj*>(&occupant)) o->moveByAndRelease(by, seat);
}
}  // namespace

// ---- stool ----

DengZi::DengZi() {
  acceptableList = {Constant::TYPE_PERSON};
  container_ = platform::make<platform::Sprite>();
  container_->name = "seatContainer";
}

void DengZi::constructed() {
  addChild(container_);
  addChildContainer(*container_);
}

bool DengZi::canAcceptItem(const engine::vo::TouchedPointItem& item) {
  if (!item.view) return false;
  Point o = originIn(item, *this);
  return std::abs(o.x) < 50 && o.y > -43 && o.y < 25;
}

void DengZi::handleDrop(engine::vo::TouchedPointItem& item) {
  auto view = item.view;
  if (!view) return;
  if (container_->numChildren() > 0) pushOut(*container_->getChildAt(0), {0, PUSH_Y}, this);
  engine::base::moveInto(*container_, *view);
  view->setX(0);
  view->setY(SIT_Y);
}

// ---- lounger ----

TangYi::TangYi() { acceptableList = {Constant::TYPE_PERSON}; }

void TangYi::constructed() {
  // The lounger's picture belongs to the scene; this is only its zone.
  while (numChildren() > 0) removeChildAt(0);
  addEventListener(platform::Event::ADDED_TO_STAGE, platform::EventListener(this, &TangYi::onAdded));
}

void TangYi::onAdded(platform::Event& e) {
  // Only the first arrival: coming back outdoors must not pull the character off wherever the
  // child has taken it since.
  if (e.target() != this || arrived_) return;
  arrived_ = true;
  if (name != FIRST) return;
  auto sitter = engine::PersonPanel::getInstance()->getPerson(FIRST_SITTER);
  if (!sitter) {
    app::log(this, "no character to lie on the lounger");
    return;
  }
  addChild(sitter);
  sitter->setX(LIE_X);
  sitter->setY(LIE_Y);
}

bool TangYi::canAcceptItem(const engine::vo::TouchedPointItem& item) {
  if (!item.view) return false;
  Point o = originIn(item, *this);
  return std::abs(o.x) < 100 && o.y > -47 && o.y < 157;
}

void TangYi::handleDrop(engine::vo::TouchedPointItem& item) {
  auto view = item.view;
  if (!view) return;
  if (numChildren() > 0 && getChildAt(0) != view.get()) {
    bool leftSide = !name.empty() && name.back() == '1';
    pushOut(*getChildAt(0), {leftSide ? -PUSH_X : PUSH_X, PUSH_Y}, this);
  }
  engine::base::moveInto(*this, *view);
  view->setX(LIE_X);
  view->setY(LIE_Y);
}

// ---- hammock ----

DiaoChuang::DiaoChuang() { acceptableList = {Constant::TYPE_PERSON}; }

DiaoChuang::~DiaoChuang() { listenTicks(false); }

void DiaoChuang::constructed() {
  stop();
  p_ = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
      getChildByName("p") ? getChildByName("p")->self() : nullptr);
  if (!p_) {
    app::log(this, "no p: the characters lie on the hammock itself");
    auto s = platform::make<platform::Sprite>();
    s->name = "p";
    addChild(s);
    p_ = s;
  }
  while (p_->numChildren() > 0) p_->removeChildAt(0);
}

bool DiaoChuang::canAcceptItem(const engine::vo::TouchedPointItem& item) {
  if (!item.view) return false;
  Point o = originIn(item, *this);
  return std::abs(o.x) < 380 && o.y > 94 && o.y < 272;
}

double DiaoChuang::lieY(double x) const {
  // The zone may reach past the lying line in p's coordinates: lie at its nearest end rather
  // than at no height at all.
  double cx = std::clamp(x, line_.center.x - line_.a, line_.center.x + line_.a);
  double lower = line_.getY(cx)[1];
  if (std::isnan(lower)) lower = line_.center.y;
  return lower - LIE_ABOVE;
}

void DiaoChuang::handleDrop(engine::vo::TouchedPointItem& item) {
  auto view = item.view;
  if (!view) return;
  engine::base::moveInto(*p_, *view);
  view->setY(lieY(view->x()));
  if (p_->numChildren() == 1) {
    play();
    listenTicks(true);
  }
}

void DiaoChuang::listenTicks(bool on) {
  if (on == ticking_) return;
  ticking_ = on;
  auto t = app::Ticker::getInstance();
  if (on) t->addListener(&DiaoChuang::onTick, this);
  else t->removeListener(&DiaoChuang::onTick, this);
}

void DiaoChuang::onTick(app::Payload&) {
  // The swing ends its cycle after the last one has left.
  if (currentFrame() != totalFrames() || p_->numChildren() > 0) return;
  gotoAndStop(1);
  listenTicks(false);
}

}  // namespace world::outdoor
