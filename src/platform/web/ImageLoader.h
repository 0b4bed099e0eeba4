#pragma once
// Loads a picture from a URL, from bytes in memory or from a packaged file, and decodes it
// (PNG or JPEG, within the size caps) into a bitmap. COMPLETE when the picture is there;
// IO_ERROR for a failed request or anything that is not a picture we take; SECURITY_ERROR
// for a refused address. Events always come from the frame loop's poll. Files are read and
// pictures decoded off the frame, on the platform's worker (DecodeWorker).
#include <memory>
#include <string>

#include "platform/core/BitmapData.h"
#include "platform/core/Event.h"

namespace platform {

class UrlLoader;

class ImageLoader : public EventDispatcher {
 public:
  ImageLoader() = default;
  ~ImageLoader() override;

  void load(const std::string& url);
  void loadBytes(std::string bytes);
  // A file of the installed program (a path as given, relative to the working directory).
  void loadFile(const std::string& path);
  // Drops what is loading; no event of it comes afterwards.
  void close();

  std::shared_ptr<BitmapData> bitmapData() const { return bitmap_; }
  // A bitmap showing the picture, made when it loaded.
  std::shared_ptr<Bitmap> content() const { return content_; }
  const std::string& url() const { return url_; }

 private:
  void decoded(std::shared_ptr<BitmapData> bmp, const std::string& error);
  void decodeLater(std::string bytesOrPath, std::string source, bool isPath);

  std::shared_ptr<UrlLoader> request_;
  std::shared_ptr<BitmapData> bitmap_;
  std::shared_ptr<Bitmap> content_;
  std::string url_;
  uint64_t generation_ = 0;
};

}  // namespace platform
