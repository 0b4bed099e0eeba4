#pragma once
// A tap on a film's thumbnail in the player screen's strip.
#include "platform/core/Event.h"

namespace cartoons {

class ThumbEvent : public platform::Event {
 public:
  static constexpr const char* THUMB_CLICKED = "thumb clicked";
  ThumbEvent(std::string type, int thumbId) : Event(std::move(type), false), thumbId(thumbId) {}
  std::unique_ptr<Event> clone() const override { return std::make_unique<ThumbEvent>(*this); }
  int thumbId;
};

}  // namespace cartoons
