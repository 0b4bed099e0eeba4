/*
 * Fills a class registry so that the engine's display classes can be created from a name. The
 * basic objects and the disable shapes are added here one by one, and the same registry is then
 * handed on to the escalator, overlay, test floor, generic clip and character groups. The only
 * state is the registry that the caller passes in.
 */
#include "engine/EngineClasses.h"

#include "app/clips/GenericClips.h"
#include "engine/CharacterClasses.h"
#include "engine/base/BaseFloor.h"
#include "engine/base/BaseLamp.h"
#include "engine/base/BaseLongChair.h"
#include "engine/base/Click2Play.h"
#include "engine/base/DarkLayer.h"
#include "engine/base/DropContainer.h"
#include "engine/base/FoodItem.h"
#include "engine/base/InteractiveContainer.h"
#include "engine/base/InteractiveObj.h"
#include "engine/base/RubbishBin.h"
#include "engine/base/Store.h"
#include "engine/disableShapes/AreaMarkers.h"
#include "engine/disableShapes/DisableShape.h"
#include "engine/escalator/EscalatorClasses.h"
#include "engine/overlays/Overlays.h"
#include "engine/testfloor/TestFloor.h"
#include "engine/ui/Wave.h"

namespace engine {

// Call this before content asks the registry for one of these names. The using directives cover
// base and disableShapes only, which is why Wave below keeps its ui prefix.
void registerEngineClasses(platform::ClassRegistry& r) {
  using namespace base;
  using namespace disableShapes;
  // The template argument picks the type and the string is its key. Both must name the same class,
  // since a mismatched pair would still compile.
  r.add<InteractiveObj>(InteractiveObj::CLASS_NAME);
  r.add<FoodItem>(FoodItem::CLASS_NAME);
  r.add<InteractiveContainer>(InteractiveContainer::CLASS_NAME);
  r.add<DropContainer>(DropContainer::CLASS_NAME);
  r.add<RubbishBin>(RubbishBin::CLASS_NAME);
  r.add<BaseLongChair>(BaseLongChair::CLASS_NAME);
  r.add<BaseFloor>(BaseFloor::CLASS_NAME);
  r.add<Store>(Store::CLASS_NAME);
  r.add<Click2Play>(Click2Play::CLASS_NAME);
  r.add<BaseLamp>(BaseLamp::CLASS_NAME);
  r.add<DarkLayer>(DarkLayer::CLASS_NAME);
  r.add<ui::Wave>(ui::Wave::CLASS_NAME);

  r.add<DisableShape>(DisableShape::CLASS_NAME);
  r.add<DisableLine>(DisableLine::CLASS_NAME);
  r.add<DisableLineBottom>(DisableLineBottom::CLASS_NAME);
  r.add<DisableLineTop>(DisableLineTop::CLASS_NAME);
  r.add<Disable2Bottom>(Disable2Bottom::CLASS_NAME);
  r.add<Disable2Up>(Disable2Up::CLASS_NAME);
  r.add<Disable2Left>(Disable2Left::CLASS_NAME);
  r.add<Disable2Right>(Disable2Right::CLASS_NAME);
  r.add<Disable2BottomLeft>(Disable2BottomLeft::CLASS_NAME);
  r.add<Disable2BottomRight>(Disable2BottomRight::CLASS_NAME);

  // Each group keeps its own list, so a new class of such a group is added there and not here.
  escalator::registerEscalatorClasses(r);
  overlays::registerOverlayClasses(r);
  testfloor::registerTestFloorClasses(r);
  // The generic clips that the engine's art (and every later art) relies on.
  app::clips::registerGenericClips(r);
  // The characters, the tray, the wearables and the world view.
  registerCharacterClasses(r);
}

}  // namespace engine
