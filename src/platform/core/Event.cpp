/*
 * Stores listeners by event type, ordered by priority, and calls them for a dispatched event.
 * Dispatch works on a copy of the list whose entries are shared with the original, so listeners
 * may add or remove others while it runs. Objects listening for frame events are also enlisted
 * with FrameBroadcast, and withdrawn when they stop or die.
 */
#include "platform/core/Event.h"

#include <algorithm>
#include <cxxabi.h>

#include "platform/core/FrameBroadcast.h"
#include "platform/core/ListenerFaults.h"

namespace platform {

std::string demangledTypeName(const std::type_info& t) {
  int status = 0;
  char* s = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
  // A name that cannot be demangled is returned in its raw form.
  std::string out = (status == 0 && s) ? s : t.name();
  std::free(s);
  return out;
}

std::string Object::qualifiedName() const { return demangledTypeName(typeid(*this)); }

EventDispatcher::~EventDispatcher() {
  if (listeners_.count(Event::ENTER_FRAME) || listeners_.count(Event::EXIT_FRAME))
    FrameBroadcast::instance().forget(this);
}

void EventDispatcher::addEventListener(const std::string& type, EventListener listener,
                                       bool useCapture, int priority) {
  if (!listener) return;
  auto& list = listeners_[type];
  for (auto& e : list) {
    // Adding the same listener again changes nothing, not even its priority; capture and
    // non-capture registrations count separately.
    if (!e->removed && e->capture == useCapture && e->listener == listener) return;
  }
  auto entry = std::make_shared<Entry>(Entry{std::move(listener), useCapture, priority});
  // Goes before the first lower priority, so equals keep the order they were added in: 3 added to
  // 5, 3, 0 becomes the third.
  auto pos = std::find_if(list.begin(), list.end(), [&](auto& e) { return e->priority < priority; });
  list.insert(pos, entry);
  if (type == Event::ENTER_FRAME || type == Event::EXIT_FRAME) FrameBroadcast::instance().enlist(this);
}

void EventDispatcher::removeEventListener(const std::string& type, const EventListener& listener,
                                          bool useCapture) {
  auto it = listeners_.find(type);
  if (it == listeners_.end()) return;
  auto& list = it->second;
  for (auto e = list.begin(); e != list.end(); ++e) {
    // The flag is needed besides the erase: a dispatch under way walks its own copy and sees the
    // removal only through the shared entry.
    if ((*e)->capture == useCapture && (*e)->listener == listener) {
      (*e)->removed = true;
      list.erase(e);
      break;
    }
  }
  if (list.empty()) {
    listeners_.erase(it);
    if (!hasEventListener(Event::ENTER_FRAME) && !hasEventListener(Event::EXIT_FRAME))
      FrameBroadcast::instance().forget(this);
  }
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
  auto it = listeners_.find(type);
  return it != listeners_.end() && !it->second.empty();
}

void EventDispatcher::invokeListeners(Event& event, EventPhase phase) {
  auto it = listeners_.find(event.type());
  if (it == listeners_.end()) return;
  const bool capture = phase == EventPhase::Capturing;
  // Copy: listeners added meanwhile wait for the next event; removed ones are skipped.
  auto snapshot = it->second;
  event.currentTarget_ = this;
  event.phase_ = phase;
  // Keeps this object alive if a listener drops the last other reference to it.
  auto keepAlive = weak_from_this().lock();
  for (auto& e : snapshot) {
    // At the target, capture and ordinary listeners both run, in one priority order.
    if (e->removed || (phase != EventPhase::AtTarget && e->capture != capture)) continue;
    ListenerFaults::guard([&] { e->listener(event); },
                          [&] { return ListenerFaults::listenerName(event.type(), e->listener.owner()); });
    if (event.stopNow_) break;
  }
}

bool EventDispatcher::dispatchEvent(Event& event) {
  resetFlow(event);
  event.target_ = this;
  invokeListeners(event, EventPhase::AtTarget);
  finishFlow(event);
  return !event.isDefaultPrevented();
}

}  // namespace platform
