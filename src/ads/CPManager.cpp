#include "ads/CPManager.h"

namespace ads {

std::shared_ptr<CPManager> CPManager::getInstance() {
  static auto* s = new std::shared_ptr<CPManager>(std::make_shared<CPManager>());  // lives past exit
  return *s;
}

}  // namespace ads
