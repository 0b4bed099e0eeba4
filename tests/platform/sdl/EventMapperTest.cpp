/*
 * Feeds hand-built SDL events straight into an EventMapper and checks what comes out on a real
 * Stage, without a window or an event queue. The fixture subscribes to pointer, activation and
 * resize events on the stage and turns each into a line of text, while mouse capture requests are
 * recorded separately. Tests apply events, drain the lines and compare them, and also query the
 * mapper and the stage for state left behind. Each test gets its own stage and mapper, so pressed
 * buttons and touch ids never carry over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/PointerEvent.h"
#include "platform/core/Stage.h"
#include "platform/sdl/EventMapper.h"

using namespace platform;
using platform::sdl::EventMapper;

namespace {

// What reached the stage, as "type id x y" lines.
class EventMapperTest : public ::testing::Test {
 protected:
  // The listeners must be in place before a test applies its first event. The 800 by 600 size is
  // what the expected finger positions are worked out from.
  void SetUp() override {
    stage.resize(800, 600);
    for (const char* t : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_MOVE, MouseEvent::MOUSE_UP, TouchEvent::TOUCH_BEGIN,
                          TouchEvent::TOUCH_MOVE, TouchEvent::TOUCH_END}) {
      // The unchecked cast relies on the list above naming only pointer event types; activation
      // and resize events carry no position and get their own listener below.
      stage.addEventListener(t, EventListener::fn(nullptr, [this](Event& e) {
                               auto& p = static_cast<PointerEvent&>(e);
                               seen.push_back(e.type() + " " + std::to_string(p.touchPointID) + " " +
                                              std::to_string(static_cast<int>(p.stageX)) + " " +
                                              std::to_string(static_cast<int>(p.stageY)));
                             }));
    }
    for (const char* t : {Event::ACTIVATE, Event::DEACTIVATE, Event::RESIZE})
      stage.addEventListener(t, EventListener::fn(nullptr, [this](Event& e) { seen.push_back(e.type()); }));
    input.captureMouse = [this](bool on) { captures.push_back(on); };
  }
  // Empties the record as it reads it, so an expectation sees only what arrived since the previous
  // call.
  std::vector<std::string> take() {
    auto out = seen;
    seen.clear();
    return out;
  }
  static SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = which;
    e.button.which = mouse;
    e.button.x = x, e.button.y = y;
    return e;
  }
  static SDL_Event motion(int x, int y, Uint32 mouse = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = mouse;
    e.motion.x = x, e.motion.y = y;
    return e;
  }
  // SDL gives finger positions as fractions of the window, not pixels: on the 800 by 600 stage
  // 0.5, 0.25 becomes 400, 150.
  static SDL_Event finger(Uint32 type, SDL_FingerID f, float x, float y, SDL_TouchID device = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = f;
    e.tfinger.x = x, e.tfinger.y = y;
    return e;
  }
  static SDL_Event window(Uint8 what, int a = 0, int b = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = a, e.window.data2 = b;
    return e;
  }
  using Lines = std::vector<std::string>;
  Stage stage;
  // Holds a reference to the stage, so it has to be declared after it: members are built in order
  // and destroyed in reverse.
  EventMapper input{stage};
  Lines seen;
  std::vector<bool> captures;
};

TEST_F(EventMapperTest, LeftButtonIsTheMousePointerAndIsCapturedWhilePressed) {
  stage.touchSupported = false;  // a plain desktop: the mouse is only the mouse
  input.apply(motion(5, 6));
  input.apply(button(SDL_MOUSEBUTTONDOWN, 10, 20));
  EXPECT_TRUE(input.mouseCaptured());
  input.apply(motion(-30, 700));  // outside the window, still held
  input.apply(button(SDL_MOUSEBUTTONUP, -30, 700));
  EXPECT_FALSE(input.mouseCaptured());
  // The stage holds the pointer to its edges.
  EXPECT_EQ(take(), (Lines{"mouseMove -9999 5 6", "mouseDown -9999 10 20", "mouseMove -9999 0 600",
                           "mouseUp -9999 0 600"}));
  // One request on the press and one on the release; the moves in between ask for nothing.
  EXPECT_EQ(captures, (std::vector<bool>{true, false}));

  // Other buttons, and the mouse events SDL makes up from touches, reach nothing.
  input.apply(button(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT));
  input.apply(button(SDL_MOUSEBUTTONUP, 1, 1, SDL_BUTTON_RIGHT));
  input.apply(button(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
  input.apply(motion(2, 2, SDL_TOUCH_MOUSEID));
  input.apply(button(SDL_MOUSEBUTTONUP, 2, 2, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
  EXPECT_TRUE(take().empty());
  // An ignored press must leave no pressed state either, not merely send no event.
  EXPECT_FALSE(stage.isPressed(MOUSE_POINTER_ID));
}

TEST_F(EventMapperTest, FingersGetSmallTouchIdsOfTheirOwnThatAreReused) {
  input.apply(finger(SDL_FINGERDOWN, 1001, 0.5f, 0.25f));
  input.apply(finger(SDL_FINGERDOWN, 1002, 0.25f, 0.5f));
  input.apply(finger(SDL_FINGERDOWN, 1001, 0.1f, 0.1f, 8));  // same finger number, other device
  EXPECT_EQ(input.touchIdOf(7, 1001), 0);
  EXPECT_EQ(input.touchIdOf(7, 1002), 1);
  EXPECT_EQ(input.touchIdOf(8, 1001), 2);
  auto lines = take();
  // The first finger also reaches the game as the mouse (the stage does that, once).
  EXPECT_NE(std::find(lines.begin(), lines.end(), "touchBegin 0 400 150"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "touchBegin 1 200 300"), lines.end());
  // Three fingers went down, yet only one mouseDown may appear. Searching backwards from position
  // 0 makes this a prefix test.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](auto& l) { return l.rfind("mouseDown", 0) == 0; }), 1);

  input.apply(finger(SDL_FINGERMOTION, 1002, 0.5f, 0.5f));
  input.apply(finger(SDL_FINGERMOTION, 555, 0.5f, 0.5f));  // never went down
  input.apply(finger(SDL_FINGERUP, 1001, 0.5f, 0.25f));
  lines = take();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "touchMove 1 400 300"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "touchEnd 0 400 150"), lines.end());
  // Two motions were applied, but finger 555 holds no id, so only the one from finger 1002 counts.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](auto& l) { return l.rfind("touchMove", 0) == 0; }), 1);

  // Ids 1 and 2 are still held here, and the lift of finger 1001 has just freed 0.
  input.apply(finger(SDL_FINGERDOWN, 1003, 0.0f, 0.0f));
  EXPECT_EQ(input.touchIdOf(7, 1003), 0);  // the lowest free id
  EXPECT_EQ(input.touchIdOf(7, 1001), -1);

  // Touches that SDL makes up from the mouse are not fingers.
  input.apply(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
  // The three are 1002 and 1003 on device 7, and 1001 on device 8.
  EXPECT_EQ(input.fingersDown(), 3u);
}

TEST_F(EventMapperTest, FocusLossReleasesEveryPointerOnceAndDeactivates) {
  input.apply(button(SDL_MOUSEBUTTONDOWN, 10, 10));
  input.apply(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
  input.apply(finger(SDL_FINGERDOWN, 2, 0.75f, 0.5f));
  // Drops the lines of the presses, so that what follows holds only the effects of losing focus.
  take();

  input.apply(window(SDL_WINDOWEVENT_FOCUS_LOST));
  auto lines = take();
  // Deactivation comes last, so listeners have seen every release before the stage goes inactive.
  EXPECT_EQ(lines.back(), "deactivate");
  // A focus event has no position, so the release is reported where the pointer last was.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "mouseUp -9999 10 10"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "touchEnd 0 400 300"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "touchEnd 1 600 300"), lines.end());
  EXPECT_EQ(stage.pressedCount(), 0);
  EXPECT_EQ(input.fingersDown(), 0u);
  EXPECT_FALSE(input.mouseCaptured());
  EXPECT_FALSE(stage.active());

  // The releases that SDL still delivers afterwards end nothing a second time.
  input.apply(button(SDL_MOUSEBUTTONUP, 12, 12));
  input.apply(finger(SDL_FINGERUP, 1, 0.5f, 0.5f));
  EXPECT_TRUE(take().empty());

  input.apply(window(SDL_WINDOWEVENT_FOCUS_GAINED));
  input.apply(window(SDL_WINDOWEVENT_MINIMIZED));
  input.apply(window(SDL_WINDOWEVENT_RESTORED));
  input.apply(window(SDL_WINDOWEVENT_FOCUS_GAINED));  // already active: no second activate
  // Four window events give three lines: minimizing deactivates, restoring activates again, and
  // the last focus gain changes nothing.
  EXPECT_EQ(take(), (Lines{"activate", "deactivate", "activate"}));
}

TEST_F(EventMapperTest, SizeChangesResizeTheStageAndClosingQuits) {
  // The result tells whether to quit: false for a resize, true for the close and quit events
  // below.
  EXPECT_FALSE(input.apply(window(SDL_WINDOWEVENT_SIZE_CHANGED, 1024, 700)));
  EXPECT_EQ(stage.stageWidth(), 1024);
  EXPECT_EQ(stage.stageHeight(), 700);
  input.apply(window(SDL_WINDOWEVENT_SIZE_CHANGED, 0, 0));  // a collapsed window keeps the stage
  EXPECT_EQ(stage.stageWidth(), 1024);
  // A single line for two size events, as the 0 by 0 one was dropped before reaching the stage.
  EXPECT_EQ(take(), (Lines{"resize"}));

  // Finger positions scale to the new size.
  input.apply(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
  auto lines = take();
  // Half of 1024 by 700 is 512, 350; the old size would have given 400, 300.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "touchBegin 0 512 350"), lines.end());

  EXPECT_TRUE(input.apply(window(SDL_WINDOWEVENT_CLOSE)));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_TRUE(input.apply(quit));
}

TEST_F(EventMapperTest, F11SwitchesFullScreenOncePerPressAndReachesNoPointer) {
  int switches = 0;
  input.toggleFullscreen = [&switches] { ++switches; };
  auto key = [](SDL_Keycode sym, Uint8 repeat) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
  };
  EXPECT_FALSE(input.apply(key(SDLK_F11, 0)));
  input.apply(key(SDLK_F11, 1));  // held down: the system repeats it
  input.apply(key(SDLK_F10, 0));
  EXPECT_EQ(switches, 1);
  // No key release is sent in between, so a new press is told from a held key by its repeat field
  // being 0.
  input.apply(key(SDLK_F11, 0));
  EXPECT_EQ(switches, 2);
  EXPECT_TRUE(take().empty());
}

}  // namespace
