#include "ads/CPManager.h"

namespace ads {

std::shared_ptr<CPManager> CPManager::getInstance() {
  static auto s = std::make_shared<CPManager>();
  return s;
}

}  // namespace ads
