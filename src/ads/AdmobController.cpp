#include "ads/AdmobController.h"

namespace ads {

std::shared_ptr<AdmobController> AdmobController::getInstance() {
  static auto* s = new std::shared_ptr<AdmobController>(std::make_shared<AdmobController>());  // lives past exit
  return *s;
}

}  // namespace ads
