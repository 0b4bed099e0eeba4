/*
 * Fades the cover to opaque black, swaps the two views while nothing can be seen through it, and
 * fades it out again. The steps are chained by tween completion: start(), onDark(), then
 * maskComplete().
 */
#include "app/ui/MaskDark.h"

#include "app/Clips.h"
#include "platform/tween/Tween.h"

namespace app::ui {

void MaskDark::start() {
  auto& g = maskContainer->graphics;
  g.clear();
  g.beginFill(0x000000, 1);
  g.drawRect(viewRect.x, viewRect.y, viewRect.width, viewRect.height);
  g.endFill();
  // The fill is fully opaque; the fade runs on the sprite's alpha, which therefore has to start at
  // 0.
  maskContainer->setAlpha(0);
  if (nextView) nextView->setVisible(false);
  platform::Tweens::to(maskContainer, HALF_SECONDS, {{"alpha", 1}}, {.onComplete = guarded(this, [this] { onDark(); })});
}

void MaskDark::onDark() {
  if (nextView) nextView->setVisible(true);
  if (curView) curView->setVisible(false);
  platform::Tweens::to(maskContainer, HALF_SECONDS, {{"alpha", 0}}, {.onComplete = guarded(this, [this] { maskComplete(); })});
}

}  // namespace app::ui
