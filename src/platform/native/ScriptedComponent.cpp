/*
 * Plays the part of a native component from tables filled beforehand. A call is recorded first,
 * then answered by its script or else its fixed value, and last sets off the events tied to its
 * name. Events leave through postEvent, at once or when a timer fires.
 */
#include "platform/native/ScriptedComponent.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/DataEvent.h"
#include "platform/core/EventLog.h"
#include "platform/core/Log.h"

namespace platform {

void ScriptedComponent::answer(const std::string& name, Value value) { answers_[name] = std::move(value); }

void ScriptedComponent::onCall(const std::string& name, Script script) { scripts_[name] = std::move(script); }

// Adds to what is there: two registrations for one name send two events per call, in the order
// registered.
void ScriptedComponent::eventOnCall(const std::string& name, const std::string& type, Value data, double delayMs) {
  onCallEvents_.emplace(name, Emission{type, std::move(data), delayMs});
}

void ScriptedComponent::emit(const std::string& type, Value data, double delayMs) {
  if (delayMs <= 0) {
    postEvent(std::make_unique<DataEvent>(type, std::move(data)));
    return;
  }
  // The timer holds a bare this, so the life token tells it whether the component still exists
  // when it fires.
  std::weak_ptr<void> life = lifeToken();
  setTimeout(delayMs, [this, life, type, data] {
    if (!life.expired()) postEvent(std::make_unique<DataEvent>(type, data));
  });
}

int ScriptedComponent::callCount(const std::string& name) const {
  return int(std::count_if(calls_.begin(), calls_.end(), [&](auto& c) { return c.name == name; }));
}

Value ScriptedComponent::call(const std::string& name, const std::vector<Value>& args) {
  calls_.push_back({name, args});
  EventLog::instance().record("native", Value{{"component", className()}, {"call", name}, {"args", Value(args)}});
  Value result = nullptr;
  // A script wins over a fixed answer for the same name.
  if (auto s = scripts_.find(name); s != scripts_.end()) {
    result = s->second(args);
  } else if (auto a = answers_.find(name); a != answers_.end()) {
    result = a->second;
  }
  auto [from, to] = onCallEvents_.equal_range(name);
  for (auto it = from; it != to; ++it) emit(it->second.type, it->second.data, it->second.delayMs);
  return result;
}

}  // namespace platform
