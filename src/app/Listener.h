#pragma once
// The callback bus: per message type, ten priority buckets (1 first, default 5) of
// (function, object) pairs. A pair is registered once; removal only marks the entry, and the
// marked entries are swept out after the broadcast, so a broadcast's walk stays stable while
// callbacks change the registry. A pair whose object has died counts as removed.
#include <array>
#include <deque>
#include <map>
#include <string>

#include "app/Payload.h"
#include "platform/core/Callback.h"

namespace app {

using ListenerCallback = platform::Callback<Payload&>;

class Listener {
 public:
  static constexpr int DEFAULT_PRIORITY = 5;
  static constexpr int BUCKETS = 10;

  // Ignored when the pair is already registered (and not marked removed) under the type.
  // Priorities outside 1..10 are clamped.
  void addListener(const std::string& type, const ListenerCallback& callback, int priority = DEFAULT_PRIORITY);
  template <class T, class P>
  void addListener(const std::string& type, void (T::*fn)(P), T* thisObj, int priority = DEFAULT_PRIORITY) {
    addListener(type, ListenerCallback(thisObj, fn), priority);
  }
  // The registered callback of that pair that is not marked removed, or null.
  const ListenerCallback* findListener(const std::string& type, const ListenerCallback& callback) const;
  template <class T, class P>
  const ListenerCallback* findListener(const std::string& type, void (T::*fn)(P), T* thisObj) const {
    return findListener(type, ListenerCallback(thisObj, fn));
  }
  void removeListener(const std::string& type, const ListenerCallback& callback);
  template <class T, class P>
  void removeListener(const std::string& type, void (T::*fn)(P), T* thisObj) {
    removeListener(type, ListenerCallback(thisObj, fn));
  }
  // Calls every registered entry of the type with `data` (the same object for all of them),
  // or with a fresh empty payload for each call when there is none; "message" is set to the type.
  void broadcast(const std::string& type, const PayloadPtr& data = nullptr);

  // Live entries of a type (tests, diagnostics).
  size_t count(const std::string& type) const;
  void clear() { types_.clear(); }

 private:
  struct Entry {
    ListenerCallback callback;
    bool del = false;
  };
  static bool live(const Entry& e);
  struct Type {
    // A deque keeps entries in place while callbacks append to it.
    std::array<std::deque<Entry>, BUCKETS> buckets;
    int walking = 0;  // nested broadcasts of this type; the sweep waits for the outermost
  };
  std::map<std::string, Type, std::less<>> types_;
};

}  // namespace app
