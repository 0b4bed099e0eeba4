/*
 * Carries one pointer action from Stage to the listeners: Stage::send fills a MouseEvent, a
 * TouchEvent or both for the same action and dispatches them on the target. Position is stored
 * once, in stage space, and the local coordinates are worked out on each call, so they change as
 * the event passes from one current target to the next.
 */
#pragma once
// Mouse and touch events. Every pointer event carries its touch id (the mouse's is -9999)
// and stage coordinates; local coordinates follow the current target.
#include "platform/core/Event.h"
#include "platform/core/Geom.h"

namespace platform {

class DisplayObject;

// Stage compares ids with this to tell the mouse from fingers, so no finger may use it.
constexpr int MOUSE_POINTER_ID = -9999;

class PointerEvent : public Event {
 public:
  PointerEvent(std::string type, bool bubbles, int touchPointID, double stageX, double stageY)
      : Event(std::move(type), bubbles), touchPointID(touchPointID), stageX(stageX), stageY(stageY) {}
  int touchPointID;
  double stageX, stageY;
  // Stage::send sets this on touch events only; mouse events keep true.
  bool isPrimaryTouchPoint = true;
  bool buttonDown = false;
  // The object the pointer came from or goes to, for over and out.
  DisplayObject* relatedObject = nullptr;
  // Coordinates in the current target's space.
  double localX() const;
  double localY() const;
  Point stagePoint() const { return {stageX, stageY}; }
};

class MouseEvent : public PointerEvent {
 public:
  MouseEvent(std::string type, bool bubbles, int id, double sx, double sy)
      : PointerEvent(std::move(type), bubbles, id, sx, sy) {}
  // Copies as the full MouseEvent, since a copy made through the base type would lose the pointer
  // fields.
  std::unique_ptr<Event> clone() const override { return std::make_unique<MouseEvent>(*this); }
  static constexpr const char* MOUSE_DOWN = "mouseDown";
  static constexpr const char* MOUSE_UP = "mouseUp";
  static constexpr const char* MOUSE_MOVE = "mouseMove";
  static constexpr const char* CLICK = "click";
  static constexpr const char* MOUSE_OVER = "mouseOver";
  static constexpr const char* MOUSE_OUT = "mouseOut";
  static constexpr const char* ROLL_OVER = "rollOver";
  static constexpr const char* ROLL_OUT = "rollOut";
  // Goes to the pressed object when the release lands on another one; it has no touch counterpart.
  static constexpr const char* RELEASE_OUTSIDE = "releaseOutside";
};

class TouchEvent : public PointerEvent {
 public:
  TouchEvent(std::string type, bool bubbles, int id, double sx, double sy)
      : PointerEvent(std::move(type), bubbles, id, sx, sy) {}
  std::unique_ptr<Event> clone() const override { return std::make_unique<TouchEvent>(*this); }
  static constexpr const char* TOUCH_BEGIN = "touchBegin";
  static constexpr const char* TOUCH_END = "touchEnd";
  static constexpr const char* TOUCH_MOVE = "touchMove";
  static constexpr const char* TOUCH_TAP = "touchTap";
  static constexpr const char* TOUCH_OVER = "touchOver";
  static constexpr const char* TOUCH_OUT = "touchOut";
  static constexpr const char* TOUCH_ROLL_OVER = "touchRollOver";
  static constexpr const char* TOUCH_ROLL_OUT = "touchRollOut";
};

}  // namespace platform
