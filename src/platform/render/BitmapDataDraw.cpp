// BitmapData::draw: a display subtree rendered onto a bitmap's own pixels.
#include <cairo.h>

#include "platform/core/BitmapData.h"
#include "platform/core/TextField.h"
#include "platform/render/BitmapSurfaces.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextPainter.h"
#include "platform/render/TreePainter.h"

namespace platform {

namespace {
// Whether drawing `o` would read `bmp`'s pixels.
bool shows(const DisplayObject& o, const BitmapData* bmp) {
  // Compares by address: another bitmap with equal pixels does not count.
  if (auto* b = dynamic_cast<const Bitmap*>(&o); b && b->bitmapData.get() == bmp) return true;
  // A bitmap can also be shown through the object's own vector graphics, as a drawn item.
  if (const Graphics* g = o.ownGraphics())
    for (auto& it : g->items())
      if (it.kind == GraphicsItem::Bitmap && it.bitmap.get() == bmp) return true;
  // Searches depth first and stops at the first match anywhere below.
  if (auto* c = dynamic_cast<const DisplayObjectContainer*>(&o))
    for (auto& ch : c->children())
      if (shows(*ch, bmp)) return true;
  return false;
}
}  // namespace

void BitmapData::draw(const DisplayObject& source, const Matrix& m, bool smoothing) {
  if (w_ <= 0 || h_ <= 0) return;
  initTextMeasurement();
  BitmapSurfaces bitmaps;
  // Reading pixels while writing them would smear; a source showing this bitmap reads a copy.
  std::vector<uint32_t> copy;
  cairo_surface_t* snapshot = nullptr;
  if (shows(source, this)) {
    // Taken before anything is painted. cairo works on this memory without copying it, so the
    // vector has to outlive the snapshot surface.
    copy = px_;
    snapshot = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(copy.data()),
                                                   transparent_ ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, w_,
                                                   h_, stride());
    bitmaps.setSubstitute(this, snapshot);
  }
  // Wraps px_ itself, so painting lands directly in the bitmap and blends over the pixels already
  // there.
  cairo_surface_t* target = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(px_.data()),
                                                                CAIRO_FORMAT_ARGB32, w_, h_, stride());
  cairo_t* cr = cairo_create(target);
  TreePainter painter(TextPainter::shared(), bitmaps, nullptr);
  painter.setForceSmoothing(smoothing);
  painter.paint(cr, w_, h_, source, m, false);
  cairo_destroy(cr);
  // Pending drawing must reach px_ before the loop below reads it.
  cairo_surface_flush(target);
  cairo_surface_destroy(target);
  // Cleared before the snapshot is destroyed, so bitmaps is not left pointing at a dead surface.
  bitmaps.setSubstitute(nullptr, nullptr);
  if (snapshot) cairo_surface_destroy(snapshot);
  // The target has an alpha channel even for an opaque bitmap, so full alpha is put back
  // afterwards: 0x80123456 becomes 0xFF123456.
  if (!transparent_)
    for (auto& p : px_) p |= 0xFF000000u;
  touch();
}

}  // namespace platform
