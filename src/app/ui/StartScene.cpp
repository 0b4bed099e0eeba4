/*
 * Plays the title's intro and turns its play button into one start signal. onStart runs the
 * timeline from frame 1; the script on the last frame reaches onIntroEnd, which arms the button,
 * and a click goes to onPlay, which disarms it and sends the event. Between being added to the
 * stage and onStop, the scene also refits itself on every resize notice.
 */
#include "app/ui/StartScene.h"

#include "app/Clips.h"
#include "app/MouseTouch.h"
#include "app/ScreenSolution.h"
#include "app/Subsystems.h"
#include "app/sound/SoundCtrller.h"

namespace app::ui {

std::shared_ptr<StartScene> StartScene::create() { return makeClip<StartScene>(CLASS_NAME); }

void StartScene::constructed() {
  gotoAndStop(1);
  addFrameScript(totalFrames(), [this] { onIntroEnd(); });
  addEventListener(platform::Event::ADDED_TO_STAGE, platform::EventListener(this, &StartScene::onAdded));
}

void StartScene::onAdded(platform::Event&) {
  // A scene that was stopped and not started again must not begin following resizes.
  if (stopped_) return;
  auto ss = ScreenSolution::getInstance();
  ss->fit(*this);
  if (!following_) ss->addListener(&StartScene::onResize, this);
  following_ = true;
}

void StartScene::onResize(Payload&) { ScreenSolution::getInstance()->fit(*this); }

void StartScene::onStart(const PayloadPtr& bundle) {
  IClipActivity::onStart(bundle);
  stopped_ = false;
  Subsystems::online().showBanner();
  if (currentFrame() == 1) {
    // A one-frame title has nothing to play: the play button is ready at once.
    if (totalFrames() <= 1) onIntroEnd();
    else gotoAndPlay(1);
  }
}

void StartScene::onStop() {
  IClipActivity::onStop();
  stopped_ = true;
  if (following_) ScreenSolution::getInstance()->removeListener(&StartScene::onResize, this);
  following_ = false;
}

platform::DisplayObject* StartScene::playButton() const { return getChildByName("btnPlay"); }

void StartScene::onIntroEnd() {
  stop();
  auto* btn = playButton();
  if (!btn) {
    log("no btnPlay on the last frame");
    return;
  }
  // The last frame can be reached again; the flag keeps a second click listener off the button.
  if (armed_) return;
  armed_ = true;
  MouseTouch::addEventListener(*btn, platform::MouseEvent::CLICK, platform::EventListener(this, &StartScene::onPlay));
}

void StartScene::onPlay(platform::Event&) {
  if (!armed_) return;
  // Cleared before the sound and the event, so a click arriving during them does nothing.
  armed_ = false;
  sound::SoundCtrller::getInstance()->showFx("FX_PLAY_BTN");
  if (auto* btn = playButton())
    MouseTouch::removeEventListener(*btn, platform::MouseEvent::CLICK, platform::EventListener(this, &StartScene::onPlay));
  Subsystems::online().setAsGame(true);
  dispatchEvent(START_COMPLETE, true);
}

}  // namespace app::ui
