#include "ads/CrossPromo.h"

#include "app/Clips.h"

namespace ads {

std::shared_ptr<CrossPromo> CrossPromo::getInstance() {
  static auto* s = new std::shared_ptr<CrossPromo>(app::makeClip<CrossPromo>(CLASS_NAME));  // lives past exit
  return *s;
}

}  // namespace ads
