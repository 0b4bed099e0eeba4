/*
 * The first "InWater" action starts a show that the ticker steps to its end, after which the frog
 * rests on the ball frame. A press on the ball there puts the frog back to idle and hands a new
 * golden ball to the finger. Other presses go to the usual dragging code. firstTime is never set
 * again here, so each frog gives its show once.
 */
#include "world/kejiguan/Frog.h"

#include "app/Constant.h"
#include "app/Log.h"
#include "app/Ticker.h"
#include "app/rewards/CaiDanController.h"
#include "platform/core/PointerEvent.h"
#include "platform/timeline/ClassRegistry.h"
#include "world/common/HandOut.h"
#include "world/kejiguan/GoldenBall.h"

namespace world::kejiguan {

using app::rewards::CaiDanController;

// A frog destroyed in mid-show is still listening, and the ticker would go on calling it.
Frog::~Frog() { app::Ticker::getInstance()->removeListener(&Frog::onTick, this); }

void Frog::constructed() {
  InteractiveObj::constructed();
  gotoAndStop(FRAME_IDLE);
  mouseChildren = false;
  if (auto* ripple = getChildByName("water")) ripple->setVisible(false);
}

bool Frog::pressOnBall(const platform::Point& stagePt) const {
  auto* v4 = dynamic_cast<platform::DisplayObjectContainer*>(getChildByName("v4"));
  auto* ball = v4 ? v4->getChildByName("ball") : nullptr;
  // A missing v4 or ball counts as a miss, so the press falls through to the base. The null
  // argument asks for bounds in stage space, to match the point.
  return ball && ball->getBounds(nullptr).containsPoint(stagePt);
}

void Frog::onDown(platform::Event& e) {
  auto* pe = dynamic_cast<platform::PointerEvent*>(&e);
  if (currentFrame() == FRAME_BALL && pe && !isDestroyed() && pressOnBall(pe->stagePoint())) {
    giveBall(e);
    return;
  }
  InteractiveObj::onDown(e);
}

void Frog::giveBall(platform::Event& e) {
  e.stopPropagation();
  auto keep = self();
  // Leaving the ball frame first means a further press cannot take another ball.
  gotoAndStop(FRAME_IDLE);
  auto ball = platform::ClassRegistry::instance().create<InteractiveObj>(GoldenBall::CLASS_NAME);
  if (!ball) {
    app::log(this, "no golden ball class; nothing to carry");
    return;
  }
  common::handOut(*this, ball, e);
}

void Frog::doAction(const platform::Value& a) {
  InteractiveObj::doAction(a);
  std::string word = actionType(a);
  auto* ripple = getChildByName("water");
  if (word == "SELECTED") {
    // Picking the frog up hides the ripple, and the next "InWater" brings it back even when the
    // show is over.
    if (ripple) ripple->setVisible(false);
  } else if (word == "InWater") {
    if (ripple) ripple->setVisible(true);
    if (firstTime) startShow();
  }
}

void Frog::startShow() {
  // Cleared at once, so a second "InWater" during the show does not restart it.
  firstTime = false;
  gotoAndStop(FRAME_SHOW);
  // Comes after the jump, because the animation to step is looked for in the frame now on show.
  if (!show_.start(*this)) {
    app::log(this, "frame 3 has no show; the ball comes at once");
    gotoAndStop(FRAME_BALL);
    return;
  }
  app::Ticker::getInstance()->addListener(&Frog::onTick, this);
}

void Frog::onTick(app::Payload&) {
  if (!show_.running()) return;
  auto keep = self();
  if (!show_.advance()) return;
  app::Ticker::getInstance()->removeListener(&Frog::onTick, this);
  auto eggs = CaiDanController::getInstance();
  // An egg already earned is not checked in again.
  if (!eggs->isGot(CaiDanController::CAI_DAN_GOLDEN_BALL)) eggs->check(CaiDanController::CAI_DAN_GOLDEN_BALL);
  gotoAndStop(FRAME_BALL);
}

}  // namespace world::kejiguan
