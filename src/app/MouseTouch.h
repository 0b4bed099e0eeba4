#pragma once
// The adapter through which the game registers pointer listeners. Before init, and on desktops
// and Windows, listeners go on the mouse event names; after init on touch systems they go on
// the touch names, so every finger reports with its own id (the mouse's is DEFAULT_TOUCHED_ID).
#include <map>
#include <string>

#include "platform/core/DisplayObject.h"
#include "platform/core/PointerEvent.h"

namespace app {

class MouseTouch {
 public:
  static inline bool isNative = false;
  // Chooses the input mode once (later calls change nothing).
  static void init();
  // The same choice on given facts.
  static void init(const std::string& os, bool touchSupported);
  // The name a listener for `mouseEventName` is registered under now.
  static std::string eventName(const std::string& mouseEventName);
  static void addEventListener(platform::DisplayObject& obj, const std::string& mouseEventName,
                               const platform::EventListener& listener);
  static void removeEventListener(platform::DisplayObject& obj, const std::string& mouseEventName,
                                  const platform::EventListener& listener);
  // Adds (on) or removes the stage-wide move and release listeners of a drag in progress.
  static void listenMoveAndUp(platform::DisplayObject& stage, bool on, const platform::EventListener& move,
                              const platform::EventListener& up);
  // The finger of a touch event, whatever its number (0 is a finger); DEFAULT_TOUCHED_ID for the
  // mouse and for events that no pointer made.
  static int touchId(const platform::Event& e);
  // Back to the state before init (tests and restarts).
  static void reset();

 private:
  static inline bool initialised_ = false;
  static inline std::map<std::string, std::string> names_;
};

}  // namespace app
