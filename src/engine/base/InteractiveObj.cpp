/*
 * Turns a press into a drag and carries out the moves that follow. The press records the birth
 * place once, clears pending motion and dispatches the drag start; moveTo queues x and y targets
 * in propsVo, which onEnterFrame works off with its own time stamps. Rebirth and bobbing run on
 * the shared ticker instead, so each adds its listener when it starts and removes it when it ends.
 * Wrapping replaces the object in its parent with a box and sends that box through an ordinary
 * drop.
 */
#include "engine/base/InteractiveObj.h"

#include <cmath>

#include "app/clips/PlayOnceClip.h"
#include "app/Constant.h"
#include "app/GameData.h"
#include "app/Log.h"
#include "app/MouseTouch.h"
#include "app/Ticker.h"
#include "app/sound/SoundCtrller.h"
#include "engine/base/IGiftBox.h"
#include "engine/events/DragEvent.h"
#include "engine/vo/SortChildren.h"
#include "platform/core/Clock.h"
#include "platform/core/PointerEvent.h"
#include "platform/core/Single.h"
#include "platform/core/Value.h"
#include "platform/timeline/ClassRegistry.h"
#include "platform/tween/Tween.h"

namespace engine::base {

using app::Constant;
using platform::Point;
using platform::Rectangle;

namespace {
// Created on first use, so a maker can be registered during static initialisation.
GiftBoxMaker& makerSlot() {
  static GiftBoxMaker m;
  return m;
}
}  // namespace

// A fresh start (Singles::resetAll) forgets the maker too.
static const platform::Singles::StateReset resetWithSingles([] { makerSlot() = nullptr; });

void setGiftBoxMaker(GiftBoxMaker maker) { makerSlot() = std::move(maker); }
const GiftBoxMaker& giftBoxMaker() { return makerSlot(); }

InteractiveObj::InteractiveObj() : lastStamp(platform::Clock::instance().timer()) {
  pressEvent_ = app::MouseTouch::eventName(platform::MouseEvent::MOUSE_DOWN);
  addEventListener(pressEvent_, platform::EventListener(this, &InteractiveObj::onDown));
  addEventListener(platform::Event::ENTER_FRAME, platform::EventListener(this, &InteractiveObj::onEnterFrame));
}

InteractiveObj::~InteractiveObj() = default;

platform::Value InteractiveObj::action(const std::string& word) { return platform::Value{{"type", word}}; }

// A value that is no object, or has no string under "type", gives the empty word, which matches no
// action.
std::string InteractiveObj::actionType(const platform::Value& action) {
  if (!action.is_object()) return "";
  auto it = action.find("type");
  return it != action.end() && it->is_string() ? it->get<std::string>() : "";
}

int InteractiveObj::kindOf(const platform::DisplayObject* view) {
  auto* o = dynamic_cast<const InteractiveObj*>(view);
  return o ? o->type : 0;
}

// ---- motion ----

void InteractiveObj::onEnterFrame(platform::Event&) {
  int64_t now = platform::Clock::instance().timer();
  int64_t dt = now - lastStamp;
  // Advanced even when nothing is queued, so a move begun after a long rest does not start with
  // one huge step.
  lastStamp = now;
  if (dt <= 0 || propsVo.empty()) return;
  auto keep = weak_from_this().lock();  // breakup may take the last owner away
  const double t = static_cast<double>(dt);
  size_t i = 0;
  while (i < propsVo.size()) {
    // A copy, because the erasures below would invalidate a reference into the vector.
    vo::PropVo p = propsVo[i];
    if (p.name == "y") {
      yspeed += Constant::GSPEED * gravity * t;
      // The cap carries gravity's sign, so a rising object (negative gravity) is limited from
      // below.
      double cap = Constant::MAX_YSPEED * gravity;
      if (gravity > 0 ? yspeed > cap : yspeed < cap) yspeed = cap;
      setY(y() + (yspeed * t));
      // Tested before the bounce, so a breakable object breaks at first contact: a fall of 250
      // breaks it, one of exactly 200 bounces.
      if (gravity > 0 && y() > p.value && p.distance > BREAK_DISTANCE && canBreakup()) {
        // The entry goes before breakup runs, and i is not advanced, since the next entry has
        // moved into its place. The loop reads the size again, so breakup may alter the queue.
        propsVo.erase(propsVo.begin() + static_cast<long>(i));
        breakup();
        continue;
      }
      bool passed = gravity > 0 ? y() > p.value : y() < p.value;
      if (passed) {
        setY(p.value);
        // Each landing returns half the speed upward: 0.4 becomes -0.2 and bounces on, while 0.08
        // becomes -0.04 and ends the fall.
        yspeed = -yspeed / 2;
        if (std::abs(yspeed) < 0.05) {
          propsVo.erase(propsVo.begin() + static_cast<long>(i));
          continue;
        }
      }
    } else if (p.name == "x") {
      double step = Constant::XSPEED * t * (p.value < x() ? -1 : 1);
      // A step that would reach the target lands exactly on it: from 98 towards 100 with a step of
      // 5, x becomes 100 and the entry goes. A target equal to x ends the same way.
      bool passes = step > 0 ? x() + step >= p.value : x() + step <= p.value;
      if (passes) {
        setX(p.value);
        propsVo.erase(propsVo.begin() + static_cast<long>(i));
        continue;
      }
      setX(x() + step);
    }
    ++i;
  }
}

// Appends without clearing, so entries still pending run alongside the new ones. The y entry also
// stores the height of the fall, which the break test reads later.
void InteractiveObj::moveTo(double tx, double ty) {
  propsVo.emplace_back("x", tx, 0);
  propsVo.emplace_back("y", ty, ty - y());
  // Under normal gravity a target above counts as passed on the next step, so the object is set
  // there at once; leftover fall speed would make it bounce.
  if (ty < y()) yspeed = 0;
}

void InteractiveObj::moveBy(double dx, double dy) { moveTo(x() + dx, y() + dy); }

void InteractiveObj::stopMove() {
  std::erase_if(propsVo, [](const vo::PropVo& p) { return p.name == "x" || p.name == "y"; });
}

void InteractiveObj::finishMove() {
  // With several entries for one axis, the last one decides.
  for (const auto& p : propsVo) {
    if (p.name == "x") setX(p.value);
    else if (p.name == "y") setY(p.value);
  }
  yspeed = 0;
  stopMove();
}

// Places the object at once, without a glide, and dispatches the drop that a finger's release
// would bring.
void InteractiveObj::moveToAndRelease(const Point& pt, IDropHandler* lastHandler) {
  stopMove();
  setX(pt.x);
  setY(pt.y);
  auto item = std::make_shared<vo::TouchedPointItem>(self());
  events::DragEvent e(events::DragEvent::DRAG_DROP, lastHandler, item);
  dispatchEvent(e);
}

void InteractiveObj::moveByAndRelease(const Point& offset, IDropHandler* lastHandler) {
  moveToAndRelease({x() + offset.x, y() + offset.y}, lastHandler);
}

// ---- press and actions ----

void InteractiveObj::onDown(platform::Event& e) {
  if (destroyed_) return;
  // Keeps a press on an object lying inside another draggable one from picking up both.
  e.stopPropagation();
  app::sound::SoundCtrller::getInstance()->showFx("FX_CLICK");
  // Must come before the drag start, whose listeners may move the object to another container.
  // Only the first press records anything.
  createBornInfo();
  propsVo.clear();
  yspeed = 0;
  auto item = std::make_shared<vo::TouchedPointItem>(self());
  item->touchedId = app::MouseTouch::touchId(e);
  if (auto* pe = dynamic_cast<platform::PointerEvent*>(&e)) {
    item->curPoint = pe->stagePoint();
    item->touchedPoint = parent() ? parent()->globalToLocal(item->curPoint) : item->curPoint;
  }
  // The action or a drag listener may release the last owner while this method is still running.
  auto keep = weak_from_this().lock();
  doAction(action("SELECTED"));
  events::DragEvent start(events::DragEvent::DRAG_START, nullptr, item);
  dispatchEvent(start);
}

void InteractiveObj::stopScaleTween() { platform::Tweens::killTweensOf(this, {"scaleX", "scaleY"}); }

void InteractiveObj::startScaleTween(double to) {
  stopScaleTween();
  platform::Tweens::to(this, SCALE_TIME, {{"scaleX", to}, {"scaleY", to}});
}

void InteractiveObj::doAction(const platform::Value& a) {
  std::string word = actionType(a);
  if (word == "SELECTED") {
    stopMove();
    stopFloat();
    startScaleTween(SELECTED_SCALE);
  } else if (word == "RELEASED" || word == "DragStop") {
    propsVo.clear();
    yspeed = 0;
    startScaleTween(1);
  } else if (word == "inHand") {
    // The pick-up tween would otherwise overwrite the scale set below.
    stopScaleTween();
    Rectangle r = getValidRect(this);
    double w = std::abs(r.width), h = std::abs(r.height);
    if (w > inHandLimit || h > inHandLimit) {
      // Fits the larger side to the limit: 180 by 60 with a limit of 90 gives min(0.5, 1.5) = 0.5.
      // The rectangle leaves out the object's own scale, so repeating this does not shrink it
      // further.
      double s = std::min(inHandLimit / w, inHandLimit / h);
      setScale(s);
    }
  }
  if (word == "waterFloat") startFloat();
}

// ---- geometry ----

Rectangle InteractiveObj::getValidRect(const platform::DisplayObject* space) const {
  // Bounds starting at (-20, -40) on an object at (100, 200) give a corner at (80, 160), whatever
  // its scale. That is already the parent's space, so only another space needs the matrix.
  Rectangle b = getBounds(this);
  Point tl{b.x + x(), b.y + y()}, br{b.right() + x(), b.bottom() + y()};
  if (auto* p = parent()) {
    if (space != p) {
      platform::Matrix m = p->matrixTo(space);
      tl = m.transformPoint(tl);
      br = m.transformPoint(br);
    }
  } else if (space == this) {
    // No parent: the position is read as if in a parent's space.
    platform::Matrix m = matrix().inverted();
    tl = m.transformPoint(tl);
    br = m.transformPoint(br);
  }
  return {tl.x, tl.y, br.x - tl.x, br.y - tl.y};
}

// ---- birth and rebirth ----

void InteractiveObj::createBornInfo() {
  if (bornInfo) return;
  BornInfo b;
  // Scale is recorded as 1 whatever it is now, so an object first pressed while scaled down still
  // comes home at full size.
  b.props = {x(), y(), 1, 1, rotation()};
  // Held weakly, so a birth record does not keep its container alive; reborn checks that it still
  // exists.
  if (auto* p = parent()) b.parent = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(p->weak_from_this().lock());
  bornInfo = b;
}

void InteractiveObj::createBornInfoAt(platform::DisplayObjectContainer& container, const Point& at) {
  if (bornInfo) return;
  BornInfo b;
  b.props = {at.x, at.y, 1, 1, rotation()};
  b.parent = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(container.weak_from_this().lock());
  bornInfo = b;
}

void InteractiveObj::breakup() { app::sound::SoundCtrller::getInstance()->showFx("FX_ITEM_BROKEN"); }

void InteractiveObj::reborn() {
  if (!bornInfo) {
    app::log(this, "Error 没有初始信息");
    return;
  }
  auto home = bornInfo->parent.lock();
  if (!home) {
    app::log(this, "the birth container is gone; staying here");
    return;
  }
  // From here the object waits at home, invisible, until doReborn has counted the delay.
  reset();
  setVisible(false);
  // A scale tween still running from the pick-up would otherwise finish at full pick-up size.
  stopScaleTween();
  setX(bornInfo->props.x);
  setY(bornInfo->props.y);
  setScaleX(bornInfo->props.scaleX);
  setScaleY(bornInfo->props.scaleY);
  setRotation(bornInfo->props.rotation);
  home->addChild(self());
  // Starts the wait afresh if the object is sent home again during an earlier one.
  bornInfo->times = 0;
  app::Ticker::getInstance()->addListener(&InteractiveObj::doReborn, this);
}

void InteractiveObj::doReborn(app::Payload& tick) {
  if (!bornInfo) {
    app::Ticker::getInstance()->removeListener(&InteractiveObj::doReborn, this);
    return;
  }
  // Ticks add up in milliseconds: at 16 per tick, 62 ticks make 992 and the 63rd ends the wait.
  bornInfo->times += tick.number("dt");
  if (bornInfo->times < REBORN_WAIT) return;
  app::Ticker::getInstance()->removeListener(&InteractiveObj::doReborn, this);
  // Raised and then dropped by the same amount, it ends at its birth place: 400 becomes 300 and
  // falls back to 400. The drop must stay within BREAK_DISTANCE, or a breakable object would break
  // on arrival.
  setY(y() - REBORN_DROP);
  setVisible(true);
  moveBy(0, REBORN_DROP);
  // The object still hangs above its landing place, so the sort is given the remaining drop as an
  // offset.
  if (auto* p = parent()) vo::SortChildren::sort(*p, this, Point{0, REBORN_DROP});
}

void InteractiveObj::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  // Only the press listener goes; the frame listener stays, so a move under way still finishes.
  removeEventListener(pressEvent_, platform::EventListener(this, &InteractiveObj::onDown));
}

