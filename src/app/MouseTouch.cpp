/*
 * Keeps one shared table from mouse to touch event names and consults it whenever a listener is
 * added or removed. init fixes the mode for both directions, so a listener has to be removed in
 * the mode it was added in: one added before init on a touch system would afterwards be looked for
 * under the touch name.
 */
#include "app/MouseTouch.h"

#include "app/Constant.h"
#include "app/GameData.h"
#include "platform/core/Single.h"
#include "platform/services/SystemFacts.h"

namespace app {

using platform::MouseEvent;
using platform::TouchEvent;

void MouseTouch::init() { init(platform::SystemFacts::os(), platform::SystemFacts::touchSupported()); }

void MouseTouch::init(const std::string& os, bool touchSupported) {
  if (initialised_) return;
  initialised_ = true;
  // "Windows 10" with a touch screen stays on mouse events; "Android" with touch support goes to
  // touch events.
  isNative = os.find("Windows") == std::string::npos && touchSupported;
  // Every finger is then reported separately with its own id.
  if (isNative && GameData::stage) GameData::stage->touchSupported = true;
  names_ = {{MouseEvent::MOUSE_DOWN, TouchEvent::TOUCH_BEGIN}, {MouseEvent::MOUSE_MOVE, TouchEvent::TOUCH_MOVE},
            {MouseEvent::MOUSE_UP, TouchEvent::TOUCH_END},     {MouseEvent::CLICK, TouchEvent::TOUCH_TAP},
            {MouseEvent::ROLL_OUT, TouchEvent::TOUCH_OUT},     {MouseEvent::ROLL_OVER, TouchEvent::TOUCH_OVER}};
}

std::string MouseTouch::eventName(const std::string& mouseEventName) {
  if (!isNative) return mouseEventName;
  // A name outside the table is passed through unchanged, so events that are not pointer events
  // can be registered here too.
  auto it = names_.find(mouseEventName);
  return it == names_.end() ? mouseEventName : it->second;
}

void MouseTouch::addEventListener(platform::DisplayObject& obj, const std::string& mouseEventName,
                                  const platform::EventListener& listener) {
  obj.addEventListener(eventName(mouseEventName), listener);
}

void MouseTouch::removeEventListener(platform::DisplayObject& obj, const std::string& mouseEventName,
                                     const platform::EventListener& listener) {
  obj.removeEventListener(eventName(mouseEventName), listener);
}

int MouseTouch::touchId(const platform::Event& e) {
  // The event's own class decides, not isNative, so a touch event keeps its id in either mode.
  if (auto* t = dynamic_cast<const TouchEvent*>(&e)) return t->touchPointID;
  // A mouse event, or an event no pointer made, is the mouse's; a finger keeps its own id,
  // 0 included.
  return Constant::DEFAULT_TOUCHED_ID;
}

void MouseTouch::reset() {
  // Clearing the flag lets the next init choose the mode again.
  initialised_ = false;
  isNative = false;
  names_.clear();
}

// A fresh start (Singles::resetAll) resets this too.
static const platform::Singles::StateReset resetWithSingles(&MouseTouch::reset);

void MouseTouch::listenMoveAndUp(platform::DisplayObject& stage, bool on, const platform::EventListener& move,
                                 const platform::EventListener& up) {
  if (on) {
    // In touch mode these become TOUCH_MOVE and TOUCH_END, so the callbacks must take either kind
    // of event.
    addEventListener(stage, platform::MouseEvent::MOUSE_MOVE, move);
    addEventListener(stage, platform::MouseEvent::MOUSE_UP, up);
  } else {
    removeEventListener(stage, platform::MouseEvent::MOUSE_MOVE, move);
    removeEventListener(stage, platform::MouseEvent::MOUSE_UP, up);
  }
}

}  // namespace app
