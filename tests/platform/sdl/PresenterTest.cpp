#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/Presenter.h"

using namespace platform::sdl;

namespace {
std::string glName;
int asked = 0;
std::string fakeGl() {
  ++asked;
  return glName;
}
}  // namespace

// The window surface wherever OpenGL would rasterize in software or is missing; the texture
// only on a hardware renderer; the setting forces either without asking OpenGL at all.
TEST(Presenter, ThePathFollowsTheOpenGlRendererUnlessForced) {
  struct Case {
    const char* setting;
    const char* gl;
    PresentPath want;
    int asks;
  };
  const Case cases[] = {
      {"auto", "llvmpipe (LLVM 15.0.6, 256 bits)", PresentPath::Surface, 1},
      {"auto", "softpipe", PresentPath::Surface, 1},
      {"auto", "Mesa X11 swrast", PresentPath::Surface, 1},
      {"auto", "Software Rasterizer", PresentPath::Surface, 1},
      {"auto", "", PresentPath::Surface, 1},
      {"auto", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", PresentPath::Texture, 1},
      {"auto", "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", PresentPath::Texture, 1},
      {"surface", "NVIDIA GeForce GTX 1060/PCIe/SSE2", PresentPath::Surface, 0},
      {"texture", "llvmpipe (LLVM 15.0.6, 256 bits)", PresentPath::Texture, 0},
      {"opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", PresentPath::Surface, 1},
  };
  for (const Case& c : cases) {
    glName = c.gl;
    asked = 0;
    EXPECT_EQ(choosePresentPath(c.setting, fakeGl), c.want) << c.setting << " " << c.gl;
    EXPECT_EQ(asked, c.asks) << c.setting;
  }
}
