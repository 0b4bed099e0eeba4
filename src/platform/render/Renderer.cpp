/*
 * Holds a cairo frame buffer and brings it up to date with a display tree, either whole or just
 * where it differs from the frame before. Both ways first run the damage tracker, which also gives
 * the next frame its basis for comparison, then paint through one of two tree painters, with or
 * without the raster cache. What was done is kept for lastChange. A new buffer or a cairo error
 * resets the tracker, since the old pixels can no longer be built upon.
 */
#include "platform/render/Renderer.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/Stage.h"
#include "platform/render/BitmapSurfaces.h"
#include "platform/render/RasterCache.h"
#include "platform/render/TextPainter.h"
#include "platform/render/TreePainter.h"

namespace platform {

namespace {
TextMetrics pangoMeasure(const std::string& text, double fontSize, bool bold) {
  return TextPainter::shared().measure(text, fontSize, bold);
}

uint32_t unpremultiply(uint32_t p) {
  uint32_t a = p >> 24;
  if (a == 255) return p;
  if (a == 0) return 0;
  // Rounds to nearest by adding half the alpha: 0x80400000 has alpha 128 and red 64, and (64 * 255
  // + 64) / 128 gives red 128. The cap at 255 keeps a channel larger than its alpha from spilling
  // into the next byte.
  auto ch = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
  return (a << 24) | (ch((p >> 16) & 255) << 16) | (ch((p >> 8) & 255) << 8) | ch(p & 255);
}

size_t cacheLimitFromSettings() {
  double mb = Settings::instance().getNumber("renderCacheMB");
  // Written as a negated test so that NaN also falls back to 128. Zero is accepted, and then no
  // surface is small enough for the painter to cache.
  if (!(mb >= 0) || mb > 4096) mb = 128;
  return size_t(mb * 1024 * 1024);
}
}  // namespace

void initTextMeasurement() {
  static bool done = false;
  // Later calls return here, so a measurer installed by other code in the meantime is not
  // replaced.
  if (done) return;
  done = true;
  setTextMeasurer(&pangoMeasure);
}

struct Renderer::Impl {
  int w = 1, h = 1;
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  BitmapSurfaces bitmaps;
  RasterCache cache;
  // Both painters are handed the members above, so bitmaps and cache must stay declared before
  // them: they are then built earlier and destroyed later.
  TreePainter painter;
  bool cacheOn = true;
  TreePainter direct;
  FrameDamage damage;
  FrameChange last;

  Impl()
      : cache(cacheLimitFromSettings()),
        painter(TextPainter::shared(), bitmaps, &cache),
        direct(TextPainter::shared(), bitmaps, nullptr) {}
  ~Impl() { release(); }

  void release() {
    if (cr) cairo_destroy(cr);
    if (surface) cairo_surface_destroy(surface);
    cr = nullptr;
    surface = nullptr;
  }

  void allocate(int width, int height) {
    release();
    // Cairo's limit is 32767; a zero-sized frame would hand out no pixels at all.
    w = std::clamp(width, 1, 16384);
    h = std::clamp(height, 1, 16384);
    if (w != width || h != height) traceTagged("Renderer", "frame size clamped", width, height);
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cr = cairo_create(surface);
    damage.reset();
  }

  // Draws the tree whole, or only within the rectangles.
  void paint(const DisplayObject& root, uint32_t background, const std::vector<PixelRect>* rects) {
    // One cache frame spans all the rectangles, however many there are. Counting each pass as a
    // frame would upset shouldCreate, which compares the misses of successive frames.
    cache.beginFrame();
    TreePainter& p = cacheOn ? painter : direct;
    size_t n = rects ? rects->size() : 1;
    for (size_t i = 0; i < n; ++i) {
      // Each pass starts from a bare context, because the rectangles are in device pixels and must
      // not be cut by an earlier clip.
      cairo_identity_matrix(cr);
      cairo_reset_clip(cr);
      p.paint(cr, w, h, root, Matrix{}, true, &background, rects ? &(*rects)[i] : nullptr);
    }
    cairo_surface_flush(surface);
    cache.endFrame();
    bitmaps.endFrame();
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
      // A cairo error sticks to its context; start the next frame with a fresh one, and draw
      // it whole since this one may be unfinished.
      traceTagged("Renderer", "cairo error", cairo_status_to_string(cairo_status(cr)));
      cairo_destroy(cr);
      cr = cairo_create(surface);
      damage.reset();
    }
  }

