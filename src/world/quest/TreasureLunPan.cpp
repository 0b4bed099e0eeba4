/*
 * Collects the magic stones and starts the reveal once the count is full. constructed hides the
 * sockets' pictures and arms a script on the reveal frame; canAcceptItem matches a stone with the
 * socket of its number, and handleDrop shows that socket and takes the stone out of play. The last
 * stone plays the animation, whose script stops it and sends "ShowUnlock".
 */
#include "world/quest/TreasureLunPan.h"

#include "app/Constant.h"
#include "app/ExEvent.h"
#include "app/GameData.h"
#include "app/Log.h"
#include "app/sound/SoundCtrller.h"
#include "engine/base/Reparent.h"
#include "platform/core/Stage.h"
#include "world/quest/MagicStone.h"
#include "world/common/DepthKeys.h"

namespace world::quest {

TreasureLunPan::TreasureLunPan() { acceptableList = {app::Constant::TYPE_MAGIC_STONE}; }

platform::MovieClip* TreasureLunPan::ani() const { return child<platform::MovieClip>("ani"); }

platform::DisplayObject* TreasureLunPan::socket(int stoneType) const {
  auto* a = ani();
  return a ? a->getChildByName("s" + std::to_string(stoneType)) : nullptr;
}

void TreasureLunPan::constructed() {
  DropContainer::constructed();
  stop();
  auto* a = ani();
  if (!a) {
    app::log(this, "no ani; the wheel takes no stones");
    return;
  }
  // Frame 1 is the resting state: canAcceptItem refuses stones on any other frame.
  a->gotoAndStop(1);
  for (int n = 1; n <= STONES; ++n)
    if (auto* s = socket(n)) s->setVisible(false);
  // The script is stored in the clip itself, so it holds the clip weakly to avoid a cycle.
  std::weak_ptr<platform::MovieClip> weak = std::static_pointer_cast<platform::MovieClip>(a->self());
  a->addFrameScript(REVEAL_FRAME, [weak] {
    auto c = weak.lock();
    if (!c) return;
    c->stop();
    app::ExEvent unlock("ShowUnlock", nullptr, true);
    c->dispatchEvent(unlock);
  });
}

// The count is tested as well as the frame, since the animation can still stand on frame 1 just
// after the fifth stone has started it.
bool TreasureLunPan::canAcceptItem(const engine::vo::TouchedPointItem& item) {
  auto* stone = dynamic_cast<MagicStone*>(item.view.get());
  auto* a = ani();
  // Full, or turning: the wheel takes nothing more.
  if (!stone || !a || a->currentFrame() != 1 || count >= STONES) return false;
  auto* s = socket(stone->stoneType);
  if (!s) return false;
  // Sockets are children of the animation, so the stone's origin is measured in that space. A
  // stone 30 across and 40 down from its socket is exactly 50 away and is refused; the reach is
  // exclusive.
  platform::Point o = engine::base::positionIn(*stone, *a);
  return platform::Point::distance(o, {s->x(), s->y()}) < SOCKET_REACH;
}

void TreasureLunPan::handleDrop(engine::vo::TouchedPointItem& item) {
  auto* stone = dynamic_cast<MagicStone*>(item.view.get());
  if (!stone) return;
  // Keeps the stone alive after its parent lets go of it.
  auto keep = item.view;
  if (auto* s = socket(stone->stoneType)) s->setVisible(true);
  // Out of play for good: nothing can press or find it again.
  stone->stopMove();
  stone->stopFloat();
  stone->destroy();
  stone->mouseEnabled = false;
  if (stone->parent()) stone->parent()->removeChild(stone);
  ++count;
  app::sound::SoundCtrller::getInstance()->showFx("FX_DIAMOND_RIGHT");
  if (count != STONES) return;
  // Input is cut off only while the boat is still locked; otherwise the animation plays with
  // touches left on.
  if (!app::GameData::isBoatUnlocked)
    if (auto* st = stage()) st->mouseChildren = false;
  if (auto* a = ani()) a->gotoAndPlay(1);
}

std::optional<platform::Rectangle> TreasureLunPan::depthRect(const platform::DisplayObject* space) const {
  return common::topEdge(*this, space);
}

}  // namespace world::quest
