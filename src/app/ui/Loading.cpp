/*
 * Keeps the loading screen fitted to the window while it is on stage and makes sure the start-up
 * gets its completion event. onAdded() fits, subscribes to resizes and checks the animation;
 * onRemoved() ends the subscription.
 */
#include "app/ui/Loading.h"

#include "app/Clips.h"
#include "app/ScreenSolution.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace app::ui {

std::shared_ptr<Loading> Loading::create() { return makeClip<Loading>(CLASS_NAME); }

void Loading::constructed() {
  addEventListener(platform::Event::ADDED_TO_STAGE, platform::EventListener(this, &Loading::onAdded));
  addEventListener(platform::Event::REMOVED_FROM_STAGE, platform::EventListener(this, &Loading::onRemoved));
  // A clip already on stage gets no further added event, so the handler is run by hand.
  if (isOnStage()) {
    platform::Event e(platform::Event::ADDED_TO_STAGE);
    onAdded(e);
  }
}

void Loading::onAdded(platform::Event&) {
  auto ss = ScreenSolution::getInstance();
  ss->fit(*this);
  ss->addListener(&Loading::onResize, this);
  // The start-up waits on the animation's end; art without it must not hold it forever.
  auto* ani = dynamic_cast<platform::MovieClip*>(getChildByName(ANIMATION));
  if (!ani || ani->totalFrames() <= 1) {
    platform::trace(std::string("[Loading] the loading art has no animation \"") + ANIMATION + "\"; going on without it");
    // The zero delay sends the event after the present added-to-stage handling has finished.
    platform::setTimeout(0, guarded(this, [this] { dispatchEvent(LOAD_COMPLETED, true); }));
  }
}

void Loading::onRemoved(platform::Event&) { ScreenSolution::getInstance()->removeListener(&Loading::onResize, this); }

void Loading::onResize(Payload&) { ScreenSolution::getInstance()->fit(*this); }

}  // namespace app::ui
