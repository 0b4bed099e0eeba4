/*
 * Enters both classes in the registry under their CLASS_NAME, so they can be created by name.
 */
#include "world/common/CameraClasses.h"

#include "world/common/Photo.h"
#include "world/common/UCamera.h"

namespace world::common {

void registerCameraClasses(platform::ClassRegistry& r) {
  r.add<UCamera>(UCamera::CLASS_NAME);
  r.add<Photo>(Photo::CLASS_NAME);
}

}  // namespace world::common
