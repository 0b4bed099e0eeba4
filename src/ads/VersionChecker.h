#pragma once
// The store version check (iOS only). Until the store lookup exists the running version is
// never known to be live on iOS, so there the splash ad stays off; elsewhere it is available.
#include <memory>
#include <string>

namespace ads {

class VersionChecker {
 public:
  static std::shared_ptr<VersionChecker> getInstance();
  VersionChecker();
  // Does nothing except on iOS, and nothing on a second call.
  void start(const std::string& storeId);
  bool isAvaliable() const { return available_; }
  // The update alert may show from now on.
  void startShowHint();

 private:
  bool started_ = false;
  bool available_ = true;
};

}  // namespace ads
