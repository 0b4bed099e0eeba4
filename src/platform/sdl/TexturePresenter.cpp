#include <SDL.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "platform/sdl/Presenter.h"

namespace platform::sdl {

namespace {

// A streaming texture that SDL's renderer draws over the whole window.
class TexturePresenter : public Presenter {
 public:
  explicit TexturePresenter(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TexturePresenter() override {
    if (texture_) SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
  }
  const char* name() const override { return "texture"; }
  // The texture keeps its frame: showing the window again needs no upload.
  void invalidate() override { repaint_ = true; }
  bool holdsFrame() const override { return texture_ && !fresh_; }

  bool upload(const Renderer& frame, const std::vector<PixelRect>& changed) override {
    if (!ensureTexture(frame.width(), frame.height())) return false;
    if (!fresh_ && changed.empty()) return repaint_;
    const std::vector<PixelRect> whole{{0, 0, frame.width(), frame.height()}};
    for (const PixelRect& p : fresh_ ? whole : changed) {
      SDL_Rect r{p.x, p.y, p.w, p.h};
      const auto* from = reinterpret_cast<const unsigned char*>(frame.pixels()) +
                         size_t(p.y) * size_t(frame.stride()) + size_t(p.x) * 4;
      SDL_UpdateTexture(texture_, &r, from, frame.stride());
    }
    fresh_ = false;
    return true;
  }

  void present() override {
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    repaint_ = false;
  }

  bool readBack(std::vector<uint32_t>& out, int w, int h) override {
    if (!holdsFrame()) return false;
    out.assign(size_t(w) * size_t(h), 0);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), w * 4) == 0;
  }

 private:
  bool ensureTexture(int w, int h) {
    if (texture_ && texW_ == w && texH_ == h) return true;
    if (texture_) SDL_DestroyTexture(texture_);
    // Cairo's ARGB32 in native order is SDL's packed ARGB8888.
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    texW_ = w, texH_ = h;
    fresh_ = true;
    if (!texture_) trace(std::string("[Window] cannot make the frame texture: ") + SDL_GetError());
    return texture_ != nullptr;
  }

  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  int texW_ = 0, texH_ = 0;
  bool fresh_ = false;   // made since the last upload: it holds no frame yet
  bool repaint_ = true;  // the window must be shown again although the frame did not change
};

}  // namespace

std::unique_ptr<Presenter> makeTexturePresenter(SDL_Window* window) {
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  if (!renderer) {
    trace(std::string("[Window] no renderer for the window: ") + SDL_GetError());
    return nullptr;
  }
  return std::make_unique<TexturePresenter>(renderer);
}

}  // namespace platform::sdl
