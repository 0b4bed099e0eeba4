#include "ads/AdmobController.h"

namespace ads {

std::shared_ptr<AdmobController> AdmobController::getInstance() {
  static auto s = std::make_shared<AdmobController>();
  return s;
}

}  // namespace ads
