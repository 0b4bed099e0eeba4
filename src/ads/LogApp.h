#pragma once
// The analytics facade; without the ad extension it has nothing to forward to.
namespace ads {

class LogApp {
 public:
  static void init();
};

}  // namespace ads
