#pragma once
// PNG files of the art, decoded once per path (failures remembered too).
#include <memory>
#include <string>

namespace platform {

class BitmapData;

// The decoded picture, or null with `error` set.
std::shared_ptr<BitmapData> loadArtBitmap(const std::string& path, std::string& error);
void clearArtBitmaps();

}  // namespace platform
