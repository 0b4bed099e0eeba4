#pragma once
// The top of the display tree: size, frame rate, activate/deactivate, and the pointer router
// that turns presses, moves and releases into mouse and touch events on the objects hit.
#include <functional>
#include <map>

#include "platform/core/DisplayObject.h"
#include "platform/core/PointerEvent.h"

namespace platform {

class Stage : public DisplayObjectContainer {
 public:
  Stage();
  ~Stage() override;
  // The one stage of the running program (null before one is made).
  static Stage* current();

  int stageWidth() const { return width_; }
  int stageHeight() const { return height_; }
  // Sends RESIZE when the size changes.
  void resize(int w, int h);
  double frameRate = 24;
  std::string scaleMode = "noScale";
  std::string align = "TL";
  // With touch supported, fingers (and a pressed mouse, as the finger -9999) send touch events; the
  // mouse and the first finger also send mouse events. Without it every pointer is a mouse.
  bool touchSupported = true;

  void activate();
  void deactivate();
  bool active() const { return active_; }

  // Pointer input, in stage pixels, held to the stage's bounds. The mouse is MOUSE_POINTER_ID;
  // any other id is a finger.
  void pointerDown(int id, double x, double y);
  void pointerMove(int id, double x, double y);
  void pointerUp(int id, double x, double y);
  // Ends every pressed pointer where it last was (focus lost).
  void releaseAll();
  bool isPressed(int id) const { return pointers_.count(id) && pointers_.at(id).down; }
  int pressedCount() const;

  // The topmost object that takes pointer input at a stage point (the stage when none).
  DisplayObject* hitTarget(double x, double y);
  // The cursor the object under the mouse asks for.
  bool handCursorWanted() const { return handCursor_; }

  bool getNumber(std::string_view key, double& out) const override;

  // Stage size changes re-layout nothing by themselves; the game listens for RESIZE.
 private:
  bool onStage(double& x, double& y) const;
  struct PointerState {
    bool down = false;
    double x = 0, y = 0;
    // Weak: a pressed or hovered object may leave the tree and die meanwhile. A target that is
    // not owned by a shared pointer (a stage made on the stack) is kept by address only.
    std::weak_ptr<Object> pressTarget, overTarget;
    DisplayObject* pressRaw = nullptr;
    DisplayObject* overRaw = nullptr;
  };
  void send(DisplayObject* target, const char* mouseType, const char* touchType, int id, double x,
            double y, bool bubbles, DisplayObject* related = nullptr);
  void updateOver(int id, PointerState& st, DisplayObject* target);
  bool isPrimary(int id) const;
  int width_ = 1920, height_ = 1080;
  bool active_ = true;
  bool handCursor_ = false;
  std::map<int, PointerState> pointers_;
  int primaryTouch_ = 0x7fffffff;  // the first finger down, also sent as mouse events
  bool hasPrimary_ = false;
  bool mouseAsFinger_ = false;  // the mouse is pressed: it is a finger until released
};

}  // namespace platform
