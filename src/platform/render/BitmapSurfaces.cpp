/*
 * Hands out one Cairo surface per BitmapData, keyed by the bitmap's address, and builds a new one
 * when the pixel pointer, size or opacity no longer match. The pixels stay with the bitmap; only
 * the wrapping surface is owned and destroyed here.
 */
#include "platform/render/BitmapSurfaces.h"

#include "platform/core/BitmapData.h"

namespace platform {

BitmapSurfaces::~BitmapSurfaces() { clear(); }

void BitmapSurfaces::clear() {
  for (auto& [k, w] : wraps_) cairo_surface_destroy(w.surface);
  wraps_.clear();
}

cairo_surface_t* BitmapSurfaces::get(const BitmapData& bmp) {
  // The substitute is returned as given: it does not enter wraps_, and clear() does not destroy
  // it.
  if (&bmp == substituteOf_ && substitute_) return substitute_;
  if (bmp.width() <= 0 || bmp.height() <= 0) return nullptr;
  Wrap& w = wraps_[&bmp];
  const void* px = bmp.pixels();
  // The same address with other pixels is another bitmap (or a reallocated one).
  if (w.surface && (w.pixels != px || w.w != bmp.width() || w.h != bmp.height() ||
                    w.opaque != !bmp.transparent())) {
    cairo_surface_destroy(w.surface);
    w.surface = nullptr;
  }
  if (!w.surface) {
    w.opaque = !bmp.transparent();
    w.surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(bmp.pixels())),
        w.opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, bmp.width(), bmp.height(), bmp.stride());
    w.pixels = px;
    w.w = bmp.width();
    w.h = bmp.height();
    w.version = bmp.version();
  } else if (w.version != bmp.version()) {
    // Cairo cannot notice pixels written behind its back, so a new version has to be announced.
    cairo_surface_mark_dirty(w.surface);
    w.version = bmp.version();
  }
  w.lastFrame = frame_;
  return w.surface;
}

void BitmapSurfaces::endFrame() {
  ++frame_;
  if (frame_ % 64 != 0) return;
  for (auto it = wraps_.begin(); it != wraps_.end();) {
    // At frame 128 a wrapper last used in frame 63 goes, one used in frame 64 stays.
    if (it->second.lastFrame + 64 < frame_) {
      cairo_surface_destroy(it->second.surface);
      it = wraps_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace platform
