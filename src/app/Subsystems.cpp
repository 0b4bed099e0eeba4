#include "app/Subsystems.h"

#include "platform/core/Single.h"

namespace app {

namespace {
struct Installed {
  std::shared_ptr<OnlineServices> online;
  Subsystems::WorldFactory world;
  std::function<void()> destroy;
  std::shared_ptr<IWorldActivity> bareWorld;
};
Installed& installed() {
  static auto* i = new Installed();  // never destroyed, like the services it holds
  return *i;
}
}  // namespace

OnlineServices& Subsystems::online() {
  auto& i = installed();
  if (!i.online) i.online = std::make_shared<OnlineServices>();
  return *i.online;
}

void Subsystems::setOnline(std::shared_ptr<OnlineServices> services) { installed().online = std::move(services); }

void Subsystems::setWorld(WorldFactory getInstance, std::function<void()> destroy) {
  installed().world = std::move(getInstance);
  installed().destroy = std::move(destroy);
}

std::shared_ptr<IWorldActivity> Subsystems::world() {
  auto& i = installed();
  if (i.world) return i.world();
  // Without the play engine: a bare activity, so that the switch to the world still runs.
  if (!i.bareWorld) i.bareWorld = std::make_shared<IWorldActivity>();
  return i.bareWorld;
}

void Subsystems::destroyWorld() {
  if (installed().destroy) installed().destroy();
}

void Subsystems::reset() { installed() = Installed{}; }

// A fresh start (Singles::resetAll) resets this too.
static const platform::Singles::StateReset resetWithSingles(&Subsystems::reset);

}  // namespace app
