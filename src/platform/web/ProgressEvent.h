#pragma once
// Download progress of a request or loader: bytes so far and in all (0 when not yet known).
#include "platform/core/Event.h"

namespace platform {

class ProgressEvent : public Event {
 public:
  ProgressEvent(std::string type, double bytesLoaded, double bytesTotal)
      : Event(std::move(type)), bytesLoaded(bytesLoaded), bytesTotal(bytesTotal) {}
  std::unique_ptr<Event> clone() const override { return std::make_unique<ProgressEvent>(*this); }
  double bytesLoaded, bytesTotal;
  static constexpr const char* PROGRESS = "progress";
};

}  // namespace platform
