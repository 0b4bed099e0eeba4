#include "platform/sdl/WindowBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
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
#include "platform/sdl/Presenter.h"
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
  std::unique_ptr<Presenter> presenter;
  SDL_Cursor* arrow = nullptr;
  SDL_Cursor* hand = nullptr;
  ~Window() {
    presenter.reset();
    if (window) SDL_DestroyWindow(window);
    if (arrow) SDL_FreeCursor(arrow);
    if (hand) SDL_FreeCursor(hand);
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

// The frame as it was presented, read back from the window; the drawn frame when that fails.
void writeShot(Presenter& presenter, const Renderer& frame, const std::string& path) {
  int w = frame.width(), h = frame.height();
  std::vector<uint32_t> pixels;
  bool read = presenter.readBack(pixels, w, h);
  bool ok = read ? savePixelsPNG(pixels.data(), w, h, w * 4, path) : frame.savePNG(path);
  trace(std::string("[Window] shot ") + (ok ? "written to " : "failed: ") + path);
}

// Draws what changed and hands it to the presenter; false when the window already shows the
// frame.
bool prepareFrame(Presenter& presenter, Renderer& frame, Stage& stage) {
  int w = stage.stageWidth(), h = stage.stageHeight();
  if (w != frame.width() || h != frame.height()) frame.resize(w, h);
  PixelRect d = frame.renderChanges(stage);
  static const std::vector<PixelRect> none;
  return presenter.upload(frame, d.empty() ? none : frame.lastChange().changed);
}

// A hot copy of the whole frame buffer, the yardstick of what a frame costs.
double frameCopyMs(const Renderer& frame) {
  size_t bytes = size_t(frame.stride()) * size_t(frame.height());
  std::vector<unsigned char> to(bytes);
  double best = 1e9;
  for (int i = 0; i < 8; ++i) {
    double t0 = Clock::instance().now();
    std::memcpy(to.data(), frame.pixels(), bytes);
    best = std::min(best, Clock::instance().now() - t0);
  }
  return best;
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
  // Asked before this process starts its video (the question runs in a child of its own).
  PresentPath path = choosePresentPath(settings.getString("windowPresent"), probeGlRenderer);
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
    if (win.window) win.presenter = makePresenter(win.window, path);
    if (!win.window || !win.presenter) {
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
      bool quit = false;
      while (!quit) {
        // The frame's work comes first and its present waits for the frame's time, so that
        // however long the work took, frames reach the screen one period apart.
        pacer.setRate(stage.frameRate);
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
          if (input.apply(e)) quit = true;
          if (needsRepaint(e)) win.presenter->invalidate();
        }
        if (quit) break;

        FrameLoop::instance().runFrame();

        // A frame that changes nothing on the screen is neither drawn, uploaded nor presented.
        bool minimised = SDL_GetWindowFlags(win.window) & SDL_WINDOW_MINIMIZED;
        bool show = !minimised && prepareFrame(*win.presenter, frame, stage);
        double wait = pacer.waitBeforeNext(Clock::instance().now());
        if (wait >= 1) SDL_Delay(static_cast<Uint32>(wait));
        if (show && win.presenter->holdsFrame()) {
          win.presenter->present();
          presents.add(pacer.frameIndex(), Clock::instance().now());
        }
        if (stage.handCursorWanted() != hand) {
          hand = !hand;
          SDL_SetCursor(hand ? win.hand : win.arrow);
        }

        if (quitAfter > 0 && Clock::instance().now() - started >= quitAfter) break;
      }
      if (logPresents) {
        char copy[120];
        std::snprintf(copy, sizeof copy, "; through the %s, a frame-buffer copy %.3f ms", win.presenter->name(),
                      frameCopyMs(frame));
        std::string text = "[Window] " + presents.summary(pacer.periodMs()) + copy;
        trace(text);
        std::fprintf(stderr, "%s\n", text.c_str());
      }
      if (!shot.empty()) writeShot(*win.presenter, frame, shot);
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
