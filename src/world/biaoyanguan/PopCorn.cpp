/*
 * Runs the popcorn stand from press to reward. A press on the machine asks its parent stand for a
 * new popcorn, then plays smoke at that spot, and the smoke's lifetime is also the machine's busy
 * period. Dropped people and objects go to separate layers of the stand, with only the objects
 * falling to the counter. Eating popcorn advances a shared count that periodically produces an egg
 * popcorn where the eaten one was born.
 */
#include "world/biaoyanguan/PopCorn.h"

#include <string>

#include "app/Constant.h"
#include "app/ExEvent.h"
#include "app/Log.h"
#include "app/MouseTouch.h"
#include "app/Ticker.h"
#include "app/rewards/CaiDanController.h"
#include "app/sound/SoundCtrller.h"
#include "engine/base/Reparent.h"
#include "engine/vo/SortChildren.h"
#include "platform/core/Clock.h"
#include "platform/core/Single.h"
#include "platform/timeline/ClassRegistry.h"
#include "world/outdoor/JuiceRects.h"

namespace world::biaoyanguan {

using app::Constant;
using engine::base::InteractiveObj;
using platform::Point;
using world::outdoor::validRectIn;

// ---- stand ----

PopCornShop::PopCornShop() {
  disacceptableList = {Constant::TYPE_CART, Constant::TYPE_HAI_BAO, Constant::TYPE_HAI_TUN, Constant::TYPE_HU_LA_QUAN};
  person_ = platform::make<platform::Sprite>();
  person_->name = "personContainer";
  obj_ = platform::make<platform::Sprite>();
  obj_->name = "objContainer";
}

void PopCornShop::constructed() {
  // Index 0 puts the people layer behind the stand's existing art, while the object layer goes on
  // top. The popcorn already in the art moves to that layer so that it is sorted together with
  // later ones.
  addChildAt(person_, 0);
  addChild(obj_);
  addChildContainer(*person_);
  addChildContainer(*obj_);
  if (auto* corn = getChildByName("popcorn2")) engine::base::moveInto(*obj_, *corn);
  else app::log(this, "no popcorn2 on the counter");
}

// A person is judged by position alone, anything else by its whole valid rectangle: an object
// whose left edge is at -60 is refused even if the rest fits.
bool PopCornShop::canAcceptItem(const engine::vo::TouchedPointItem& item) {
  if (!item.view) return false;
  if (InteractiveObj::kindOf(item.view.get()) == Constant::TYPE_PERSON) {
    Point o = engine::base::positionIn(*item.view, *this);
    return o.x > 35 && o.x < 354 && o.y < 242;
  }
  platform::Rectangle r = validRectIn(*item.view, *this);
  return r.left() > -54 && r.right() < 411 && r.bottom() < 233;
}

void PopCornShop::handleDrop(engine::vo::TouchedPointItem& item) {
  auto view = item.view;
  if (!view) return;
  auto* obj = dynamic_cast<InteractiveObj*>(view.get());
  if (InteractiveObj::kindOf(view.get()) == Constant::TYPE_PERSON) {
    if (obj) obj->stopMove();
    engine::base::moveInto(*person_, *view);
    // Only y is fixed, so the vendor stays at the x where it was let go.
    view->setY(VENDOR_Y);
    return;
  }
  engine::base::moveInto(*obj_, *view);
  platform::Rectangle r = validRectIn(*view, *obj_);
  double off = obj ? obj->bottomTopOffset() : 0;
  // The offset shifts the resting line for each object. A popcorn with its bottom at 100 and
  // offset -30 moves down 90, to 190. Objects already at or below their line are not lifted.
  double dy = r.bottom() + off < LANDING ? LANDING - r.bottom() - off : 0;
  if (obj) obj->moveBy(0, dy);
  else view->setY(view->y() + dy);
  engine::vo::SortChildren::sort(*obj_, view.get(), Point{0, dy});
}

// Picks one of two popcorn classes with equal chance, at x from 24 to 358 and y from 97 to 151.
// The chosen point is returned even if creation fails, so the caller can still place its smoke.
Point PopCornShop::addCorn() {
  app::sound::SoundCtrller::getInstance()->showFx(FX_NEW);
  std::string cls = std::string(CORN_PREFIX) + (platform::random() < 0.5 ? "1" : "2");
  Point at{24 + platform::random() * (358 - 24), 97 + platform::random() * (151 - 97)};
  auto corn = platform::ClassRegistry::instance().create(cls);
  if (!corn) {
    app::log(this, "no popcorn art", cls);
    return at;
  }
  corn->setX(at.x), corn->setY(at.y);
  obj_->addChild(corn);
  engine::vo::SortChildren::sort(*obj_, corn.get());
  return at;
}

// ---- machine ----

BaoMiHuaMachine::~BaoMiHuaMachine() { app::Ticker::getInstance()->removeListener(&BaoMiHuaMachine::onTick, this); }

void BaoMiHuaMachine::constructed() {
  app::MouseTouch::addEventListener(*this, platform::MouseEvent::MOUSE_DOWN,
                                    platform::EventListener(this, &BaoMiHuaMachine::onPress));
}

void BaoMiHuaMachine::onPress(platform::Event& e) {
  // A press during the smoke is ignored before propagation is stopped, so it still travels on to
  // other listeners.
  if (isBusy()) return;
  e.stopPropagation();
  auto* shop = dynamic_cast<PopCornShop*>(parent());
  if (!shop) {
    app::log(this, "not on a popcorn stand; no popcorn");
    return;
  }
  Point at = shop->addCorn();
  auto smoke = platform::ClassRegistry::instance().create<platform::MovieClip>(SMOKE);
  if (!smoke) {
    app::log(this, "no smoke art");
    return;
  }
  smoke->gotoAndStop(1);
  smoke->setScale(SMOKE_SCALE);
  // The popcorn's point belongs to the object layer but the smoke is added to the stand, hence the
  // conversion.
  Point p = shop->objContainer().localTo(shop, at);
  smoke->setX(p.x), smoke->setY(p.y);
  smoke->mouseEnabled = false;
  shop->addChild(smoke);
  // Holding the smoke marks the machine busy. If its art cannot be created, the popcorn stays and
  // the machine is ready again at once.
  smoke_ = smoke;
  app::Ticker::getInstance()->addListener(&BaoMiHuaMachine::onTick, this);
}

// Advances one frame per tick and removes the smoke in the tick that reaches the last frame: a
// clip of 10 frames, started at 1, ends on the ninth tick.
void BaoMiHuaMachine::onTick(app::Payload&) {
  if (!smoke_) return finish();
  smoke_->gotoAndStop(smoke_->currentFrame() + 1);
  if (smoke_->currentFrame() >= smoke_->totalFrames()) finish();
}

void BaoMiHuaMachine::finish() {
  app::Ticker::getInstance()->removeListener(&BaoMiHuaMachine::onTick, this);
  // The smoke may already have been taken off the stand, so its parent is checked first.
  if (smoke_ && smoke_->parent()) smoke_->parent()->removeChild(smoke_.get());
  smoke_.reset();
}

// ---- popcorn ----

void BaoMiHua::doEatAndReborn() {
  // The count runs 1, 2, 3; at the third it returns to zero and the egg is made, even if the egg
  // then cannot be placed.
  if (++eatenCount >= EVERY) {
    eatenCount = 0;
    bringEgg();
  }
  FoodItem::doEatAndReborn();
}

void BaoMiHua::bringEgg() {
  using app::rewards::CaiDanController;
  auto eggs = CaiDanController::getInstance();
  // The reward check or its sound comes before the birth place is looked up, so it happens even
  // when no egg popcorn can appear.
  if (!eggs->isGot(CaiDanController::CAI_DAN_POPCORN)) eggs->check(CaiDanController::CAI_DAN_POPCORN);
  else app::sound::SoundCtrller::getInstance()->showFx("FX_CAI_DAN");
  // The birth parent is held weakly and may be gone; a successful lock keeps it alive until the
  // egg is added.
  auto home = bornInfo ? bornInfo->parent.lock() : nullptr;
  if (!home) {
    app::log(this, "no birth place; no egg popcorn");
    return;
  }
  auto egg = platform::ClassRegistry::instance().create<InteractiveObj>(EGG_CORN);
  if (!egg) {
    app::log(this, "no egg popcorn art");
    return;
  }
  egg->setX(bornInfo->props.x + EGG_OFFSET);
  egg->setY(bornInfo->props.y + EGG_OFFSET);
  home->addChild(egg);
  egg->moveByAndRelease({0, 0}, nullptr);
  auto data = app::makePayload();
  // The point is worked out after the move and release, from whichever parent the egg then has,
  // and is sent in global coordinates.
  data->setPoint("pt", egg->parent() ? egg->parent()->localToGlobal({egg->x(), egg->y()}) : Point{egg->x(), egg->y()});
  app::ExEvent smoke("ShowSmoke", data, true);
  egg->dispatchEvent(smoke);
}

// ---- special candy ----

void SpecialMHT::doEatAndReborn() {
  reset();
  if (auto* p = parent()) p->removeChild(this);
}

// A fresh start (Singles::resetAll) resets this too.
static const platform::Singles::StateReset resetWithSingles([] { BaoMiHua::eatenCount = 0; });

}  // namespace world::biaoyanguan