// ---- bobbing ----

void InteractiveObj::startFloat() {
  sourcePt = {x(), y()};
  isFloating = true;
  // Starts upward at 0.05 per ms against a downward pull: the speed reaches zero after about 510
  // ms, some 12.8 units above sourcePt.
  floatInfo = {-0.05, 1, 0.000098};
  app::Ticker::getInstance()->addListener(&InteractiveObj::doFloat, this);
}

void InteractiveObj::stopFloat() {
  isFloating = false;
  app::Ticker::getInstance()->removeListener(&InteractiveObj::doFloat, this);
}

void InteractiveObj::doFloat(app::Payload& tick) {
  if (!isFloating) return;
  double dt = tick.number("dt");
  setY(y() + (floatInfo.speed * dt));
  floatInfo.speed += floatInfo.gspeed * floatInfo.dir * dt;
  // Back through the starting height, the pull turns round and the speed is set anew, so the bob
  // swings as far below as above and its size does not drift.
  if (floatInfo.dir == 1 && y() > sourcePt.y) {
    floatInfo.dir = -1;
    floatInfo.speed = 0.05;
  } else if (floatInfo.dir == -1 && y() < sourcePt.y) {
    floatInfo.dir = 1;
    floatInfo.speed = -0.05;
  }
}

// ---- wrapping ----

