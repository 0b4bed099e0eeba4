/*
 * A person dropped on the stand is set at standing height, and skins 1 and 11 also earn an egg and
 * send out a "WangYuanJing" event carrying the number of a special view. The view itself is a
 * clip, hidden until show or showSpecial picks a frame of its content. A press closes it. Closing
 * a plain view moves the rotation on, while closing a special one leaves the rotation where it
 * was.
 */
#include "world/haidaochuan/Telescope.h"

#include "app/Constant.h"
#include "app/ExEvent.h"
#include "app/Log.h"
#include "app/MouseTouch.h"
#include "app/ScreenSolution.h"
#include "app/Subsystems.h"
#include "app/sound/SoundCtrller.h"
#include "engine/Person.h"
#include "engine/base/Reparent.h"
#include "platform/core/Value.h"
#include "world/common/Awards.h"

namespace world::haidaochuan {

using app::Constant;
using app::sound::SoundCtrller;

// ---- the stand ----

WangYuanJingC::WangYuanJingC() {
  acceptableList = {Constant::TYPE_PERSON};
  standers_ = platform::make<platform::Sprite>();
  standers_->name = "standers";
}

void WangYuanJingC::constructed() {
  stop();
  addChild(standers_);
  addChildContainer(*standers_);
}

bool WangYuanJingC::canAcceptItem(const engine::vo::TouchedPointItem& item) {
  platform::Point o = engine::base::positionIn(*item.view, *this);
  return o.x > -105 && o.x < 300 && o.y < 270;
}

void WangYuanJingC::handleDrop(engine::vo::TouchedPointItem& item) {
  auto* p = dynamic_cast<engine::Person*>(item.view.get());
  if (!p) return;
  auto keep = item.view;
  engine::base::moveInto(*standers_, *p);
  // Lowers a person let go too high: y 150 moves down by 47, while y 220 is left alone.
  if (p->y() < STAND_Y) p->moveBy(0, STAND_Y - p->y());
  int view = p->skin() == 1 ? WangYuanJingContent::ELEPHANT_VIEW : p->skin() == 11 ? WangYuanJingContent::RABBIT_VIEW : 0;
  if (!view) return;
  common::awardEgg(app::rewards::CaiDanController::CAI_DAN_R_E_DANCE);
  app::ExEvent look("WangYuanJing", app::makePayload({{"id", view}}), true);
  dispatchEvent(look);
}

// ---- the view through the telescope ----

WangYuanJingContent::WangYuanJingContent() {
  app::MouseTouch::addEventListener(*this, platform::MouseEvent::MOUSE_DOWN,
                                    platform::EventListener(this, &WangYuanJingContent::onDown));
}

void WangYuanJingContent::constructed() {
  stop();
  setVisible(false);
  index = 0;
  if (auto* c = content()) c->gotoAndStop(1);
  else app::log(this, "no content; the telescope shows its frame only");
}

void WangYuanJingContent::place() {
  auto* p = parent();
  if (!p) return;
  auto vp = app::ScreenSolution::getInstance()->getViewport(*p);
  // Centres the 1920-wide art in the viewport: with x 0 and width 1600 it goes to -160, so both
  // sides lose the same amount.
  setX(vp.x + (vp.width - DESIGN_W) / 2);
}

void WangYuanJingContent::reveal() {
  setVisible(true);
  place();
}

void WangYuanJingContent::show() {
  // Always the rotation's view, so a dancer seen before never comes back on a plain look.
  if (auto* c = content()) c->gotoAndStop(index + 1);
  reveal();
}

// Leaves index untouched, so the next plain look takes up the rotation where it stood.
void WangYuanJingContent::showSpecial(int n) {
  if (auto* c = content()) c->gotoAndStop(n);
  if (n == RABBIT_VIEW) SoundCtrller::getInstance()->showFx("FX_DANCER_RABBIT");
  else if (n == ELEPHANT_VIEW) SoundCtrller::getInstance()->showFx("FX_DANCER_ELEPHANT");
  reveal();
}

void WangYuanJingContent::close() {
  setVisible(false);
  auto s = SoundCtrller::getInstance();
  // Which song was started is not recorded, so both are stopped.
  s->stopFx("FX_DANCER_RABBIT");
  s->stopFx("FX_DANCER_ELEPHANT");
  app::Subsystems::online().showBack(false);
  auto* c = content();
  if (!c) return;
  // The frame still on show tells a plain look from a dancer, so it is read before any jump.
  // Closing index 2 gives (2 + 1) % 3 = 0 and readies frame 1, as frames count from 1.
  bool plain = c->currentFrame() <= VIEWS;
  if (plain) index = (index + 1) % VIEWS;
  if (plain) c->gotoAndStop(index + 1);
}

void WangYuanJingContent::onDown(platform::Event& e) {
  // Without this test a press while hidden would close again and skip a view.
  if (!visible()) return;
  e.stopPropagation();
  close();
}

}  // namespace world::haidaochuan
