#pragma once
// A named display-tree event that carries a payload in `_data`; scene content bubbles its
// requests upward with it. A copy (the re-dispatch clone) keeps the same payload object.
#include "app/Payload.h"
#include "platform/core/Event.h"

namespace app {

class ExEvent : public platform::Event {
 public:
  ExEvent(std::string type, PayloadPtr data = nullptr, bool bubbles = false, bool cancelable = false)
      : platform::Event(std::move(type), bubbles, cancelable), _data(std::move(data)) {}
  std::unique_ptr<platform::Event> clone() const override { return std::make_unique<ExEvent>(*this); }
  PayloadPtr _data;
};

}  // namespace app