void InteractiveObj::doPack(int design) {
  auto* p = parent();
  const auto& maker = giftBoxMaker();
  if (!p || !maker) {
    app::log(this, p ? "no gift box to wrap into" : "not in a container; nothing to wrap");
    return;
  }
  app::GameData::doPack();
  // Needs the parent, so it must come before the removal below.
  createBornInfo();
  // Also keeps this object alive after its parent lets go of it.
  auto me = sharedAs<InteractiveObj>();
  std::shared_ptr<InteractiveObj> gift = me;
  // Wrapping a box again wraps its gift, so boxes do not nest; an empty box passes null on.
  if (auto* box = dynamic_cast<IGiftBox*>(this)) gift = box->gift();
  auto box = maker(design, gift);
  if (!box) {
    app::log(this, "the gift box maker made nothing");
    return;
  }
  // Measured while still in the parent. The box goes to the centre: a corner at (80, 160) with
  // sides of 40 gives (100, 180).
  Rectangle r = getValidRect(p);
  box->setX(r.x + r.width / 2);
  box->setY(r.y + r.height / 2);
  // Listeners of the drop may release the parent, which is still in use here.
  auto keepParent = p->weak_from_this().lock();
  p->removeChild(this);
  p->addChild(box);
  auto item = std::make_shared<vo::TouchedPointItem>(box);
  item->curPoint = p->localToGlobal({box->x(), box->y()});
  item->touchedPoint = {box->x(), box->y()};
  events::DragEvent e(events::DragEvent::DRAG_DROP, nullptr, item);
  box->dispatchEvent(e);
  if (auto* gb = dynamic_cast<IGiftBox*>(box.get())) gb->showTransformAni();
}

void InteractiveObj::giftIn() {
  auto ani = platform::ClassRegistry::instance().create("PACK_ANI");
  if (!ani) {
    app::log(this, "no PACK_ANI art");
    return;
  }
  // An earlier animation may have finished and been removed already, hence the parent test.
  if (inAni && inAni->parent() == this) removeChild(inAni.get());
  inAni = ani;
  addChild(ani);
  app::clips::playOnceAndRemove(ani);
}

}  // namespace engine::base
