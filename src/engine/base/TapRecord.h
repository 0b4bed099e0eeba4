#pragma once
// The press that a tappable prop remembers: a release by the same finger less than 30 stage
// pixels away makes a tap.
#include <optional>

#include "platform/core/Event.h"
#include "platform/core/Geom.h"

namespace engine::base {

class TapRecord {
 public:
  static constexpr double TAP_DISTANCE = 30;
  void press(const platform::Event& e);
  // Whether this release completes a tap of the recorded press.
  bool isTap(const platform::Event& e) const;
  bool pressed() const { return id_.has_value(); }

 private:
  std::optional<int> id_;
  platform::Point point_;
};

}  // namespace engine::base
