/*
 * Loads PNG files through cairo into bitmaps and keeps each outcome, good or bad, in a map under
 * the path as written. Callers asking for the same path share one bitmap. A failed path is not
 * tried again until clearArtBitmaps empties the map; bitmaps still held elsewhere outlive that.
 */
#include "platform/timeline/ArtBitmaps.h"

#include <cairo.h>

#include <filesystem>
#include <map>

#include "platform/core/BitmapData.h"

namespace platform {

namespace {
// Holds either a bitmap and an empty error, or null and the reason.
struct Entry {
  std::shared_ptr<BitmapData> bmp;
  std::string error;
};
std::map<std::string, Entry>& cache() {
  static std::map<std::string, Entry> c;
  return c;
}

Entry decode(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return {nullptr, "no such file " + path};
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    std::string e = std::string("cannot decode ") + path + ": " + cairo_status_to_string(cairo_surface_status(s));
    // Cairo returns a surface object even on failure, so it has to be released here too.
    cairo_surface_destroy(s);
    return {nullptr, e};
  }
  int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  auto bmp = std::make_shared<BitmapData>(w, h, true, 0);
  // Paint into our own ARGB32 surface whatever format cairo chose for the file.
  cairo_surface_t* dst = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(bmp->pixels()), CAIRO_FORMAT_ARGB32, w, h, bmp->stride());
  cairo_t* cr = cairo_create(dst);
  cairo_set_source_surface(cr, s, 0, 0);
  // SOURCE copies colour and alpha as they are instead of blending them over what the bitmap held.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
  // Pending drawing must reach the bitmap's memory before anyone reads it directly. The surface
  // only borrows that memory, so destroying it leaves the pixels in place.
  cairo_surface_flush(dst);
  cairo_surface_destroy(dst);
  bmp->touch();
  cairo_surface_destroy(s);
  return {bmp, ""};
}
}  // namespace

std::shared_ptr<BitmapData> loadArtBitmap(const std::string& path, std::string& error) {
  auto it = cache().find(path);
  if (it == cache().end()) it = cache().emplace(path, decode(path)).first;
  // Also set on success, which clears any old text in the caller's string.
  error = it->second.error;
  return it->second.bmp;
}

void clearArtBitmaps() { cache().clear(); }

}  // namespace platform
