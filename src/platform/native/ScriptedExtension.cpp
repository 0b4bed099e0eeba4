/*
 * Plays the part of a native extension from tables filled beforehand, and remembers the contexts
 * it has opened so that it can send them status events. A call is recorded, answered by its script
 * or else its fixed value, and then sets off the statuses tied to its name. The contexts are not
 * owned here: each is kept as a pointer with a life token, which has to be checked before the
 * pointer is used.
 */
#include "platform/native/ScriptedExtension.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/EventLog.h"
#include "platform/core/Log.h"
#include "platform/native/ExtensionContext.h"

namespace platform {

ScriptedExtension::ScriptedExtension(std::string extensionId) : id_(std::move(extensionId)) {}

void ScriptedExtension::answer(const std::string& name, Value value) { answers_[name] = std::move(value); }

void ScriptedExtension::onCall(const std::string& name, Script script) { scripts_[name] = std::move(script); }

// Registrations add up, so one name can send several statuses, each with its own delay.
void ScriptedExtension::statusOnCall(const std::string& name, const std::string& code, const std::string& level,
                                     double delayMs) {
  onCallStatus_.emplace(name, Status{code, level, delayMs});
}

bool ScriptedExtension::opened(ExtensionContext& context) {
  // A refused context is not remembered, so it gets no statuses.
  if (!contextTypes.empty() &&
      std::find(contextTypes.begin(), contextTypes.end(), context.contextType()) == contextTypes.end())
    return false;
  contexts_.emplace_back(&context, context.lifeToken());
  return true;
}

void ScriptedExtension::closed(ExtensionContext& context) {
  // Also sweeps out entries whose context has died, whichever context is closing.
  std::erase_if(contexts_, [&](auto& c) { return c.first == &context || c.second.expired(); });
}

int ScriptedExtension::openContexts() const {
  return int(std::count_if(contexts_.begin(), contexts_.end(),
                           [](auto& c) { return !c.second.expired() && !c.first->disposed(); }));
}

int ScriptedExtension::callCount(const std::string& name) const {
  return int(std::count_if(calls_.begin(), calls_.end(), [&](auto& c) { return c.name == name; }));
}

void ScriptedExtension::sendStatus(const std::string& code, const std::string& level) {
  for (auto& [ctx, life] : contexts_)
    if (!life.expired() && !ctx->disposed()) ctx->sendStatus(code, level);
}

void ScriptedExtension::sendStatusAfter(double delayMs, const std::string& code, const std::string& level) {
  if (delayMs <= 0) {
    sendStatus(code, level);
    return;
  }
  // A weak reference lets the extension go while the timer waits; the status is then dropped. It
  // needs an extension held by a shared_ptr, as otherwise the lock yields nothing.
  std::weak_ptr<ScriptedExtension> self = weak_from_this();
  setTimeout(delayMs, [self, code, level] {
    if (auto s = self.lock()) s->sendStatus(code, level);
  });
}

Value ScriptedExtension::call(ExtensionContext& context, const std::string& name, const std::vector<Value>& args) {
  calls_.push_back({context.contextType(), name, args});
  EventLog::instance().record("native", Value{{"extension", id_}, {"context", context.contextType()},
                                              {"call", name}, {"args", Value(args)}});
  Value result = nullptr;
  if (auto s = scripts_.find(name); s != scripts_.end()) {
    result = s->second(args);
  } else if (auto a = answers_.find(name); a != answers_.end()) {
    result = a->second;
  }
  auto [from, to] = onCallStatus_.equal_range(name);
  // These go to every open context, not just the one that made the call.
  for (auto it = from; it != to; ++it) sendStatusAfter(it->second.delayMs, it->second.code, it->second.level);
  return result;
}

}  // namespace platform
