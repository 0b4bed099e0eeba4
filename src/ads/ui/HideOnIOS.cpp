#include "ads/ui/HideOnIOS.h"

#include "app/Clips.h"
#include "app/GameData.h"

namespace ads::ui {

// The parent's art sets the child's visibility after the child is made, so the first frame's
// script and the arrival on the stage both hide it again.
void HideOnIOS::constructed() {
  stop();
  addFrameScript(1, app::guarded(this, [this] { hide(); }));
  addEventListener(platform::Event::ADDED_TO_STAGE, platform::EventListener(this, &HideOnIOS::onAdded));
  hide();
}

void HideOnIOS::onAdded(platform::Event&) { hide(); }

void HideOnIOS::hide() {
  stop();
  if (app::GameData::isIOS()) setVisible(false);
}

}  // namespace ads::ui
