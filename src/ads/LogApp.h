#pragma once
// The analytics facade: events go through the ad controller to the ad extension, and each one
// is traced. Nothing in play logs one.
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Value.h"

namespace ads {

class LogApp : public platform::Object {
 public:
  static std::shared_ptr<LogApp> getInstance();
  // Nothing to set up; the start-up calls it once.
  void init() {}
  void logEvent(const std::string& message, const std::optional<platform::Value>& properties = std::nullopt);
};

}  // namespace ads
