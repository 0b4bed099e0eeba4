/*
 * Runs the shared life of a performing animal: being picked up, eating, and playing tricks. A
 * trick starts in startTrick, directly or through takeToy, is advanced by onTick, and finishes
 * through the subclass's trickEnded before the animal returns to frame 1. The eating clip runs
 * separately on its own timeline.
 */
#include "world/biaoyanguan/ShowAnimal.h"

#include "app/Log.h"
#include "app/Ticker.h"
#include "app/rewards/RewardsCollection.h"
#include "engine/base/Reparent.h"
#include "platform/core/PointerEvent.h"

namespace world::biaoyanguan {

using engine::base::InteractiveObj;

ShowAnimal::ShowAnimal() = default;

ShowAnimal::~ShowAnimal() { app::Ticker::getInstance()->removeListener(&ShowAnimal::onTick, this); }

void ShowAnimal::constructed() {
  gotoAndStop(1);
  if (auto* e = child<platform::MovieClip>("eat")) {
    eat_ = std::static_pointer_cast<platform::MovieClip>(e->self());
    int last = e->totalFrames();
    // The script is stored in the clip itself, so a strong pointer here would keep the clip alive
    // through itself.
    std::weak_ptr<platform::MovieClip> w = eat_;
    e->addFrameScript(last, [w] {
      if (auto m = w.lock()) m->stop();
    });
    // Resting on the last frame is what isEating() reads as not eating. With 20 frames, frames 1
    // to 19 count as eating.
    e->gotoAndStop(last);
  } else {
    app::log(this, "no eat animation; it eats without one");
  }
  app::Ticker::getInstance()->addListener(&ShowAnimal::onTick, this);
}

bool ShowAnimal::getNumber(std::string_view key, double& out) const {
  if (key == "ballType") {
    out = ballType;
    return true;
  }
  return InteractiveContainer::getNumber(key, out);
}

bool ShowAnimal::isEating() const { return eat_ && eat_->currentFrame() < eat_->totalFrames(); }

bool ShowAnimal::isIdle() const { return currentFrame() == 1 && !isEating(); }

void ShowAnimal::onDown(platform::Event& e) {
  if (currentFrame() != 1) return;
  auto* pe = dynamic_cast<platform::PointerEvent*>(&e);
  // Without its body art the whole animal is its grip.
  auto* body = getChildByName("body");
  // Bounds are taken in stage space to match the pointer's stage point.
  platform::Rectangle grip = body ? body->getBounds(nullptr) : getBounds(nullptr);
  if (!pe || !grip.containsPoint(pe->stagePoint())) return;
  InteractiveObj::onDown(e);
}

void ShowAnimal::eatFish(InteractiveObj& fish) {
  if (eat_) eat_->gotoAndPlay(1);
  fish.reborn();
}

void ShowAnimal::takeToy(const std::shared_ptr<platform::DisplayObject>& toy, int frame) {
  auto obj = std::dynamic_pointer_cast<InteractiveObj>(toy);
  if (!obj) return;
  obj->stopMove();
  engine::base::moveInto(*this, *obj);
  obj->setVisible(false);
  // Must be set before startTrick, which compares the clip with it and may end the trick at once.
  toy_ = obj;
  startTrick(frame);
}

void ShowAnimal::startTrick(int frame) {
  gotoAndStop(frame);
  auto clip = numChildren() > 0 ? std::dynamic_pointer_cast<platform::MovieClip>(childAt(0)) : nullptr;
  // The hidden toy is no trick, whatever the art left below it.
  if (!clip || clip == toy_) {
    app::log(this, "no trick animation on frame", frame);
    // The end actions still run, so a subclass can return the toy although nothing was played.
    trickEnded(frame);
    gotoAndStop(1);
    return;
  }
  clip->gotoAndStop(1);
  trick_ = clip;
}

void ShowAnimal::onTick(app::Payload&) {
  if (!trick_ || !isOnStage()) return;
  // Keeps the animal alive through the subclass calls below.
  auto keep = self();
  auto clip = trick_;
  // The clip is stopped, so this is its only advance. A 3-frame trick shows frames 2 and 3 on two
  // ticks and ends on the second; soundsAt is not called for frame 1.
  clip->gotoAndStop(clip->currentFrame() + 1);
  soundsAt(currentFrame(), clip->currentFrame());
  if (clip->currentFrame() < clip->totalFrames()) return;
  // Cleared first, so trick() is already null in trickEnded, while currentFrame() still names the
  // trick.
  trick_.reset();
  trickEnded(currentFrame());
  gotoAndStop(1);
}

void ShowAnimal::giveToyBack(const platform::Point& offset) {
  // Moving the pointer out empties toy_ before the release, so a repeated call does nothing.
  auto t = std::move(toy_);
  if (!t) return;
  t->setVisible(true);
  t->moveByAndRelease(offset, this);
}

void ShowAnimal::awardShowMedal() {
  using app::rewards::RewardsCollection;
  auto rc = RewardsCollection::getInstance();
  if (rc && !rc->hasGot(RewardsCollection::MEDAL_SHOW)) rc->show(RewardsCollection::MEDAL_SHOW);
}

}  // namespace world::biaoyanguan
