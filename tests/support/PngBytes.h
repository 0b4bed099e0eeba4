#pragma once
// PNG bytes of a bitmap, made in memory: tests serve them from loopback servers, and a shared
// temporary file would be torn by test processes running side by side.
#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/BitmapData.h"

namespace testsupport {

// From straight-alpha RGBA bytes, rows tightly packed; empty on failure.
inline std::string pngFromRgba(int w, int h, const std::vector<uint8_t>& rgba) {
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  img.width = png_uint_32(w);
  img.height = png_uint_32(h);
  img.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&img, nullptr, &size, 0, rgba.data(), 0, nullptr)) return {};
  std::string out(size, '\0');
  if (!png_image_write_to_memory(&img, out.data(), &size, 0, rgba.data(), 0, nullptr)) return {};
  out.resize(size);
  return out;
}

inline std::string pngBytes(const platform::BitmapData& bmp) {
  const int w = bmp.width(), h = bmp.height();
  std::vector<uint8_t> rgba(size_t(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint32_t c = bmp.getPixel32(x, y);
      uint8_t* p = &rgba[(size_t(y) * w + x) * 4];
      p[0] = uint8_t(c >> 16), p[1] = uint8_t(c >> 8), p[2] = uint8_t(c), p[3] = uint8_t(c >> 24);
    }
  return pngFromRgba(w, h, rgba);
}

}  // namespace testsupport
