#pragma once
// The world view as the app frame and the overlay see it: the activity that the switch from
// the title puts on the screen, and the way outdoors that the overlay's back button asks for.
// The play engine installs its own (Subsystems::setWorld); without it this bare one stands in.
#include "app/IClipActivity.h"

namespace app {

class IWorldActivity : public IClipActivity {
 public:
  // The back button's request: from a place back outdoors.
  virtual void back2Hall() { log("the world view has no way back outdoors"); }
};

}  // namespace app
