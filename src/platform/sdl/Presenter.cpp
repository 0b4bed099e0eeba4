#include "platform/sdl/Presenter.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <cctype>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/Log.h"

namespace platform::sdl {

bool isSoftwareGl(const std::string& glRenderer) {
  std::string name = glRenderer;
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  if (name.empty()) return true;
  for (const char* soft : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
    if (name.find(soft) != std::string::npos) return true;
  return false;
}

PresentPath choosePresentPath(const std::string& setting, std::string (*glRenderer)()) {
  if (setting == "surface") return PresentPath::Surface;
  if (setting == "texture") return PresentPath::Texture;
  if (setting != "auto") trace("[Window] unknown windowPresent \"" + setting + "\": chosen as for auto");
  std::string gl = glRenderer();
  PresentPath path = isSoftwareGl(gl) ? PresentPath::Surface : PresentPath::Texture;
  trace("[Window] OpenGL renderer \"" + gl + "\": frames go " +
        (path == PresentPath::Surface ? "straight to the window surface" : "through a texture"));
  return path;
}

namespace {
std::string glRendererHere() {
  SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!probe) return "";
  std::string name;
  if (SDL_GLContext context = SDL_GL_CreateContext(probe)) {
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (const GLubyte* s = getString ? getString(GL_RENDERER) : nullptr) name = reinterpret_cast<const char*>(s);
    SDL_GL_DeleteContext(context);
  }
  SDL_DestroyWindow(probe);
  return name;
}
}  // namespace

// Loading OpenGL maps a driver (a software one brings a compiler along) that would stay in
// the process for good, tens of megabytes: a child process asks instead and ends.
std::string probeGlRenderer() {
  int out[2];
  if (pipe(out) != 0) return "";
  pid_t child = fork();
  if (child == 0) {
    close(out[0]);
    std::string name = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 ? glRendererHere() : "";
    ssize_t written = write(out[1], name.data(), std::min<size_t>(name.size(), 255));
    _exit(written < 0 ? 1 : 0);  // no exit handlers: they belong to the parent
  }
  close(out[1]);
  std::string name;
  if (child > 0) {
    // A driver that hangs must not keep the window from opening.
    pollfd p{out[0], POLLIN, 0};
    char buf[256];
    ssize_t n = 0;
    if (poll(&p, 1, 5000) > 0 && (n = read(out[0], buf, sizeof buf)) > 0) name.assign(buf, size_t(n));
    if (n <= 0 && waitpid(child, nullptr, WNOHANG) == 0) kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
  }
  close(out[0]);
  return name;
}

std::unique_ptr<Presenter> makePresenter(SDL_Window* window, PresentPath path) {
  auto make = [window](PresentPath p) {
    return p == PresentPath::Surface ? makeSurfacePresenter(window) : makeTexturePresenter(window);
  };
  auto presenter = make(path);
  // The other way is slower but shows the game.
  if (!presenter) presenter = make(path == PresentPath::Surface ? PresentPath::Texture : PresentPath::Surface);
  return presenter;
}

}  // namespace platform::sdl
