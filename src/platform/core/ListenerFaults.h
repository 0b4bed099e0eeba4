#pragma once
// An exception that escapes a listener, a frame script or a frame phase stops there: it is
// traced with the one who threw it, and the frame loop goes on. A headless run takes the first
// such fault and fails on it.
#include <exception>
#include <optional>
#include <string>

namespace platform {

class Object;

class ListenerFaults {
 public:
  static ListenerFaults& instance();
  void report(const std::string& who, const std::string& what);
  // The first fault since the last take, as "WHO threw: WHAT".
  std::optional<std::string> take();

  // Runs fn; an exception escaping it is reported under who() and goes no further.
  template <class Fn, class Who>
  static bool guard(Fn&& fn, Who&& who) {
    try {
      fn();
      return true;
    } catch (const std::exception& e) {
      instance().report(who(), e.what());
    } catch (...) {
      instance().report(who(), "an exception of unknown type");
    }
    return false;
  }

  // "listener of "TYPE" on CLASS" for a callback owned by `owner` (null: a plain function).
  static std::string listenerName(const std::string& type, const Object* owner);

 private:
  std::optional<std::string> first_;
};

}  // namespace platform
