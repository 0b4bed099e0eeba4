/*
 * Gets the X11 id behind an SDL window from SDL's window-manager record, whose version field must
 * be filled before asking.
 */
#include "platform/sdl/HostWindow.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace platform::sdl {

unsigned long x11WindowOf(SDL_Window* window) {
  SDL_SysWMinfo wm;
  SDL_VERSION(&wm.version);
  if (!window || !SDL_GetWindowWMInfo(window, &wm)) return 0;
#if defined(SDL_VIDEO_DRIVER_X11)
  if (wm.subsystem == SDL_SYSWM_X11) return static_cast<unsigned long>(wm.info.x11.window);
#endif
  return 0;
}

}  // namespace platform::sdl
