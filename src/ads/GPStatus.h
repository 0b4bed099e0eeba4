#pragma once
// The remote on/off switch, fetched at start-up on every system but iOS. Without the switch's
// endpoint (not built yet) there is nothing to fetch: check returns at once.
#include <memory>

namespace ads {

class GPStatus {
 public:
  static std::shared_ptr<GPStatus> getInstance();
  void check();
};

}  // namespace ads
