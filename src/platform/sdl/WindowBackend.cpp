#include "platform/sdl/WindowBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/Stage.h"
#include "platform/sdl/HostWindow.h"
#include "platform/web/WebView.h"
#include "platform/render/Renderer.h"
#include "platform/sdl/EventMapper.h"
#include "platform/sdl/FramePacer.h"
#include "platform/services/SavedState.h"
#include "platform/services/SoundService.h"
#include "platform/services/SystemFacts.h"

namespace platform::sdl {

namespace {

void fail(const char* what) {
  std::string text = std::string("[Window] ") + what + ": " + SDL_GetError();
  trace(text);
  std::fprintf(stderr, "%s\n", text.c_str());
}

// Everything SDL hands out for the window, released in the right order.
struct Window {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  SDL_Cursor* arrow = nullptr;
  SDL_Cursor* hand = nullptr;
  int texW = 0, texH = 0;
  bool texFresh = false;  // made since the last upload: it holds no frame yet
  ~Window() {
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (arrow) SDL_FreeCursor(arrow);
    if (hand) SDL_FreeCursor(hand);
  }
  bool ensureTexture(int w, int h) {
    if (texture && texW == w && texH == h) return true;
    if (texture) SDL_DestroyTexture(texture);
    // Cairo's ARGB32 in native order is SDL's packed ARGB8888.
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    texW = w, texH = h;
    texFresh = true;
    if (!texture) fail("cannot make the frame texture");
    return texture != nullptr;
  }
};

// The first window size: the stage size from the settings, shrunk (keeping its shape) to fit
// the screen, since a window larger than the screen would hide part of the stage.
void firstSize(int& w, int& h) {
  w = std::max(1, Settings::instance().getInt("stageWidth"));
  h = std::max(1, Settings::instance().getInt("stageHeight"));
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
  double k = std::min({1.0, usable.w * 0.95 / w, usable.h * 0.9 / h});
  w = std::max(1, static_cast<int>(w * k));
  h = std::max(1, static_cast<int>(h * k));
}

void reportMachine(SDL_Window* window, Stage& stage) {
  float ddpi = 0;
  int display = SDL_GetWindowDisplayIndex(window);
  if (SDL_GetDisplayDPI(display < 0 ? 0 : display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0)
    SystemFacts::setMachineDpi(ddpi);
  SystemFacts::setMachineTouch(SDL_GetNumTouchDevices() > 0);
  stage.touchSupported = SystemFacts::touchSupported();
}

// The frame as it was presented, read back from the renderer; the drawn frame when that fails.
void writeShot(Window& win, const Renderer& frame, const std::string& path) {
  int w = frame.width(), h = frame.height();
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
  SDL_RenderClear(win.renderer);
  SDL_RenderCopy(win.renderer, win.texture, nullptr, nullptr);
  bool read = SDL_RenderReadPixels(win.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) == 0;
  bool ok = read ? savePixelsPNG(pixels.data(), w, h, w * 4, path) : frame.savePNG(path);
  trace(std::string("[Window] shot ") + (ok ? "written to " : "failed: ") + path);
}

// Draws what changed and uploads those regions; false when the window already shows the frame.
bool prepareFrame(Window& win, Renderer& frame, Stage& stage) {
  int w = stage.stageWidth(), h = stage.stageHeight();
  if (w != frame.width() || h != frame.height()) frame.resize(w, h);
  PixelRect d = frame.renderChanges(stage);
  if (!win.ensureTexture(frame.width(), frame.height())) return false;
  if (!win.texFresh && d.empty()) return false;
  std::vector<PixelRect> whole{{0, 0, frame.width(), frame.height()}};
  const std::vector<PixelRect>& rects = win.texFresh ? whole : frame.lastChange().changed;
  for (const PixelRect& p : rects) {
    SDL_Rect r{p.x, p.y, p.w, p.h};
    const auto* from = reinterpret_cast<const unsigned char*>(frame.pixels()) + size_t(p.y) * size_t(frame.stride()) +
                       size_t(p.x) * 4;
    SDL_UpdateTexture(win.texture, &r, from, frame.stride());
  }
  win.texFresh = false;
  return true;
}

void present(Window& win) {
  SDL_RenderClear(win.renderer);
  SDL_RenderCopy(win.renderer, win.texture, nullptr, nullptr);
  SDL_RenderPresent(win.renderer);
}

// The window must be shown again although the frame did not change.
bool needsRepaint(const SDL_Event& e) {
  return e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                       e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                       e.window.event == SDL_WINDOWEVENT_RESTORED);
}

}  // namespace

int runWindow(Stage& stage) {
  auto& settings = Settings::instance();
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");        // the mouse stays the mouse
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");  // the click that focuses also counts
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    fail("cannot start the video");
    return 1;
  }
  int rc = 0;
  {
    Window win;
    int w = 0, h = 0;
    firstSize(w, h);
    Uint32 flags = SDL_WINDOW_RESIZABLE | (settings.getBool("fullscreen") ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    win.window = SDL_CreateWindow(settings.getString("windowTitle").c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (win.window) win.renderer = SDL_CreateRenderer(win.window, -1, 0);
    if (!win.window || !win.renderer) {
      fail("cannot open the window");
      rc = 1;
    } else {
      SDL_GetWindowSize(win.window, &w, &h);
      stage.resize(w, h);
      // In-app pages are placed inside this window where the system lets us (X11).
      WebView::setHostWindow(x11WindowOf(win.window));
      reportMachine(win.window, stage);
      win.arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
      win.hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
      SoundService::instance().useDesktopAudio();

      EventMapper input(stage);
      // The stage follows through the size change that the switch brings.
      input.toggleFullscreen = [&win] {
        bool full = SDL_GetWindowFlags(win.window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        if (SDL_SetWindowFullscreen(win.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
          fail("cannot switch full screen");
      };
      Renderer frame(w, h);
      FramePacer pacer(stage.frameRate);
      bool hand = false;
      double quitAfter = settings.getNumber("windowQuitAfterMs");
      std::string shot = settings.getString("windowShot");
      PresentTimes presents;
      bool logPresents = settings.getBool("windowFrameStats");
      double started = Clock::instance().now();
      bool quit = false, repaint = true;
      while (!quit) {
        // The frame's work comes first and its present waits for the frame's time, so that
        // however long the work took, frames reach the screen one period apart.
        pacer.setRate(stage.frameRate);
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
          if (input.apply(e)) quit = true;
          repaint = repaint || needsRepaint(e);
        }
        if (quit) break;

        FrameLoop::instance().runFrame();

        // A frame that changes nothing on the screen is neither drawn, uploaded nor presented.
        bool minimised = SDL_GetWindowFlags(win.window) & SDL_WINDOW_MINIMIZED;
        bool changed = !minimised && prepareFrame(win, frame, stage);
        double wait = pacer.waitBeforeNext(Clock::instance().now());
        if (wait >= 1) SDL_Delay(static_cast<Uint32>(wait));
        if (!minimised && (changed || repaint) && win.texture && !win.texFresh) {
          present(win);
          presents.add(pacer.frameIndex(), Clock::instance().now());
          repaint = false;
        }
        if (stage.handCursorWanted() != hand) {
          hand = !hand;
          SDL_SetCursor(hand ? win.hand : win.arrow);
        }

        if (quitAfter > 0 && Clock::instance().now() - started >= quitAfter) break;
      }
      if (logPresents) {
        std::string text = "[Window] " + presents.summary(pacer.periodMs());
        trace(text);
        std::fprintf(stderr, "%s\n", text.c_str());
      }
      if (!shot.empty() && win.texture) writeShot(win, frame, shot);
      input.captureMouse(false);
    }
    WebView::setHostWindow(0);
    SavedState::flushAll();
    SoundService::instance().shutdown();
  }
  SDL_Quit();
  return rc;
}

}  // namespace platform::sdl
