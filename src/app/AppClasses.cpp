/*
 * Adds five classes to the registry it is given, each under its own CLASS_NAME, so that a lookup
 * by that name can build the matching C++ type.
 */
#include "app/AppClasses.h"

#include "app/MainApplication.h"
#include "app/rewards/RewardsCollection.h"
#include "app/ui/Loading.h"
#include "app/ui/NetworkDetector.h"
#include "app/ui/StartScene.h"

namespace app {

void registerAppClasses(platform::ClassRegistry& r) {
  r.add<MainApplication>(MainApplication::CLASS_NAME);
  r.add<ui::NetworkDetector>(ui::NetworkDetector::CLASS_NAME);
  r.add<ui::Loading>(ui::Loading::CLASS_NAME);
  r.add<ui::StartScene>(ui::StartScene::CLASS_NAME);
  r.add<rewards::RewardsCollection>(rewards::RewardsCollection::CLASS_NAME);
}

}  // namespace app
