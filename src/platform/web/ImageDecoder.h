#pragma once
// PNG and JPEG bytes to a bitmap, refusing pictures larger than the caps before decoding
// their pixels. Anything else, or a broken file, gives null with the reason.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/BitmapData.h"

namespace platform {

class ImageDecoder {
 public:
  enum class Format { Unknown, Png, Jpeg };
  struct Limits {
    int maxSide = 8192;
    int64_t maxPixels = 16777216;
    // The "imageMaxSide" and "imageMaxPixels" settings.
    static Limits fromSettings();
  };

  static Format sniff(const uint8_t* data, size_t size);
  static std::shared_ptr<BitmapData> decode(const uint8_t* data, size_t size, std::string& error,
                                            const Limits& limits = Limits::fromSettings());
  static std::shared_ptr<BitmapData> decode(const std::string& bytes, std::string& error) {
    return decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), error);
  }
};

}  // namespace platform
