#pragma once
// Small scene builders and pixel checks for the renderer's tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/core/BitmapData.h"
#include "platform/core/DisplayObject.h"
#include "platform/render/Renderer.h"

namespace rtest {

using namespace platform;

inline int red(uint32_t c) { return (c >> 16) & 255; }
inline int green(uint32_t c) { return (c >> 8) & 255; }
inline int blue(uint32_t c) { return c & 255; }
inline int alphaOf(uint32_t c) { return c >> 24; }

// Largest channel difference.
inline int diff(uint32_t a, uint32_t b) {
  int d = 0;
  for (int s = 0; s < 32; s += 8) d = std::max(d, std::abs(int((a >> s) & 255) - int((b >> s) & 255)));
  return d;
}

inline std::string hex(uint32_t c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%08X", c);
  return buf;
}

// The colour at a pixel is within `tol` of the expected 0xAARRGGBB.
inline ::testing::AssertionResult near(uint32_t got, uint32_t want, int tol = 2) {
  if (diff(got, want) <= tol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << hex(got) << " want " << hex(want);
}

inline std::shared_ptr<Sprite> rectSprite(double x, double y, double w, double h, uint32_t rgb = 0xFF0000,
                                          double alpha = 1) {
  auto s = make<Sprite>();
  s->graphics.beginFill(rgb, alpha);
  s->graphics.drawRect(x, y, w, h);
  return s;
}

// Counts pixels that differ from `bg` by more than `tol` inside a rectangle of the frame.
inline int inkIn(const Renderer& r, int x0, int y0, int x1, int y1, uint32_t bg = 0xFF000000, int tol = 40) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (diff(r.pixel(x, y), bg) > tol) ++n;
  return n;
}

// Largest channel difference between two frames of the same size.
inline int frameDiff(const Renderer& a, const Renderer& b, int* count = nullptr, int tol = 0) {
  int worst = 0, n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      int d = diff(a.pixel(x, y), b.pixel(x, y));
      worst = std::max(worst, d);
      if (d > tol) ++n;
    }
  if (count) *count = n;
  return worst;
}

inline std::string outPath(const std::string& name) {
  std::string dir = ::testing::TempDir();
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir + name;
}

}  // namespace rtest
