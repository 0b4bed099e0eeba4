// PNG output of frames and bitmaps, through cairo's writer.
#include <cairo.h>

#include "platform/core/BitmapData.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"

namespace platform {

bool savePixelsPNG(const uint32_t* pixels, int width, int height, int strideBytes, const std::string& path) {
  // A row of ARGB32 takes four bytes a pixel, so a width of 100 needs a stride of at least 400.
  // Shorter strides are refused before any surface is made, as their rows would overlap.
  if (!pixels || width <= 0 || height <= 0 || strideBytes < cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width)) {
    traceTagged("PNG", "nothing to write", path, width, height);
    return false;
  }
  // Cairo only reads the pixels here.
  cairo_surface_t* s = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(pixels)), CAIRO_FORMAT_ARGB32, width, height,
      strideBytes);
  cairo_status_t st = cairo_surface_write_to_png(s, path.c_str());
  // The surface borrows the caller's pixels, so destroying it leaves them alone. It goes before
  // the status check so that both outcomes release it.
  cairo_surface_destroy(s);
  if (st != CAIRO_STATUS_SUCCESS) {
    traceTagged("PNG", "write failed", path, cairo_status_to_string(st));
    return false;
  }
  return true;
}

bool BitmapData::savePNG(const std::string& path) const {
  return savePixelsPNG(pixels(), width(), height(), stride(), path);
}

}  // namespace platform
