/*
 * Brings a picture from a URL, memory or a file to a finished bitmap. Each way in first calls
 * close, then ends in decodeLater, a URL only once its request completes. The worker reads and
 * decodes from captured values, and the main thread then runs decoded, which stores the result and
 * sends the event. generation_ ties the steps together, marking which load is the current one.
 */
#include "platform/web/ImageLoader.h"

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/web/DecodeWorker.h"
#include "platform/web/ImageDecoder.h"
#include "platform/web/ProgressEvent.h"
#include "platform/web/RequestPump.h"
#include "platform/web/UrlLoader.h"

namespace platform {

ImageLoader::~ImageLoader() = default;

void ImageLoader::close() {
  // A decode already queued cannot be recalled; the new number makes its handover drop the result.
  // The picture loaded before stays in place.
  ++generation_;
  if (request_) request_->close();
  request_.reset();
}

void ImageLoader::load(const std::string& url) {
  close();
  url_ = url;
  request_ = make<UrlLoader>();
  auto* self = this;
  request_->addEventListener(Event::COMPLETE, EventListener::fn(this, [self](Event&) {
    self->decodeLater(self->request_->data(), self->url_, false);
  }));
  // COMPLETE is not relayed, since the picture has yet to be decoded; this loader sends its own
  // from decoded.
  auto relay = EventListener::fn(this, [self](Event& e) { self->dispatchEvent(*e.clone()); });
  request_->addEventListener(ErrorEvent::IO_ERROR, relay);
  request_->addEventListener(ErrorEvent::SECURITY_ERROR, relay);
  request_->addEventListener(ProgressEvent::PROGRESS, relay);
  request_->load(url);
}

void ImageLoader::loadBytes(std::string bytes) {
  close();
  url_.clear();
  decodeLater(std::move(bytes), "bytes", false);
}

void ImageLoader::loadFile(const std::string& path) {
  close();
  url_ = path;
  decodeLater(path, path, true);
}

// Reading and decoding run on the platform's worker; the picture is handed over on a later
// frame, while this loader lives and has not been given something else meanwhile.
void ImageLoader::decodeLater(std::string bytesOrPath, std::string source, bool isPath) {
  // Generation and settings are read here, on the calling thread, so that the worker touches no
  // member. If load A takes 1 and load B then raises generation_ to 2, A's handover finds 1
  // against 2 and does nothing.
  const uint64_t gen = generation_;
  const auto limits = ImageDecoder::Limits::fromSettings();
  const size_t cap = size_t(Settings::instance().getNumber("webMaxBodyBytes"));
  DecodeWorker::instance().run(lifeToken(), [this, gen, input = std::move(bytesOrPath), source, isPath, limits,
                                             cap]() -> std::function<void()> {
    std::string error, fileBytes;
    std::shared_ptr<BitmapData> bmp;
    if (isPath && !Json::readFile(input, fileBytes, error, cap)) {
      error = "cannot read " + source + ": " + error;
    } else {
      const std::string& bytes = isPath ? fileBytes : input;
      bmp = ImageDecoder::decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), error, limits);
      if (!error.empty()) error += ": " + source;
    }
    return [this, gen, bmp, error] {
      if (gen == generation_) decoded(bmp, error);
    };
  });
}

void ImageLoader::decoded(std::shared_ptr<BitmapData> bmp, const std::string& error) {
  if (!bmp) {
    trace("[ImageLoader] " + error);
    bitmap_.reset();
    content_.reset();
    dispatchEvent(ErrorEvent(ErrorEvent::IO_ERROR, error));
    return;
  }
  // Both are set before the event, so a COMPLETE listener can already fetch them.
  bitmap_ = std::move(bmp);
  content_ = make<Bitmap>(bitmap_);
  dispatchEvent(Event(Event::COMPLETE));
}

}  // namespace platform
