#pragma once
// A place whose day and night background is flattened into bitmap strips once, with only the
// strips over the visible screen attached, and a sun-and-moon switcher kept in view while the
// place scrolls (the seabed and the pirate ship).
#include <memory>

#include "engine/base/Store.h"
#include "platform/core/DisplayObject.h"
#include "world/common/StripBackground.h"

namespace world::stores {

class StripStore : public engine::base::Store {
 public:
  void update() override;

  std::shared_ptr<platform::Sprite> bgLayer;
  world::common::StripBackground bgs;

 protected:
  // The width of the background art, and the width and margin the switcher's drift uses.
  virtual double artWidth() const = 0;
  virtual double switcherWidth() const = 0;
  virtual double switcherMargin() const = 0;
  // Cuts the strips and places the switcher (after the base's set-up).
  void buildStrips();
  void placeSwitcher();
  platform::DisplayObject* switcher() const { return getChildByName("dayNightSwitcher"); }
};

}  // namespace world::stores
