#pragma once
// How a frame drawn by the renderer reaches the window. Two ways: straight into the window's
// own surface (a copy of the changed rectangles, which the system then puts on the screen), or
// through a streaming texture that SDL's renderer draws, which only pays where the OpenGL
// renderer is a hardware one: a software rasterizer spends far more drawing the texture than
// the copy costs. The "windowPresent" setting picks one ("surface", "texture"); "auto" asks the
// machine's OpenGL renderer once.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/FrameDamage.h"

struct SDL_Window;

namespace platform {
class Renderer;
}

namespace platform::sdl {

enum class PresentPath { Surface, Texture };

// Whether an OpenGL renderer's name (GL_RENDERER) is a software rasterizer; an empty name (no
// OpenGL at all) counts as one.
bool isSoftwareGl(const std::string& glRenderer);
// The path for a "windowPresent" setting; "auto" (or anything unknown, with a trace) follows
// the OpenGL renderer, which `glRenderer` names when asked.
PresentPath choosePresentPath(const std::string& setting, std::string (*glRenderer)());
// GL_RENDERER of a throwaway OpenGL context on a hidden window, asked in a child process
// before SDL's video starts in this one; empty without OpenGL.
std::string probeGlRenderer();

class Presenter {
 public:
  virtual ~Presenter() = default;
  virtual const char* name() const = 0;
  // The window lost what it showed (exposed, resized, restored): the next upload takes the
  // whole frame and the next present shows the whole window.
  virtual void invalidate() = 0;
  // Takes the frame's changed rectangles (all of it after invalidate() or when the target is
  // new); false when nothing was taken and the window already shows the frame.
  virtual bool upload(const Renderer& frame, const std::vector<PixelRect>& changed) = 0;
  // Whether a frame was ever taken, so that a present shows a picture.
  virtual bool holdsFrame() const = 0;
  // Puts what was taken on the screen.
  virtual void present() = 0;
  // What the window shows, as rows of w opaque 0xFFRRGGBB pixels; false when it cannot tell.
  virtual bool readBack(std::vector<uint32_t>& out, int w, int h) = 0;
};

// The presenter for `path` on `window`, else the other way; null (with traces) when neither
// can be made.
std::unique_ptr<Presenter> makePresenter(SDL_Window* window, PresentPath path);
// The two ways, each in a file of its own.
std::unique_ptr<Presenter> makeSurfacePresenter(SDL_Window* window);
std::unique_ptr<Presenter> makeTexturePresenter(SDL_Window* window);

}  // namespace platform::sdl
