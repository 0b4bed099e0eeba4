/*
 * Gives a tray slot its character and that character's width offsets.
 */
#include "engine/HolderVo.h"

#include "engine/Person.h"

namespace engine {

void HolderVo::setView(std::shared_ptr<Person> p) {
  view_ = std::move(p);
  int s = view_ ? view_->skin() : 0;
  // Skin 1 reads index 0; no character or another skin leaves the offsets unchanged.
  if (s >= 1 && s <= 13) {
    leftOffset = LEFT_OFFSETS[s - 1];
    rightOffset = RIGHT_OFFSETS[s - 1];
  }
}

}  // namespace engine
