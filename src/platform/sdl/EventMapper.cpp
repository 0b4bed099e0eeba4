/*
 * Turns each SDL event into calls on the stage; apply() returns true only for quit and window
 * close. A press is put on record, in mouseDown_ or fingers_, and a release reaches the stage only
 * while its press is still there. Losing focus, minimising or hiding ends all presses at once
 * through releaseEverything(), so releases that arrive afterwards are ignored.
 */
#include "platform/sdl/EventMapper.h"

#include <set>

#include "platform/core/PointerEvent.h"
#include "platform/core/Stage.h"

namespace platform::sdl {

EventMapper::EventMapper(Stage& stage) : stage_(stage) {
  captureMouse = [](bool on) { SDL_CaptureMouse(on ? SDL_TRUE : SDL_FALSE); };
}

int EventMapper::touchIdOf(SDL_TouchID touch, SDL_FingerID finger) const {
  auto it = fingers_.find({touch, finger});
  return it == fingers_.end() ? -1 : it->second;
}

// The smallest id no finger holds, so that ids stay small and are reused.
int EventMapper::allocateTouchId() const {
  // With ids 0 and 2 held, the search stops at 1; with no finger down it gives 0.
  std::set<int> used;
  for (auto& [key, id] : fingers_) used.insert(id);
  int id = 0;
  while (used.count(id)) ++id;
  return id;
}

void EventMapper::setCapture(bool on) {
  // Repeated requests stop here, so captureMouse runs only on a change. captured_ records what was
  // asked for, not whether SDL granted it.
  if (on == captured_) return;
  captured_ = on;
  if (captureMouse) captureMouse(on);
}

void EventMapper::releaseEverything() {
  stage_.releaseAll();
  fingers_.clear();
  mouseDown_ = false;
  setCapture(false);
}

bool EventMapper::apply(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      return true;

    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      mouseDown_ = true;
      setCapture(true);
      stage_.pointerDown(MOUSE_POINTER_ID, e.button.x, e.button.y);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      stage_.pointerMove(MOUSE_POINTER_ID, e.motion.x, e.motion.y);
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      setCapture(false);
      // A press already ended by a focus loss is not ended twice.
      if (!mouseDown_) break;
      mouseDown_ = false;
      stage_.pointerUp(MOUSE_POINTER_ID, e.button.x, e.button.y);
      break;

    case SDL_FINGERDOWN: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;  // made up from the mouse
      auto key = std::make_pair(e.tfinger.touchId, e.tfinger.fingerId);
      // A second down for a held finger would overwrite its id, and the first id would never get
      // its pointerUp.
      if (fingers_.count(key)) break;
      int id = allocateTouchId();
      fingers_[key] = id;
      // SDL gives finger positions as fractions of the window, unlike the mouse's: 0.5 on a stage
      // 800 wide becomes 400.
      stage_.pointerDown(id, e.tfinger.x * stage_.stageWidth(), e.tfinger.y * stage_.stageHeight());
      break;
    }
    case SDL_FINGERMOTION: {
      int id = touchIdOf(e.tfinger.touchId, e.tfinger.fingerId);
      if (id >= 0) stage_.pointerMove(id, e.tfinger.x * stage_.stageWidth(), e.tfinger.y * stage_.stageHeight());
      break;
    }
    case SDL_FINGERUP: {
      auto it = fingers_.find({e.tfinger.touchId, e.tfinger.fingerId});
      if (it == fingers_.end()) break;  // released already when focus went
      // Copied out first, because erase() invalidates the iterator.
      int id = it->second;
      fingers_.erase(it);
      stage_.pointerUp(id, e.tfinger.x * stage_.stageWidth(), e.tfinger.y * stage_.stageHeight());
      break;
    }

    case SDL_KEYDOWN:
      // Holding the key sends repeats, which would keep switching the window back and forth.
      if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat && toggleFullscreen) toggleFullscreen();
      break;

    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          releaseEverything();
          stage_.deactivate();
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
          stage_.activate();
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          if (e.window.data1 > 0 && e.window.data2 > 0) stage_.resize(e.window.data1, e.window.data2);
          break;
        case SDL_WINDOWEVENT_CLOSE:
          return true;
        default:
          break;
      }
      break;
    default:
      break;
  }
  return false;
}

}  // namespace platform::sdl
