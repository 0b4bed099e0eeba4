#pragma once
// A web view's navigation: LOCATION_CHANGING before it happens (cancelable: preventDefault
// keeps the view on its page) and LOCATION_CHANGE once it has. A navigation tells whether it
// is the main frame's and which of the user's presses started it (0: the page did it alone).
#include "platform/core/Event.h"

namespace platform {

class LocationChangeEvent : public Event {
 public:
  LocationChangeEvent(std::string type, std::string location, bool cancelable = false)
      : Event(std::move(type), false, cancelable), location(std::move(location)) {}
  std::unique_ptr<Event> clone() const override { return std::make_unique<LocationChangeEvent>(*this); }
  std::string location;
  bool mainFrame = true;
  long gesture = 0;
  static constexpr const char* LOCATION_CHANGING = "locationChanging";
  static constexpr const char* LOCATION_CHANGE = "locationChange";
};

}  // namespace platform
