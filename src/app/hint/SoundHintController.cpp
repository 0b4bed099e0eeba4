/*
 * Waits for a stretch without pointer activity, plays one registered sound and starts waiting
 * again once that sound completes. Pointer events, reactive and restart move lastActive forward,
 * and onTick compares it with the clock on the ticker. The sound's callbacks come back later, so
 * play gives them the current values of two counters: a changed clears_ silences them, a changed
 * generation_ just stops the next countdown.
 */
#include "app/hint/SoundHintController.h"

#include "app/Log.h"
#include "app/MouseTouch.h"
#include "app/Ticker.h"
#include "app/sound/SoundCtrller.h"
#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Single.h"

namespace app::hint {

std::shared_ptr<SoundHintController> SoundHintController::getInstance() {
  return platform::Single<SoundHintController>::get();
}

static int64_t nowMs() { return platform::Clock::instance().timer(); }

SoundHintController::~SoundHintController() {
  // stage_ is a raw pointer, so the life token is asked first; a stage that is already gone must
  // not be touched.
  if (stage_ && !stageLife_.expired()) {
    platform::EventListener cb(this, &SoundHintController::onPointer);
    stage_->removeEventListener(downName_, cb);
    stage_->removeEventListener(moveName_, cb);
  }
}

void SoundHintController::init(platform::Stage* stage) {
  platform::EventListener cb(this, &SoundHintController::onPointer);
  if (stage_ && !stageLife_.expired()) {
    // The names registered under then, whatever the adapter says now.
    stage_->removeEventListener(downName_, cb);
    stage_->removeEventListener(moveName_, cb);
  }
  stage_ = stage;
  stageLife_ = stage ? stage->lifeToken() : std::weak_ptr<void>();
  lastActive = nowMs();
  if (!stage) {
    log(this, "init without a stage: only activates restart the idle stretch");
    return;
  }
  downName_ = MouseTouch::eventName(platform::MouseEvent::MOUSE_DOWN);
  moveName_ = MouseTouch::eventName(platform::MouseEvent::MOUSE_MOVE);
  stage->addEventListener(downName_, cb);
  stage->addEventListener(moveName_, cb);
}

void SoundHintController::onPointer(platform::Event&) { lastActive = nowMs(); }

void SoundHintController::reactive() { lastActive = nowMs(); }

void SoundHintController::registerHint(const std::string& id, platform::Callback<> start,
                                       platform::Callback<> complete, double delay) {
  soundId = id;
  onStart = std::move(start);
  onComplete = std::move(complete);
  times = delay;
  // Example: a hint played at generation 4 is still sounding when this makes it 5. Its own
  // completion callback still runs, but it no longer restarts the countdown, so the new hint waits
  // for restart.
  ++generation_;
  stopCountdown();
  lastActive = nowMs();
}

void SoundHintController::restart() {
  lastActive = nowMs();
  counting_ = true;
  Ticker::getInstance()->addListener(&SoundHintController::onTick, this);
}

// A hint that is already sounding plays on and still reports its completion; what ends is the
// repeating.
void SoundHintController::pause() {
  ++generation_;
  stopCountdown();
}

void SoundHintController::clear() {
  if (!soundId.empty()) sound::SoundCtrller::getInstance()->stopFx(soundId);
  ++generation_;
  ++clears_;
  stopCountdown();
  onStart = {};
  onComplete = {};
}

void SoundHintController::stopCountdown() {
  counting_ = false;
  Ticker::getInstance()->removeListener(&SoundHintController::onTick, this);
}

void SoundHintController::onTick(Payload&) {
  // Checked besides removing the listener, so a tick that still arrives after stopCountdown does
  // nothing.
  if (!counting_) return;
  // A hint that could not play completes at once and counts down again inside this frame's
  // tick; with no idle time it would play again at once, so it waits for the next frame.
  const uint64_t frame = platform::FrameLoop::instance().frameCount();
  if (frame == playedFrame_) return;
  // With times 5000 and lastActive 12000, a tick at 16999 returns and one at 17000 plays.
  if (double(nowMs() - lastActive) < times) return;
  stopCountdown();
  playedFrame_ = frame;
  play();
}

void SoundHintController::play() {
  if (soundId.empty()) {
    log(this, "no hint registered: nothing to play");
    return;
  }
  const uint64_t gen = generation_, clears = clears_;
  auto started = onStart;
  auto completed = onComplete;
  // A hint still waiting in the sound queue when cleared starts later: it is cut off at once
  // and calls nobody.
  auto startCb = platform::Callback<>::fn(this, [this, clears, started, id = soundId] {
    if (clears == clears_) started();
    else sound::SoundCtrller::getInstance()->stopFx(id);
  });
  auto doneCb = platform::Callback<>::fn(this, [this, gen, clears, completed] {
    if (clears != clears_) return;
    completed();
    // Compared after completed has run, because that callback may itself call pause, clear or
    // registerHint, and its decision must win over the automatic restart.
    if (gen == generation_) restart();
  });
  sound::SoundCtrller::getInstance()->showFx(soundId, 1, doneCb, false, startCb);
}

}  // namespace app::hint
