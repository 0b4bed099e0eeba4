#include "platform/web/ImageLoader.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/web/ImageDecoder.h"
#include "platform/web/ProgressEvent.h"
#include "platform/web/RequestPump.h"
#include "platform/web/UrlLoader.h"

namespace platform {

ImageLoader::~ImageLoader() = default;

void ImageLoader::close() {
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
    std::string error;
    auto bmp = ImageDecoder::decode(self->request_->data(), error);
    self->decoded(std::move(bmp), error.empty() ? error : error + ": " + self->url_);
  }));
  auto relay = EventListener::fn(this, [self](Event& e) { self->dispatchEvent(*e.clone()); });
  request_->addEventListener(ErrorEvent::IO_ERROR, relay);
  request_->addEventListener(ErrorEvent::SECURITY_ERROR, relay);
  request_->addEventListener(ProgressEvent::PROGRESS, relay);
  request_->load(url);
}

void ImageLoader::loadBytes(std::string bytes) {
  close();
  url_.clear();
  decodeLater(std::move(bytes), "bytes");
}

void ImageLoader::loadFile(const std::string& path) {
  close();
  url_ = path;
  std::error_code ec;
  auto size = std::filesystem::file_size(path, ec);
  std::string error;
  std::string bytes;
  if (ec) {
    error = "cannot read " + path;
  } else if (double(size) > Settings::instance().getNumber("webMaxBodyBytes")) {
    error = "file over the size cap: " + path;
  } else {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    bytes = ss.str();
  }
  if (!error.empty()) {
    uint64_t gen = generation_;
    RequestPump::instance().post(lifeToken(), [this, gen, error] {
      if (gen == generation_) decoded(nullptr, error);
    });
    return;
  }
  decodeLater(std::move(bytes), path);
}

void ImageLoader::decodeLater(std::string bytes, std::string source) {
  uint64_t gen = generation_;
  std::string error;
  auto bmp = ImageDecoder::decode(bytes, error);
  if (!error.empty()) error += ": " + source;
  RequestPump::instance().post(lifeToken(), [this, gen, bmp, error] {
    if (gen == generation_) decoded(bmp, error);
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
  bitmap_ = std::move(bmp);
  content_ = make<Bitmap>(bitmap_);
  dispatchEvent(Event(Event::COMPLETE));
}

}  // namespace platform
