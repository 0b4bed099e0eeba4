#include "world/outdoor/JuiceColour.h"

#include "app/Log.h"
#include "world/outdoor/JuiceMachine.h"

namespace world::outdoor {

void JuiceColour::constructed() {
  addFrameScript(1, [this] { showKind(); });
}

void JuiceColour::showKind() {
  // The juicer is two levels up; a nearer or farther one would be the art's mistake.
  for (auto* p = parent(); p; p = p->parent())
    if (auto* machine = dynamic_cast<JuiceMachine*>(p)) {
      gotoAndStop(machine->fruitType);
      return;
    }
  app::log(this, "no juicer above; showing the first colour");
  stop();
}

}  // namespace world::outdoor
