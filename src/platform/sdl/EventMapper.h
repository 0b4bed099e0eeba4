#pragma once
// Maps SDL events onto the stage: the left mouse button and motion as the mouse pointer,
// fingers as touch ids of their own (small numbers from 0), focus and minimising as
// deactivate and activate, size changes as stage resizes. Mouse events that SDL makes up from
// touches are dropped, since the stage already reports the first finger as the mouse.
#include <SDL.h>

#include <functional>
#include <map>
#include <utility>

namespace platform {
class Stage;
}

namespace platform::sdl {

class EventMapper {
 public:
  explicit EventMapper(Stage& stage);
  // Applies one event; true when it asks the program to end.
  bool apply(const SDL_Event& e);

  // Holds the mouse during a press so that a release outside the window still arrives.
  // Tests replace it; by default it is SDL_CaptureMouse.
  std::function<void(bool)> captureMouse;
  // Called when F11 is pressed: the window switches between full screen and a window.
  std::function<void()> toggleFullscreen;

  bool mouseCaptured() const { return captured_; }
  size_t fingersDown() const { return fingers_.size(); }
  // The stage id of a finger that is down; -1 when it is not.
  int touchIdOf(SDL_TouchID touch, SDL_FingerID finger) const;

 private:
  void releaseEverything();
  void setCapture(bool on);
  int allocateTouchId() const;

  Stage& stage_;
  bool mouseDown_ = false;
  bool captured_ = false;
  std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
};

}  // namespace platform::sdl
