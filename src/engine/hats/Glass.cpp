/*
 * Finds a pair of glasses' id on the first read and keeps it, and gives Glass1 its fixed
 * rectangle.
 */
#include "engine/hats/Glass.h"

#include "app/Constant.h"
#include "app/Log.h"
#include "engine/hats/Hat.h"
#include "engine/hats/ValidRect.h"

namespace engine::hats {

Glass::Glass() { type = app::Constant::TYPE_GLASS; }

int Glass::glassId() const {
  if (!id_) {
    // An ownId_ of 0 means unset, so the class name decides.
    id_ = ownId_ ? ownId_ : lastDigitOf(qualifiedName());
    if (!*id_) app::log(this, "no glasses id in the class name");
  }
  return *id_;
}

platform::Rectangle Glass1::getValidRect(const platform::DisplayObject* space) const {
  return validRectFrom(*this, {RECT_X, RECT_Y, RECT_W, RECT_H}, space);
}

}  // namespace engine::hats
