#pragma once
// Events and dispatchers: capture, target and bubble phases, priorities, and listener lists
// copied when a dispatch reaches each object.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Callback.h"

namespace platform {

class EventDispatcher;

enum class EventPhase { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

class Event {
 public:
  explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
      : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable) {}
  Event(const Event&) = default;
  virtual ~Event() = default;
  // A copy of the event as made (type, flags and the subclass's data), ready to dispatch again.
  virtual std::unique_ptr<Event> clone() const { return std::make_unique<Event>(type_, bubbles_, cancelable_); }

  const std::string& type() const { return type_; }
  bool bubbles() const { return bubbles_; }
  bool cancelable() const { return cancelable_; }
  EventPhase eventPhase() const { return phase_; }
  EventDispatcher* target() const { return target_; }
  EventDispatcher* currentTarget() const { return currentTarget_; }
  template <class T>
  T* targetAs() const { return dynamic_cast<T*>(target_); }
  template <class T>
  T* currentTargetAs() const { return dynamic_cast<T*>(currentTarget_); }

  void stopPropagation() { stop_ = true; }
  void stopImmediatePropagation() { stop_ = stopNow_ = true; }
  void preventDefault() { if (cancelable_) prevented_ = true; }
  bool isDefaultPrevented() const { return prevented_; }

  static constexpr const char* ENTER_FRAME = "enterFrame";
  static constexpr const char* EXIT_FRAME = "exitFrame";
  static constexpr const char* ADDED = "added";
  static constexpr const char* REMOVED = "removed";
  static constexpr const char* ADDED_TO_STAGE = "addedToStage";
  static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
  static constexpr const char* COMPLETE = "complete";
  static constexpr const char* CHANGE = "change";
  static constexpr const char* RESIZE = "resize";
  static constexpr const char* ACTIVATE = "activate";
  static constexpr const char* DEACTIVATE = "deactivate";
  static constexpr const char* SOUND_COMPLETE = "soundComplete";
  static constexpr const char* CANCEL = "cancel";
  static constexpr const char* CLOSE = "close";

 private:
  friend class EventDispatcher;
  std::string type_;
  bool bubbles_, cancelable_;
  bool stop_ = false, stopNow_ = false, prevented_ = false;
  EventPhase phase_ = EventPhase::None;
  EventDispatcher* target_ = nullptr;
  EventDispatcher* currentTarget_ = nullptr;
};

// Status events of outside components: a code and a level text.
class StatusEvent : public Event {
 public:
  StatusEvent(std::string type, std::string code, std::string level)
      : Event(std::move(type)), code(std::move(code)), level(std::move(level)) {}
  std::unique_ptr<Event> clone() const override { return std::make_unique<StatusEvent>(*this); }
  std::string code, level;
  static constexpr const char* STATUS = "status";
};

// I/O and security failures of requests and loaders.
class ErrorEvent : public Event {
 public:
  ErrorEvent(std::string type, std::string text, int errorID = 0)
      : Event(std::move(type)), text(std::move(text)), errorID(errorID) {}
  std::unique_ptr<Event> clone() const override { return std::make_unique<ErrorEvent>(*this); }
  std::string text;
  int errorID;
  static constexpr const char* IO_ERROR = "ioError";
  static constexpr const char* SECURITY_ERROR = "securityError";
};

using EventListener = Callback<Event&>;

class EventDispatcher : public Object {
 public:
  EventDispatcher() = default;
  ~EventDispatcher() override;

  // Higher priority first; equal priorities in the order of registration. A listener already
  // registered for the same type and phase is not added twice.
  void addEventListener(const std::string& type, EventListener listener, bool useCapture = false,
                        int priority = 0);
  void removeEventListener(const std::string& type, const EventListener& listener,
                           bool useCapture = false);
  bool hasEventListener(const std::string& type) const;
  // Whether this object or an ancestor listens for the type.
  virtual bool willTrigger(const std::string& type) const { return hasEventListener(type); }

  // Returns false when a listener prevented the default.
  virtual bool dispatchEvent(Event& event);
  bool dispatchEvent(Event&& event) { return dispatchEvent(event); }
  bool dispatchEvent(const std::string& type, bool bubbles = false) {
    Event e(type, bubbles);
    return dispatchEvent(e);
  }

 protected:
  // Delivers the event to this object's listeners of one phase.
  void invokeListeners(Event& event, EventPhase phase);
  void setEventTarget(Event& e, EventDispatcher* t) { e.target_ = t; }
  static bool stopped(const Event& e) { return e.stop_; }
  static void resetFlow(Event& e) {
    e.stop_ = e.stopNow_ = false;
    e.phase_ = EventPhase::None;
  }
  static void finishFlow(Event& e) {
    e.phase_ = EventPhase::None;
    e.currentTarget_ = nullptr;
  }

 private:
  struct Entry {
    EventListener listener;
    bool capture;
    int priority;
    bool removed = false;
  };
  std::map<std::string, std::vector<std::shared_ptr<Entry>>, std::less<>> listeners_;
};

}  // namespace platform
