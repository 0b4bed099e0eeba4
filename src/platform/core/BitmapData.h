#pragma once
// Pixels: w by h, premultiplied ARGB32 in native byte order (cairo's layout), rows tightly
// packed. Drawing a display subtree onto it lives with the renderer.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DisplayObject.h"

namespace platform {

class BitmapData {
 public:
  // fillColor is 0xAARRGGBB (straight alpha); transparent=false forces full alpha.
  BitmapData(int width, int height, bool transparent = true, uint32_t fillColor = 0xFFFFFFFF);
  int width() const { return w_; }
  int height() const { return h_; }
  bool transparent() const { return transparent_; }
  Rectangle rect() const { return {0, 0, double(w_), double(h_)}; }
  uint32_t* pixels() { return px_.data(); }
  const uint32_t* pixels() const { return px_.data(); }
  int stride() const { return w_ * 4; }
  // Straight-alpha 0xAARRGGBB.
  uint32_t getPixel32(int x, int y) const;
  void setPixel32(int x, int y, uint32_t argb);
  void fillRect(const Rectangle& r, uint32_t argb);
  std::shared_ptr<BitmapData> clone() const;
  // A transparent bitmap whose pixels all turned out fully opaque becomes an opaque one, which
  // the renderer copies instead of blending; true when it is opaque.
  bool settleOpaque();
  // Renders `source`'s subtree, in the source's own space mapped by `m`, over the existing
  // pixels, clipped to the bitmap. Safe when the source shows this very bitmap.
  void draw(const DisplayObject& source, const Matrix& m = {}, bool smoothing = true);
  // Writes a PNG; returns false (with a trace) on failure.
  bool savePNG(const std::string& path) const;
  // Changes with every change of the pixels, so caches of them know when to refresh. Unique
  // across all bitmaps ever made: a new bitmap that takes a dead one's address is not taken
  // for it. Bitmaps are also made on worker threads, hence the atomic.
  uint64_t version() const { return version_; }
  void touch() { version_ = nextVersion(); }

 private:
  static uint64_t nextVersion() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
  }
  int w_, h_;
  bool transparent_;
  std::vector<uint32_t> px_;
  uint64_t version_ = nextVersion();
};

class Bitmap : public DisplayObject {
 public:
  explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, bool smoothing = false)
      : bitmapData(std::move(data)), smoothing(smoothing) {}
  std::shared_ptr<BitmapData> bitmapData;
  bool smoothing;
  DisplayKind kind() const override { return DisplayKind::Bitmap; }
  Rectangle contentBounds() const override;
  bool contentHit(const Point& p) const override;
};

}  // namespace platform
