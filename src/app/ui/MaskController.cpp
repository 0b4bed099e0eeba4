/*
 * Lays an empty cover over the current view's siblings and measures the stage in the cover's own
 * coordinates, for derived transitions to draw on. A derived class animates from start() and calls
 * maskComplete() when done, which cleans up and tells the listeners.
 */
#include "app/ui/MaskController.h"

#include "platform/core/Stage.h"

namespace app::ui {

MaskController::MaskController(std::shared_ptr<platform::DisplayObject> cur, std::shared_ptr<platform::DisplayObject> next)
    : curView(std::move(cur)), nextView(std::move(next)), maskContainer(platform::make<platform::Sprite>()) {
  auto* parent = curView ? curView->parent() : nullptr;
  // The cover must be in the tree before it is measured: its stage and the conversion below depend
  // on its parent. Without a parent the size falls back to 1920 x 1080.
  if (parent) parent->addChild(maskContainer);
  auto* stage = maskContainer->stage();
  const double w = stage ? stage->stageWidth() : 1920, h = stage ? stage->stageHeight() : 1080;
  // Under a parent at the origin scaled by 0.5, a 1920 x 1080 stage gives a rectangle of 3840 x
  // 2160.
  const platform::Point tl = maskContainer->globalToLocal({0, 0});
  const platform::Point br = maskContainer->globalToLocal({w, h});
  viewRect = {tl.x, tl.y, br.x - tl.x, br.y - tl.y};
}

void MaskController::maskComplete() {
  // Either view may be null, from the start or after destroy().
  if (curView) curView->setMask(nullptr);
  if (nextView) nextView->setMask(nullptr);
  if (auto* p = maskContainer->parent()) p->removeChild(maskContainer.get());
  // A fresh, detached sprite keeps maskContainer from ever being null. Listeners are told last,
  // when the old cover is already gone.
  maskContainer = platform::make<platform::Sprite>();
  dispatchEvent(MASK_COMPLETE);
}

void MaskController::destroy() {
  curView.reset();
  nextView.reset();
}

}  // namespace app::ui
