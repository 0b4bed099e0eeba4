#pragma once
// Draws a display tree into a frame buffer with cairo and pango. A backend (window or
// headless) owns one Renderer and calls render(stage) once a frame.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DisplayObject.h"
#include "platform/render/FrameDamage.h"

namespace platform {

class Stage;

struct CacheStats {
  size_t entries = 0;     // surfaces held
  size_t bytes = 0;       // their pixel memory
  uint64_t hits = 0;      // blits from a held surface
  uint64_t misses = 0;    // surfaces (re)drawn
  uint64_t evictions = 0; // surfaces dropped for the memory cap
  uint64_t direct = 0;    // content drawn straight to the frame (not worth a surface, or changing)
};

// What the last frame did to the frame buffer.
struct FrameChange {
  bool shifted = false;            // the pixels moved first, with a pan
  std::vector<PixelRect> drawn;    // drawn afresh
  std::vector<PixelRect> changed;  // where the pixels may differ: what a window uploads
};

class Renderer {
 public:
  Renderer(int width, int height);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Reallocates the frame buffer; the cache survives.
  void resize(int width, int height);
  // Draws a whole tree, the root's own matrix applied, over `background` (0xAARRGGBB).
  void render(const DisplayObject& root, uint32_t background = 0xFF000000);
  // The same frame, drawing only where it differs from the frame drawn before (by either
  // call); returns that region, empty when the frame buffer already shows the tree, so that a
  // window can skip the upload and the present too.
  PixelRect renderChanges(const DisplayObject& root, uint32_t background = 0xFF000000);
  const FrameChange& lastChange() const;

  // Premultiplied ARGB32 in native byte order (cairo's layout), `stride` bytes a row.
  const uint32_t* pixels() const;
  int width() const;
  int height() const;
  int stride() const;
  // Straight-alpha 0xAARRGGBB of one pixel (0 outside).
  uint32_t pixel(int x, int y) const;
  // Writes the frame as a PNG; false (with a trace) on failure.
  bool savePNG(const std::string& path) const;

  // The raster cache of each object's own Graphics at its shown scale.
  void setCacheEnabled(bool on);
  bool cacheEnabled() const;
  // Memory cap of the cache in bytes (least recently used surfaces go first).
  void setCacheLimit(size_t bytes);
  void invalidateCache();
  CacheStats stats() const;
  void resetStats();

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

// Installs pango's text measurement (platform::setTextMeasurer); done by the first Renderer
// too, and harmless to call again.
void initTextMeasurement();

// Renders the stage at its own size into a PNG.
bool saveStagePNG(const Stage& stage, const std::string& path, uint32_t background = 0xFF000000);

// Writes premultiplied ARGB32 pixels as a PNG; false (with a trace) on failure.
bool savePixelsPNG(const uint32_t* pixels, int width, int height, int strideBytes,
                   const std::string& path);

}  // namespace platform
