/*
 * The current frame is the plate's only record of being broken: canBreakup() holds on frame 1
 * alone, so the press must return there.
 */
#include "engine/testfloor/TestItems.h"

namespace engine::testfloor {

void Plate::breakup() {
  InteractiveObj::breakup();
  gotoAndStop(2);
}

void Plate::onDown(platform::Event& e) {
  gotoAndStop(1);
  InteractiveObj::onDown(e);
}

}  // namespace engine::testfloor
