/*
 * Shows or hides the ripple according to the action words the turtle receives, and reports a fixed
 * box as its size.
 */
#include "world/kejiguan/Turtle.h"

#include "engine/hats/ValidRect.h"

namespace world::kejiguan {

void Turtle::constructed() {
  InteractiveObj::constructed();
  gotoAndStop(1);
}

void Turtle::doAction(const platform::Value& a) {
  InteractiveObj::doAction(a);
  std::string word = actionType(a);
  auto* ripple = getChildByName("water");
  if (word == "SELECTED") {
    gotoAndStop(1);
    if (ripple) ripple->setVisible(false);
  } else if (word == "InWater") {
    if (ripple) ripple->setVisible(true);
  }
}

platform::Rectangle Turtle::getValidRect(const platform::DisplayObject* space) const {
  // Left, top, width and height give a box from -79 to 76 across and -60 to 41 down.
  return engine::hats::validRectFrom(*this, {LEFT, TOP, WIDTH, HEIGHT}, space);
}

}  // namespace world::kejiguan
