/*
 * Ties the app frame's classes to the names the class registry builds them by, and returns the
 * frame's services to their starting state. Singletons drop their instance, while static state is
 * cleared in place.
 */
#include "app/AppClasses.h"

#include "app/Constant.h"
#include "app/DayNightListener.h"
#include "app/GameData.h"
#include "app/MainApplication.h"
#include "app/MouseTouch.h"
#include "app/ScreenSolution.h"
#include "app/Ticker.h"
#include "app/hint/HintController.h"
#include "app/hint/SoundHintController.h"
#include "app/rewards/CaiDanController.h"
#include "app/rewards/RewardsCollection.h"
#include "app/sound/SoundCtrller.h"
#include "app/sound/ViewAndSound.h"
#include "app/ui/Loading.h"
#include "app/ui/NetworkDetector.h"
#include "app/ui/StartScene.h"

namespace app {

// makeClip adds a missing class on its own, but a class that is only looked up by name has to be
// listed here.
void registerAppClasses(platform::ClassRegistry& r) {
  r.add<MainApplication>(MainApplication::CLASS_NAME);
  r.add<ui::NetworkDetector>(ui::NetworkDetector::CLASS_NAME);
  r.add<ui::Loading>(ui::Loading::CLASS_NAME);
  r.add<ui::StartScene>(ui::StartScene::CLASS_NAME);
  r.add<rewards::RewardsCollection>(rewards::RewardsCollection::CLASS_NAME);
}

void resetAppServices() {
  rewards::RewardsCollection::resetInstance();
  rewards::CaiDanController::resetInstance();
  ui::NetworkDetector::resetInstance();
  sound::ViewAndSound::resetInstance();
  sound::SoundCtrller::resetInstance();
  hint::HintController::resetInstance();
  hint::SoundHintController::resetInstance();
  DayNightListener::resetInstance();
  ScreenSolution::resetInstance();
  Ticker::resetInstance();
  MouseTouch::reset();
  // Clears values in memory only. The saved unlock file stays, so the next GameData::init reads it
  // back.
  GameData::reset();
  Constant::moveListener.clear();
}

}  // namespace app
