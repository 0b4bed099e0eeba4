#pragma once
// The house-ad feed; without its endpoint there is nothing to load.
#include <memory>

namespace ads {

class CPManager {
 public:
  static std::shared_ptr<CPManager> getInstance();
  void start() {}
};

}  // namespace ads
