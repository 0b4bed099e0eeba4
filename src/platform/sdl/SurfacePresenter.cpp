#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "platform/sdl/Presenter.h"

namespace platform::sdl {

namespace {

// The window's own surface: the changed rectangles are copied in and only they are sent to
// the screen. No texture and no OpenGL.
class SurfacePresenter : public Presenter {
 public:
  explicit SurfacePresenter(SDL_Window* window) : window_(window) {}
  const char* name() const override { return "surface"; }
  void invalidate() override { whole_ = true; }
  bool holdsFrame() const override { return held_; }

  bool upload(const Renderer& frame, const std::vector<PixelRect>& changed) override {
    // A resize makes a new surface; asking each frame is cheap and follows it.
    SDL_Surface* s = SDL_GetWindowSurface(window_);
    if (!s) {
      if (!failed_) trace(std::string("[Window] no window surface: ") + SDL_GetError());
      failed_ = true;
      return false;
    }
    if (s != surface_ || s->w != surfaceW_ || s->h != surfaceH_) whole_ = true;
    surface_ = s, surfaceW_ = s->w, surfaceH_ = s->h;
    if (!whole_ && changed.empty()) return false;
    pending_.clear();
    int w = std::min(frame.width(), s->w), h = std::min(frame.height(), s->h);
    if (whole_) {
      pending_.push_back({0, 0, s->w, s->h});
      copy(frame, *s, {0, 0, w, h});
    } else {
      for (const PixelRect& p : changed) {
        int x = std::max(0, p.x), y = std::max(0, p.y);
        SDL_Rect r{x, y, std::min(p.x + p.w, w) - x, std::min(p.y + p.h, h) - y};
        if (r.w <= 0 || r.h <= 0) continue;
        pending_.push_back(r);
        copy(frame, *s, r);
      }
    }
    whole_ = false;
    held_ = true;
    return true;
  }

  void present() override {
    if (pending_.empty()) return;
    if (SDL_UpdateWindowSurfaceRects(window_, pending_.data(), int(pending_.size())) != 0 && !failed_) {
      trace(std::string("[Window] cannot show the window surface: ") + SDL_GetError());
      failed_ = true;
    }
    pending_.clear();
  }

  bool readBack(std::vector<uint32_t>& out, int w, int h) override {
    SDL_Surface* s = held_ ? SDL_GetWindowSurface(window_) : nullptr;
    if (!s || s->w < w || s->h < h) return false;
    out.assign(size_t(w) * size_t(h), 0);
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    int rc = SDL_ConvertPixels(w, h, s->format->format, s->pixels, s->pitch, SDL_PIXELFORMAT_ARGB8888, out.data(), w * 4);
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    for (uint32_t& p : out) p |= 0xFF000000u;  // the window has no alpha: the frame is opaque
    return rc == 0;
  }

 private:
  // The frame's rectangle r into the surface: row by row where the surface keeps cairo's
  // layout (32 bits, red, green, blue from the top byte down), else converted by SDL.
  static void copy(const Renderer& frame, SDL_Surface& s, const SDL_Rect& r) {
    if (r.w <= 0 || r.h <= 0) return;
    const auto* from = reinterpret_cast<const unsigned char*>(frame.pixels()) + size_t(r.y) * size_t(frame.stride()) +
                       size_t(r.x) * 4;
    const SDL_PixelFormat& f = *s.format;
    bool same = f.BytesPerPixel == 4 && f.Rmask == 0xFF0000 && f.Gmask == 0xFF00 && f.Bmask == 0xFF;
    if (SDL_MUSTLOCK(&s)) SDL_LockSurface(&s);
    auto* to = static_cast<unsigned char*>(s.pixels) + size_t(r.y) * size_t(s.pitch) + size_t(r.x) * f.BytesPerPixel;
    if (same) {
      for (int row = 0; row < r.h; ++row)
        std::memcpy(to + size_t(row) * size_t(s.pitch), from + size_t(row) * size_t(frame.stride()), size_t(r.w) * 4);
    } else {
      SDL_ConvertPixels(r.w, r.h, SDL_PIXELFORMAT_ARGB8888, from, frame.stride(), f.format, to, s.pitch);
    }
    if (SDL_MUSTLOCK(&s)) SDL_UnlockSurface(&s);
  }

  SDL_Window* window_;
  SDL_Surface* surface_ = nullptr;
  int surfaceW_ = 0, surfaceH_ = 0;
  std::vector<SDL_Rect> pending_;  // taken, not yet on the screen
  bool whole_ = true;              // the next upload takes the whole frame
  bool held_ = false;
  bool failed_ = false;
};

}  // namespace

std::unique_ptr<Presenter> makeSurfacePresenter(SDL_Window* window) {
  // Without this SDL would itself put the window surface on a texture through OpenGL.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!SDL_GetWindowSurface(window)) {
    trace(std::string("[Window] no window surface: ") + SDL_GetError());
    return nullptr;
  }
  return std::make_unique<SurfacePresenter>(window);
}

}  // namespace platform::sdl
