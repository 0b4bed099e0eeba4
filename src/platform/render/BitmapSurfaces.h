#pragma once
// Cairo surfaces that wrap BitmapData pixels in place, kept from frame to frame so that a
// frame of bitmaps allocates nothing. An opaque bitmap is wrapped as RGB24, which lets pixman
// copy it instead of blending.
#include <cairo.h>

#include <cstdint>
#include <unordered_map>

namespace platform {

class BitmapData;

class BitmapSurfaces {
 public:
  BitmapSurfaces() = default;
  ~BitmapSurfaces();
  BitmapSurfaces(const BitmapSurfaces&) = delete;
  BitmapSurfaces& operator=(const BitmapSurfaces&) = delete;

  // A surface showing the bitmap's current pixels (null for an empty bitmap); valid until the
  // bitmap changes size or dies, or until endFrame drops it.
  cairo_surface_t* get(const BitmapData& bmp);
  // Drops wrappers not used for a while (their bitmaps may be gone).
  void endFrame();
  void clear();

  // One surface standing in for a bitmap (a snapshot of it while it is drawn into itself).
  void setSubstitute(const BitmapData* of, cairo_surface_t* with) {
    substituteOf_ = of;
    substitute_ = with;
  }

 private:
  struct Wrap {
    cairo_surface_t* surface = nullptr;
    const void* pixels = nullptr;
    int w = 0, h = 0;
    bool opaque = false;
    uint64_t version = 0;
    uint64_t lastFrame = 0;
  };
  std::unordered_map<const BitmapData*, Wrap> wraps_;
  uint64_t frame_ = 0;
  const BitmapData* substituteOf_ = nullptr;
  cairo_surface_t* substitute_ = nullptr;
};

}  // namespace platform
