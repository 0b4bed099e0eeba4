/*
 * Turns encoded picture bytes into a BitmapData, choosing libpng or libjpeg by the leading bytes.
 * Both paths read the header first and put its size through withinLimits before any pixel buffer
 * is allocated. A failure comes back as null with the reason in error. No state is kept between
 * calls, so ImageLoader can run this on the worker thread.
 */
#include "platform/web/ImageDecoder.h"

#include <png.h>
// libjpeg's header needs FILE and size_t declared first.
#include <cstdio>
#include <jpeglib.h>

#include <csetjmp>
#include <cstring>
#include <vector>

#include "platform/core/Settings.h"

namespace platform {

namespace {

bool withinLimits(long w, long h, const ImageDecoder::Limits& lim, std::string& error) {
  if (w <= 0 || h <= 0) {
    error = "image without pixels";
    return false;
  }
  // Sides and area are capped apart: with the default limits 8192x8192 passes the side test, but
  // its 67108864 pixels exceed 16777216, while 4096x4096 just fits. The product is taken in 64
  // bits so that it cannot wrap.
  if (w > lim.maxSide || h > lim.maxSide || int64_t(w) * int64_t(h) > lim.maxPixels) {
    error = "image " + std::to_string(w) + "x" + std::to_string(h) + " over the size cap";
    return false;
  }
  return true;
}

// Straight alpha 0xAARRGGBB to the premultiplied native layout.
uint32_t premultiplied(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
  if (a == 255) return 0xFF000000u | (r << 16) | (g << 8) | b;
  // Adding 127 rounds to the nearest: a=128, c=200 gives 25727/255 = 100. No result exceeds a, as
  // premultiplied colour requires.
  auto m = [a](uint32_t c) { return (c * a + 127) / 255; };
  return (a << 24) | (m(r) << 16) | (m(g) << 8) | m(b);
}

std::shared_ptr<BitmapData> decodePng(const uint8_t* data, size_t size, std::string& error,
                                      const ImageDecoder::Limits& lim) {
  png_image img;
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&img, data, size)) {
    error = std::string("broken PNG: ") + img.message;
    return nullptr;
  }
  if (!withinLimits(long(img.width), long(img.height), lim, error)) {
    png_image_free(&img);
    return nullptr;
  }
  // Must be set before PNG_IMAGE_SIZE, which derives the buffer size from it: four bytes a pixel,
  // whatever the file holds.
  img.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(img));
  if (!png_image_finish_read(&img, nullptr, rgba.data(), 0, nullptr)) {
    error = std::string("broken PNG: ") + img.message;
    png_image_free(&img);
    return nullptr;
  }
  int w = int(img.width), h = int(img.height);
  auto bmp = std::make_shared<BitmapData>(w, h, true, 0);
  uint32_t* px = bmp->pixels();
  for (size_t i = 0, n = size_t(w) * h; i < n; ++i) {
    const uint8_t* p = &rgba[i * 4];
    px[i] = premultiplied(p[3], p[0], p[1], p[2]);
  }
  bmp->touch();
  return bmp;
}

// mgr must stay the first member: libjpeg holds only a pointer to it, and jpegFail casts that back
// to the whole struct.
struct JpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

// libjpeg requires error_exit not to return, and its default ends the process; this one keeps the
// message and jumps back into decodeJpegInto.
void jpegFail(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<JpegError*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, err->message);
  std::longjmp(err->jump, 1);
}

// Drops warnings and trace messages, so damage that libjpeg can patch over still yields a picture.
void jpegQuiet(j_common_ptr, int) {}

// Only plain data lives in this frame between setjmp and longjmp; the pixels go to a buffer
// that the caller owns.
bool decodeJpegInto(const uint8_t* data, size_t size, const ImageDecoder::Limits& lim,
                    std::vector<uint32_t>& out, int& w, int& h, std::string& error) {
  jpeg_decompress_struct cinfo;
  JpegError err;
  cinfo.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = jpegFail;
  err.mgr.emit_message = jpegQuiet;
  err.message[0] = 0;
  // Volatile because it is set after setjmp and read after the jump. While it is null, freeing it
  // does nothing.
  uint8_t* volatile row = nullptr;
  if (setjmp(err.jump)) {
    std::free(row);
    jpeg_destroy_decompress(&cinfo);
    error = std::string("broken JPEG: ") + err.message;
    return false;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
  jpeg_read_header(&cinfo, TRUE);
  if (!withinLimits(long(cinfo.image_width), long(cinfo.image_height), lim, error)) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  // libjpeg turns YCCK into CMYK but neither into RGB, so those two are read as CMYK and mixed by
  // hand below. The choice must be made before jpeg_start_decompress.
  const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
  cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
  jpeg_start_decompress(&cinfo);
  w = int(cinfo.output_width);
  h = int(cinfo.output_height);
  const int comps = cinfo.output_components;
  out.resize(size_t(w) * h);
  row = static_cast<uint8_t*>(std::malloc(size_t(w) * comps));
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW rows[1] = {row};
    // Taken before the read, which moves output_scanline on.
    uint32_t y = cinfo.output_scanline;
    jpeg_read_scanlines(&cinfo, rows, 1);
    uint32_t* dst = &out[size_t(y) * w];
    for (int x = 0; x < w; ++x) {
      const uint8_t* p = row + x * comps;
      uint32_t r, g, b;
      if (cmyk) {  // Adobe files store CMYK inverted
        // 255 means no ink here, so colour and black multiply: p[0]=200 with p[3]=128 gives
        // 25600/255 = 100.
        r = p[0] * p[3] / 255;
        g = p[1] * p[3] / 255;
        b = p[2] * p[3] / 255;
      } else {
        r = p[0], g = p[1], b = p[2];
      }
      dst[x] = 0xFF000000u | (r << 16) | (g << 8) | b;
    }
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  std::free(row);
  return true;
}

}  // namespace

ImageDecoder::Limits ImageDecoder::Limits::fromSettings() {
  auto& s = Settings::instance();
  Limits l;
  l.maxSide = s.getInt("imageMaxSide");
  l.maxPixels = int64_t(s.getNumber("imageMaxPixels"));
  return l;
}

ImageDecoder::Format ImageDecoder::sniff(const uint8_t* data, size_t size) {
  static const uint8_t png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (size >= 8 && std::memcmp(data, png, 8) == 0) return Format::Png;
  if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return Format::Jpeg;
  return Format::Unknown;
}

// error is emptied first, so ImageLoader can tell from it whether there is a reason to extend.
std::shared_ptr<BitmapData> ImageDecoder::decode(const uint8_t* data, size_t size, std::string& error,
                                                 const Limits& limits) {
  error.clear();
  switch (sniff(data, size)) {
    case Format::Png:
      return decodePng(data, size, error, limits);
    case Format::Jpeg: {
      std::vector<uint32_t> px;
      int w = 0, h = 0;
      if (!decodeJpegInto(data, size, limits, px, w, h, error)) return nullptr;
      auto bmp = std::make_shared<BitmapData>(w, h, false, 0xFF000000u);
      std::memcpy(bmp->pixels(), px.data(), px.size() * sizeof(uint32_t));
      bmp->touch();
      return bmp;
    }
    case Format::Unknown:
      break;
  }
  error = size == 0 ? "no image data" : "not a PNG or JPEG image";
  return nullptr;
}

}  // namespace platform
