/*
 * Handles two kinds of beach finds: items buried in sand, and a stand that gives out a life vest.
 * Picking up an item clears its sand and adds its class to a list shared by all such items; when
 * enough different classes are on it, a jewel appears beside the item just picked up. The stand
 * creates a vest on a press, hands it out and then removes itself.
 */
#include "world/outdoor/BeachFinds.h"

#include <algorithm>

#include "app/ExEvent.h"
#include "app/Log.h"
#include "app/MouseTouch.h"
#include "app/rewards/CaiDanController.h"
#include "engine/clothesstore/Cloth.h"
#include "platform/core/PointerEvent.h"
#include "platform/core/Single.h"
#include "platform/timeline/ClassRegistry.h"
#include "world/common/HandOut.h"

namespace world::outdoor {

using app::rewards::CaiDanController;
using engine::base::InteractiveObj;

void ShaTanItem::doAction(const platform::Value& a) {
  InteractiveObj::doAction(a);
  if (actionType(a) != "SELECTED") return;
  auto keep = self();
  std::string kind = qualifiedName();
  // Kinds are counted, not items, so picking up a second item of the same class adds nothing.
  if (std::find(defs.begin(), defs.end(), kind) == defs.end()) {
    defs.push_back(kind);
    // The equality test holds only at the moment the list reaches that size, so further kinds do
    // not bring another jewel.
    if (int(defs.size()) == KINDS_FOR_JEWEL && !CaiDanController::getInstance()->isGot(CaiDanController::CAI_DAN_JEW))
      uncoverJewel();
  }
  // Runs for repeated kinds too, and finds nothing to remove once the sand is gone.
  for (const char* n : {"sand", "sand2"})
    if (auto* s = getChildByName(n)) removeChild(s);
}

void ShaTanItem::uncoverJewel() {
  CaiDanController::getInstance()->check(CaiDanController::CAI_DAN_JEW);
  auto* home = parent();
  auto jewel = platform::ClassRegistry::instance().create<InteractiveObj>(JEWEL_CLASS);
  if (!home || !jewel) {
    app::log(this, "no jewel to uncover here");
    return;
  }
  jewel->setX(x() + JEWEL_DX);
  jewel->setY(y());
  home->addChild(jewel);
  auto smoke = app::makePayload();
  // The jewel's position is in the parent's space, so the parent converts it to the global point
  // the smoke needs.
  smoke->setPoint("pt", home->localToGlobal({jewel->x(), jewel->y()}));
  app::ExEvent puff("ShowSmoke", smoke, true);
  dispatchEvent(puff);
  jewel->moveByAndRelease({0, 0});
}

void JiuShengYi::constructed() {
  stop();
  app::MouseTouch::addEventListener(*this, platform::MouseEvent::MOUSE_DOWN,
                                    platform::EventListener(this, &JiuShengYi::onDown));
}

void JiuShengYi::onDown(platform::Event& e) {
  e.stopPropagation();
  // Holds a reference until the handler returns, since the stand takes itself off its parent
  // below.
  auto keep = self();
  auto* home = parent();
  auto* pe = dynamic_cast<platform::PointerEvent*>(&e);
  auto cloth = platform::ClassRegistry::instance().create<engine::clothesstore::Cloth>(CLOTH_CLASS);
  if (!home || !pe || !cloth) {
    app::log(this, "no life vest to hand out");
    return;
  }
  // The vest's type is its frame, set before it is handed over.
  cloth->gotoAndStop(clothType);
  common::handOut(*home, cloth, e);
  // One vest per stand and run.
  if (parent()) parent()->removeChild(this);
}

// A fresh start (Singles::resetAll) resets this too.
static const platform::Singles::StateReset resetWithSingles([] { ShaTanItem::defs.clear(); });

}  // namespace world::outdoor
