#pragma once
// An optional native component, found by its qualified class name in NativeComponents. The
// game queries it through calls by name with values, and hears it through its events, which
// it delivers on the main thread at the next frame.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Value.h"

namespace platform {

class NativeComponent : public EventDispatcher {
 public:
  explicit NativeComponent(std::string className) : className_(std::move(className)) {}
  const std::string& className() const { return className_; }
  std::string qualifiedName() const override { return className_; }

  virtual Value call(const std::string& name, const std::vector<Value>& args = {}) = 0;

  // Queues an event for this component's listeners at the next frame.
  void postEvent(std::unique_ptr<Event> event);

 private:
  std::string className_;
};

}  // namespace platform