  // Moves the frame's pixels by whole pixels; what moves in from outside keeps stale pixels
  // until it is drawn. Rows that a rectangle about to be drawn covers from edge to edge (the
  // open tray's band) are left as they are.
  void shift(int dx, int dy, const std::vector<PixelRect>& redrawn) {
    cairo_surface_flush(surface);
    auto* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    int cols = w - std::abs(dx);
    // Nothing of the old frame would remain in view, so there is nothing to move.
    if (cols <= 0 || std::abs(dy) >= h) return;
    std::vector<char> skip(size_t(h), 0);
    for (const PixelRect& r : redrawn)
      if (r.x <= 0 && r.x + r.w >= w)
        for (int y = std::max(0, r.y); y < std::min(h, r.y + r.h); ++y) skip[size_t(y)] = 1;
    // Only one of the two offsets is nonzero: dx = 3 copies from column 0 to column 3, dx = -3
    // from column 3 to column 0, each time w - 3 pixels a row.
    int fromX = std::max(0, -dx), toX = std::max(0, dx);
    auto row = [&](int y) { return data + size_t(y) * size_t(stride); };
    auto copyRow = [&](int to, int from) {
      // With dy = 0 a row is copied onto itself, so source and target overlap and memcpy would not
      // do.
      if (!skip[size_t(to)]) std::memmove(row(to) + size_t(toX) * 4, row(from) + size_t(fromX) * 4, size_t(cols) * 4);
    };
    // Rows go in the order that reads each before it is overwritten.
    if (dy > 0)
      for (int y = h - 1; y >= dy; --y) copyRow(y, y - dy);
    else
      for (int y = 0; y < h + dy; ++y) copyRow(y, y - dy);
    // The pixels were written behind cairo's back; it has to be told before it draws on them
    // again.
    cairo_surface_mark_dirty(surface);
  }
};

Renderer::Renderer(int width, int height) : impl_(std::make_unique<Impl>()) {
  initTextMeasurement();
  impl_->allocate(width, height);
}

Renderer::~Renderer() = default;

void Renderer::resize(int width, int height) {
  if (width == impl_->w && height == impl_->h) return;
  impl_->allocate(width, height);
}

void Renderer::render(const DisplayObject& root, uint32_t background) {
  // The damage found is ignored, but the update must still run so that a later renderChanges
  // compares with this frame.
  impl_->damage.update(root, impl_->w, impl_->h, background);
  impl_->paint(root, background, nullptr);
  impl_->last = {false, {{0, 0, impl_->w, impl_->h}}, {{0, 0, impl_->w, impl_->h}}};
}

// Damage of at least 70% of the frame is drawn whole: at 800 by 600 that is 336000 of 480000
// pixels. Below that, just the damaged rectangles are painted. The rectangle returned for them is
// their bounds and may take in unchanged pixels between them; lastChange has the separate ones.
PixelRect Renderer::renderChanges(const DisplayObject& root, uint32_t background) {
  Impl& im = *impl_;
  Damage d = im.damage.update(root, im.w, im.h, background);
  FrameChange& last = im.last;
  // Cleared before the early return, so that an unchanged frame does not report the previous one's
  // rectangles.
  last = {};
  if (d.empty()) return {};
  PixelRect whole{0, 0, im.w, im.h};
  // Most of the frame: drawing it whole costs no more and needs no clip.
  if (d.area() * 10 >= whole.area() * 7) {
    im.paint(root, background, nullptr);
    last = {false, {whole}, {whole}};
    return whole;
  }
  // The move comes before painting, or it would carry freshly drawn pixels away from their place.
  if (d.shifted()) im.shift(d.dx, d.dy, d.rects);
  im.paint(root, background, &d.rects);
  last.shifted = d.shifted();
  last.drawn = d.rects;
  // After a pan nearly any pixel may differ though few were drawn, so the whole frame counts as
  // changed.
  last.changed = d.shifted() ? std::vector<PixelRect>{whole} : d.rects;
  return d.shifted() ? whole : d.bounds();
}

const FrameChange& Renderer::lastChange() const { return impl_->last; }

const uint32_t* Renderer::pixels() const {
  return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(impl_->surface));
}
int Renderer::width() const { return impl_->w; }
int Renderer::height() const { return impl_->h; }
int Renderer::stride() const { return cairo_image_surface_get_stride(impl_->surface); }

uint32_t Renderer::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= impl_->w || y >= impl_->h) return 0;
  // The stride is in bytes, so the row is found through a byte pointer before indexing by pixel.
  const uint32_t* row = reinterpret_cast<const uint32_t*>(
      reinterpret_cast<const unsigned char*>(pixels()) + size_t(y) * size_t(stride()));
  return unpremultiply(row[x]);
}

bool Renderer::savePNG(const std::string& path) const {
  return savePixelsPNG(pixels(), impl_->w, impl_->h, stride(), path);
}

void Renderer::setCacheEnabled(bool on) {
  impl_->cacheOn = on;
  // Frees the surfaces at once; switching the cache on again starts with an empty one.
  if (!on) impl_->cache.clear();
}
bool Renderer::cacheEnabled() const { return impl_->cacheOn; }
void Renderer::setCacheLimit(size_t bytes) { impl_->cache.setLimit(bytes); }
void Renderer::invalidateCache() { impl_->cache.clear(); }
CacheStats Renderer::stats() const { return impl_->cache.stats(); }
void Renderer::resetStats() { impl_->cache.resetStats(); }

bool saveStagePNG(const Stage& stage, const std::string& path, uint32_t background) {
  Renderer r(stage.stageWidth(), stage.stageHeight());
  // This renderer draws a single frame, so cached surfaces would never be used again.
  r.setCacheEnabled(false);
  r.render(stage, background);
  return r.savePNG(path);
}

}  // namespace platform
