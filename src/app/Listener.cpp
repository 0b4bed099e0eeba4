#include "app/Listener.h"

#include <algorithm>

#include "platform/core/ListenerFaults.h"
#include "platform/core/Value.h"

namespace app {

static int bucketIndex(int priority) { return std::clamp(priority, 1, Listener::BUCKETS) - 1; }

// An entry whose object has died counts as removed: pairs compare by address, and a new object
// made where a dead subscriber lived must not be taken for it.
bool Listener::live(const Entry& e) { return !e.del && e.callback.alive(); }

void Listener::addListener(const std::string& type, const ListenerCallback& callback, int priority) {
  if (!callback) return;
  if (findListener(type, callback)) return;
  auto& ty = types_[type];
  for (auto& bucket : ty.buckets)
    for (auto& e : bucket)
      if (!e.del && !e.callback.alive()) e.del = true;  // swept after the next broadcast
  ty.buckets[bucketIndex(priority)].push_back(Entry{callback, false});
}

const ListenerCallback* Listener::findListener(const std::string& type,
                                               const ListenerCallback& callback) const {
  auto t = types_.find(type);
  if (t == types_.end()) return nullptr;
  for (auto& bucket : t->second.buckets)
    for (auto& e : bucket)
      if (live(e) && e.callback == callback) return &e.callback;
  return nullptr;
}

void Listener::removeListener(const std::string& type, const ListenerCallback& callback) {
  auto t = types_.find(type);
  if (t == types_.end()) return;
  for (auto& bucket : t->second.buckets)
    for (auto& e : bucket)
      if (live(e) && e.callback == callback) {
        e.del = true;
        return;
      }
}

void Listener::broadcast(const std::string& type, const PayloadPtr& data) {
  auto t = types_.find(type);
  if (t == types_.end()) return;
  Type& ty = t->second;
  ++ty.walking;
  for (auto& bucket : ty.buckets) {
    // The size is read again at every step: entries appended during the walk are reached.
    for (size_t i = 0; i < bucket.size(); ++i) {
      Entry& e = bucket[i];
      if (e.del) continue;
      if (!e.callback.alive()) {
        e.del = true;
        continue;
      }
      PayloadPtr payload = data ? data : std::make_shared<Payload>();
      payload->set("message", type);
      // Copied: the callback may remove its own entry (only marked) or register others (the
      // deque keeps `e` in place, but a copy also keeps the callable alive across the call).
      ListenerCallback cb = e.callback;
      platform::ListenerFaults::guard([&] { cb(*payload); },
                                      [&] { return platform::ListenerFaults::listenerName(type, cb.owner()); });
    }
  }
  if (--ty.walking > 0) return;  // an outer broadcast of this type is still walking
  for (auto& bucket : ty.buckets)
    for (size_t i = bucket.size(); i-- > 0;)
      if (bucket[i].del) bucket.erase(bucket.begin() + static_cast<std::ptrdiff_t>(i));
}

size_t Listener::count(const std::string& type) const {
  auto t = types_.find(type);
  if (t == types_.end()) return 0;
  size_t n = 0;
  for (auto& bucket : t->second.buckets)
    for (auto& e : bucket) n += live(e) ? 1 : 0;
  return n;
}

}  // namespace app
