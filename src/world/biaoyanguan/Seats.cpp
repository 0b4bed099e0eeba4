/*
 * Seats characters in three kinds of drop target, each of which tests the dropped item's position
 * in its own space and then takes it as a child. A newcomer pushes the earlier sitter out by a
 * fixed offset. The beauty chair hides its sitter and shows a picture frame instead; occupant()
 * keeps the two in step and runs on ticks, presses and drops.
 */
#include "world/biaoyanguan/Seats.h"

#include <cmath>
#include <string>

#include "app/Constant.h"
#include "app/Log.h"
#include "app/MouseTouch.h"
#include "app/Ticker.h"
#include "app/rewards/CaiDanController.h"
#include "engine/Person.h"
#include "engine/base/InteractiveObj.h"
#include "engine/base/Reparent.h"
#include "engine/events/DragEvent.h"
#include "platform/core/PointerEvent.h"

namespace world::biaoyanguan {

using app::Constant;
using engine::Person;
using engine::base::InteractiveObj;
using platform::Point;

void pushOut(platform::DisplayObject& occupant, const Point& offset, engine::IDropHandler* from) {
  if (auto* o = dynamic_cast<InteractiveObj*>(&occupant)) o->moveByAndRelease(offset, from);
}

namespace {
// Looks at direct children only and returns the first Person in child order, or null.
Person* personChild(const platform::DisplayObjectContainer& c) {
  for (auto& k : c.children())
    if (auto* p = dynamic_cast<Person*>(k.get())) return p;
  return nullptr;
}
}  // namespace

// ---- seats ----

Chair::Chair() { acceptableList = {Constant::TYPE_PERSON}; }

// Clears whatever children the clip was built with, so hasChild() starts out false.
void Chair::constructed() { removeChildren(); }

bool Chair::hasChild() const { return personChild(*this) != nullptr; }

bool Chair::canAcceptItem(const engine::vo::TouchedPointItem& item) {
  if (!item.view) return false;
  Point o = engine::base::positionIn(*item.view, *this);
  // There is no upper limit: an item far above the chair, say at (30, -500), still lands on it.
  return std::abs(o.x) < 60 && o.y < 142;
}

void Chair::handleDrop(engine::vo::TouchedPointItem& item) {
  auto view = item.view;
  if (!view) return;
  // The old sitter goes before the new one comes in, while personChild can find nobody else. A
  // sitter dropped back on its own chair is not pushed.
  if (auto* sitter = personChild(*this); sitter && sitter != view.get()) pushOut(*sitter, {PUSH_X, PUSH_Y}, this);
  engine::base::moveInto(*this, *view);
  if (auto* obj = dynamic_cast<InteractiveObj*>(view.get())) obj->moveTo(SIT_X, SIT_Y);
  auto* row = parent();
  if (!row) return;
  // The row is full only when chair1 to chair5 all exist under this parent and hold a person; the
  // first gap ends the check.
  for (int n = 1; n <= SEATS; ++n) {
    auto* seat = dynamic_cast<Chair*>(row->getChildByName("chair" + std::to_string(n)));
    if (!seat || !seat->hasChild()) return;
  }
  // Every full row celebrates again; the collection keeps the egg once.
  using app::rewards::CaiDanController;
  CaiDanController::getInstance()->check(CaiDanController::CAI_DAN_HAI_TUN_HAI_BAO);
}

std::optional<platform::Rectangle> Chair::depthRect(const platform::DisplayObject* space) const {
  // The key is a strip 10 high from the chair's own y, as wide as its bounds. A chair at (200,
  // 300) with bounds from -40 to 40 gives x 160 to 240 and y 300 to 310 in the parent, converted
  // only for another space.
  platform::Rectangle r = getBounds(this);
  Point tl{x() + r.x, y()}, br{x() + r.right(), y() + 10};
  if (auto* p = parent(); p && space != p) {
    platform::Matrix m = p->matrixTo(space);
    tl = m.transformPoint(tl);
    br = m.transformPoint(br);
  }
  return platform::Rectangle{tl.x, tl.y, br.x - tl.x, br.y - tl.y};
}

// ---- stool ----

DengZi::DengZi() {
  acceptableList = {Constant::TYPE_PERSON};
  person_ = platform::make<platform::Sprite>();
  person_->name = "personContainer";
}

void DengZi::constructed() {
  // People sit in this inner sprite, not directly in the stool, so handleDrop looks for the sitter
  // there.
  addChild(person_);
  addChildContainer(*person_);
}

bool DengZi::canAcceptItem(const engine::vo::TouchedPointItem& item) {
  if (!item.view) return false;
  Point o = engine::base::positionIn(*item.view, *this);
  return std::abs(o.x) < 60 && o.y > -101 && o.y < 11;
}

void DengZi::handleDrop(engine::vo::TouchedPointItem& item) {
  auto view = item.view;
  if (!view) return;
  if (auto* sitter = personChild(*person_); sitter && sitter != view.get())
    pushOut(*sitter, {Chair::PUSH_X, Chair::PUSH_Y}, this);
  if (auto* obj = dynamic_cast<InteractiveObj*>(view.get())) obj->stopMove();
  person_->addChild(view);
  // Set after the reparenting, because these are coordinates inside the person container.
  view->setX(0), view->setY(SIT_Y);
}

// ---- beauty chair ----

BeautyC::BeautyC() { acceptableList = {Constant::TYPE_PERSON}; }

// The ticker was given this object's address, so the listener must go before the chair does.
BeautyC::~BeautyC() { app::Ticker::getInstance()->removeListener(&BeautyC::onTick, this); }

void BeautyC::constructed() {
  showEmpty();
  app::MouseTouch::addEventListener(*this, platform::MouseEvent::MOUSE_DOWN,
                                    platform::EventListener(this, &BeautyC::onPress));
  app::Ticker::getInstance()->addListener(&BeautyC::onTick, this);
}

platform::MovieClip* BeautyC::picture() const { return child<platform::MovieClip>("p"); }

void BeautyC::showEmpty() {
  // The last frame is the empty chair; the other pictures are chosen by the sitter's skin number.
  if (auto* p = picture()) p->gotoAndStop(p->totalFrames());
}

// Checks the remembered sitter against the real children, then falls through to look for a hidden
// one, so a swap is settled in one call. A visible person among the children is not adopted: being
// hidden is what marks a sitter.
Person* BeautyC::occupant() {
  auto sitter = occupant_.lock();
  if (sitter && sitter->parent() != this) {
    // Taken out by another road: shown wherever it went, and no longer pictured here.
    sitter->setVisible(true);
    occupant_.reset();
    sitter.reset();
    showEmpty();
  }
  if (!sitter) {
    // Put back hidden by a scene snapshot: pictured again.
    auto* back = personChild(*this);
    if (back && !back->visible()) {
      occupant_ = std::static_pointer_cast<Person>(back->self());
      if (auto* p = picture()) p->gotoAndStop(back->skin());
      return back;
    }
    return nullptr;
  }
  return sitter.get();
}

void BeautyC::onTick(app::Payload&) { occupant(); }

bool BeautyC::canAcceptItem(const engine::vo::TouchedPointItem& item) {
  if (!item.view) return false;
  if (!picture()) {
    // A sitter nobody could see: the chair takes no one.
    app::log(this, "no picture p in the beauty chair; the character goes on");
    return false;
  }
  Point o = engine::base::positionIn(*item.view, *this);
  // Accepts x from -49 to 151 and y from -83 to 117, limits excluded.
  return std::abs(o.x - 51) < 100 && std::abs(o.y - 17) < 100;
}

void BeautyC::handleDrop(engine::vo::TouchedPointItem& item) {
  auto sitter = std::dynamic_pointer_cast<Person>(item.view);
  if (!sitter) return;
  if (auto* before = occupant(); before && before != sitter.get()) {
    // Shown and forgotten before the push, because occupant() would take a hidden person still in
    // the chair for its sitter again.
    before->setVisible(true);
    occupant_.reset();
    pushOut(*before, {PUSH_X, PUSH_Y}, this);
  }
  sitter->stopMove();
  // The sitter must be a child of the chair by the time it is remembered, since occupant() lets go
  // of one with another parent.
  engine::base::moveInto(*this, *sitter);
  sitter->setVisible(false);
  occupant_ = sitter;
  if (auto* p = picture()) p->gotoAndStop(sitter->skin());
}

// Turns a press on the picture into a drag of the real character. A press on an empty chair is
// left to propagate.
void BeautyC::onPress(platform::Event& e) {
  auto* pe = dynamic_cast<platform::PointerEvent*>(&e);
  Person* sitter = occupant();
  if (!sitter || !pe) return;
  e.stopPropagation();
  auto keep = std::static_pointer_cast<Person>(sitter->self());
  // The character is still a child of the chair, so the press point in chair coordinates puts it
  // right under the pointer.
  Point at = globalToLocal(pe->stagePoint());
  keep->setX(at.x), keep->setY(at.y);
  // Once visible it no longer counts as the sitter, even though it stays a child until the drag
  // moves it.
  keep->setVisible(true);
  occupant_.reset();
  showEmpty();
  auto record = std::make_shared<engine::vo::TouchedPointItem>(keep);
  record->touchedId = app::MouseTouch::touchId(e);
  record->curPoint = pe->stagePoint();
  record->touchedPoint = {keep->x(), keep->y()};
  engine::events::DragEvent start(engine::events::DragEvent::DRAG_START, nullptr, record);
  keep->dispatchEvent(start);
}

}  // namespace world::biaoyanguan
