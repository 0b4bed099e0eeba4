#pragma once
// An event with a dynamic data value, as frame actions and services send them.
#include "platform/core/Event.h"
#include "platform/core/Value.h"

namespace platform {

class DataEvent : public Event {
 public:
  DataEvent(std::string type, Value data = {}, bool bubbles = false)
      : Event(std::move(type), bubbles), data(std::move(data)) {}
  std::unique_ptr<Event> clone() const override { return std::make_unique<DataEvent>(*this); }
  Value data;
};

}  // namespace platform
