#pragma once
// A web view's navigation: LOCATION_CHANGING before it happens (cancelable: preventDefault
// keeps the view on its page) and LOCATION_CHANGE once it has.
#include "platform/core/Event.h"

namespace platform {

class LocationChangeEvent : public Event {
 public:
  LocationChangeEvent(std::string type, std::string location, bool cancelable = false)
      : Event(std::move(type), false, cancelable), location(std::move(location)) {}
  std::unique_ptr<Event> clone() const override { return std::make_unique<LocationChangeEvent>(*this); }
  std::string location;
  static constexpr const char* LOCATION_CHANGING = "locationChanging";
  static constexpr const char* LOCATION_CHANGE = "locationChange";
};

}  // namespace platform
