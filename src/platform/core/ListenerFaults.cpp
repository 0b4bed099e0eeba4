/*
 * Formats each reported fault and sends it to the trace log, and holds on to the first one until
 * take collects it and makes room for the next.
 */
#include "platform/core/ListenerFaults.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"

namespace platform {

ListenerFaults& ListenerFaults::instance() {
  // Never deleted, so reports during program exit still find it.
  static ListenerFaults& f = *new ListenerFaults;
  return f;
}

void ListenerFaults::report(const std::string& who, const std::string& what) {
  std::string text = who + " threw: " + what;
  trace("[FrameLoop] " + text);
  if (!first_) first_ = text;
}

std::optional<std::string> ListenerFaults::take() {
  auto f = first_;
  first_.reset();
  return f;
}

std::string ListenerFaults::listenerName(const std::string& type, const Object* owner) {
  return "listener of \"" + type + "\" on " + (owner ? owner->qualifiedName() : std::string("a function"));
}

}  // namespace platform
