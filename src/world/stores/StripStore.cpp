/*
 * The background pictures are cut into strips once, then each update attaches the strips in the
 * viewport and repositions the switcher. Updates leave both alone until buildStrips has made the
 * layer.
 */
#include "world/stores/StripStore.h"

#include "app/Log.h"
#include "app/ScreenSolution.h"

namespace world::stores {

void StripStore::buildStrips() {
  bgLayer = platform::make<platform::Sprite>();
  bgLayer->name = "bgLayer";
  addChildAt(bgLayer, 0);
  auto vp = app::ScreenSolution::getInstance()->getViewport(*this);
  auto* day = getChildByName("dayView");
  auto* night = getChildByName("nightView");
  if (!day || !night) app::log(this, "the art lacks dayView or nightView; the strips stay empty where it does");
  // The pictures are cut while still attached, as removing them may release them.
  bgs.cut(day, night, artWidth(), vp.width);
  for (auto* pic : {day, night})
    if (pic) removeChild(pic);
  // Shows the first strip until an update culls by the real viewport.
  if (!bgs.strips.empty()) bgLayer->addChild(bgs.strips.front().view);
  placeSwitcher();
}

void StripStore::update() {
  Store::update();
  if (!bgLayer) return;
  auto vp = app::ScreenSolution::getInstance()->getViewport(*this);
  bgs.cull(*bgLayer, vp.x, vp.right());
  placeSwitcher();
}

void StripStore::placeSwitcher() {
  auto* s = switcher();
  if (!s) return;
  auto vp = app::ScreenSolution::getInstance()->getViewport(*this);
  s->setX(world::common::StripBackground::switcherX(vp.right(), vp.width, x(), switcherWidth(), switcherMargin()));
}

}  // namespace world::stores
