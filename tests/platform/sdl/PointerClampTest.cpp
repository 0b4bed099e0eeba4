// Pointers from the window reach the game inside the stage's bounds, however far out the
// system reports them.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "platform/core/PointerEvent.h"
#include "platform/core/Stage.h"
#include "platform/sdl/EventMapper.h"

using namespace platform;

TEST(PointerClamp, MouseAndFingersFarOutsideArriveAtTheStageEdge) {
  Stage stage;
  stage.resize(800, 600);
  std::vector<Point> seen;
  // One listener hears both the mouse and the touch names, so the exact counts of two below also
  // catch a press that arrives under both.
  for (const char* t : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_MOVE, MouseEvent::MOUSE_UP, TouchEvent::TOUCH_BEGIN,
                        TouchEvent::TOUCH_MOVE, TouchEvent::TOUCH_END})
    stage.addEventListener(t, EventListener::fn(nullptr, [&](Event& e) {
                             auto& p = static_cast<PointerEvent&>(e);
                             seen.push_back({p.stageX, p.stageY});
                           }));
  stage.touchSupported = false;
  sdl::EventMapper input{stage};
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = INT_MAX, e.button.y = INT_MIN;
  input.apply(e);
  e.type = SDL_MOUSEBUTTONUP;
  input.apply(e);
  ASSERT_EQ(seen.size(), 2u);
  for (auto& p : seen) EXPECT_TRUE(p.x == 800 && p.y == 0) << p.x << "," << p.y;

  seen.clear();
  SDL_Event f{};
  f.type = SDL_FINGERDOWN;
  f.tfinger.touchId = 1, f.tfinger.fingerId = 1;
  // Fingers come as fractions of the window: -1e9 pins to 0, 1e9 to the height 600, and 0.5
  // further down lands at 800 * 0.5 = 400.
  f.tfinger.x = -1e9f, f.tfinger.y = 1e9f;
  input.apply(f);
  f.type = SDL_FINGERMOTION;
  f.tfinger.x = NAN;  // dropped, never a position
  input.apply(f);
  f.type = SDL_FINGERUP;
  f.tfinger.x = 0.5f, f.tfinger.y = 0.5f;
  input.apply(f);
  // One entry for the finger going down and one for it lifting. A NaN motion let through would
  // make a third, and seen[1] would then no longer be the lift.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].x, 0);
  EXPECT_EQ(seen[0].y, 600);
  EXPECT_EQ(seen[1].x, 400);
  EXPECT_FALSE(stage.isPressed(MOUSE_POINTER_ID));
}
