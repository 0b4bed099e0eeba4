#pragma once
// The system window behind an SDL window, kept apart because the X11 headers' macros clash
// with the platform's names.
struct SDL_Window;

namespace platform::sdl {

// The X11 window id, or 0 when the window is not an X11 one.
unsigned long x11WindowOf(SDL_Window* window);

}  // namespace platform::sdl
