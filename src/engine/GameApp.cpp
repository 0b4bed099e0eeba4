#include "engine/GameApp.h"

#include "app/Clips.h"
#include "app/Subsystems.h"

namespace engine {

std::shared_ptr<GameApp> GameApp::getInstance() {
  static std::shared_ptr<GameApp> s = app::makeClip<GameApp>(CLASS_NAME);
  return s;
}

void GameApp::install(platform::ClassRegistry& registry) {
  if (!registry.hasClass(CLASS_NAME)) registry.add<GameApp>(CLASS_NAME);
  app::Subsystems::setWorld([] { return getInstance(); }, [] { getInstance()->destroy(); });
}

void GameApp::onStart(const app::PayloadPtr& bundle) {
  IClipActivity::onStart(bundle);
  log("started");
}

void GameApp::onTick(app::Payload& tick) {
  if (state == app::Constant::STATE_STARTED) tickedMs_ += tick.number("dt");
}

}  // namespace engine
