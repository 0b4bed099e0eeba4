#include "app/ui/Loading.h"

#include "app/Clips.h"
#include "app/ScreenSolution.h"

namespace app::ui {

std::shared_ptr<Loading> Loading::create() { return makeClip<Loading>(CLASS_NAME); }

void Loading::constructed() {
  addEventListener(platform::Event::ADDED_TO_STAGE, platform::EventListener(this, &Loading::onAdded));
  addEventListener(platform::Event::REMOVED_FROM_STAGE, platform::EventListener(this, &Loading::onRemoved));
  if (isOnStage()) {
    platform::Event e(platform::Event::ADDED_TO_STAGE);
    onAdded(e);
  }
}

void Loading::onAdded(platform::Event&) {
  auto ss = ScreenSolution::getInstance();
  ss->fit(*this);
  ss->addListener(&Loading::onResize, this);
}

void Loading::onRemoved(platform::Event&) { ScreenSolution::getInstance()->removeListener(&Loading::onResize, this); }

void Loading::onResize(Payload&) { ScreenSolution::getInstance()->fit(*this); }

}  // namespace app::ui
