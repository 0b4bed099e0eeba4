#include "ads/CrossPromo.h"

#include "app/Clips.h"

namespace ads {

std::shared_ptr<CrossPromo> CrossPromo::getInstance() {
  static std::shared_ptr<CrossPromo> s = app::makeClip<CrossPromo>(CLASS_NAME);
  return s;
}

}  // namespace ads
