#pragma once
// The game's services are single instances: each made on first use, reached from anywhere
// through its class's `getInstance()`, and forgotten as a whole between tests or runs in one
// process. `Single<T>` holds the one instance of T; `Singles::resetAll()` forgets every instance
// made so far, so no service can be left out of a fresh start.
#include <memory>
#include <utility>

namespace platform {

class Singles {
 public:
  // Forgets every single instance, the newest first (as destructors would run: a service made
  // later may lean on one made before), and any that forgetting them made again; then resets the
  // static state registered with a StateReset.
  static void resetAll();

  // Static state beside the instances (counters of the run, channels): a namespace-scope
  // StateReset in the file that defines the state has every resetAll reset it too.
  struct StateReset {
    explicit StateReset(void (*reset)());
  };

  // The bookkeeping of Single<T>.
  static void made(void (*reset)());
  static void forgotten(void (*reset)());
};

template <class T>
class Single {
 public:
  // The instance, made by `make()` the first time and again after a reset. Something else that
  // must happen once the instance stands (taking its place in a registry) goes in `make` too.
  template <class Make>
  static const std::shared_ptr<T>& get(Make&& make) {
    auto& s = slot();
    if (!s) {
      s = make();
      if (s) Singles::made(&reset);
    }
    return s;
  }
  static const std::shared_ptr<T>& get() {
    return get([] { return std::make_shared<T>(); });
  }

  // The instance if one stands, else null; makes none.
  static const std::shared_ptr<T>& existing() { return slot(); }

  // Forgets the instance. A T with a `retire()` member first undoes there what would outlive the
  // slot (listeners on others, timers, its place on the stage), while it is still the instance.
  static void reset() {
    auto& s = slot();
    if (!s) return;
    if constexpr (requires(T& t) { t.retire(); }) s->retire();
    std::shared_ptr<T> gone = std::move(s);
    Singles::forgotten(&reset);
    gone.reset();
  }

 private:
  static std::shared_ptr<T>& slot() {
    static auto* s = new std::shared_ptr<T>();  // lives past exit, like what may still reach it then
    return *s;
  }
};

}  // namespace platform
