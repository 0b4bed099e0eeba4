#include "cartoons/VideoStream.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/web/Url.h"

namespace cartoons {

using platform::EventListener;

bool hardwareVideoAvailable() { return false; }

VideoStream::VideoStream() : pulse_(platform::make<platform::Sprite>()) {}

VideoStream::~VideoStream() {
  pulse_->removeEventListener(platform::Event::ENTER_FRAME, EventListener(this, &VideoStream::onFrame));
}

double VideoStream::nominalSeconds(const std::string& url) {
  auto at = url.rfind("#t=");
  if (at != std::string::npos) {
    char* end = nullptr;
    const std::string n = url.substr(at + 3);
    double s = std::strtod(n.c_str(), &end);
    if (end != n.c_str() && std::isfinite(s) && s > 0 && s < 24 * 3600) return s;
  }
  return DEFAULT_SECONDS;
}

void VideoStream::attach(const std::shared_ptr<platform::Sprite>& surface) {
  surface_ = surface;
  draw();
}

void VideoStream::report(const std::string& code) {
  pending_.push_back(code);
  if (!pulse_->hasEventListener(platform::Event::ENTER_FRAME))
    pulse_->addEventListener(platform::Event::ENTER_FRAME, EventListener(this, &VideoStream::onFrame));
}

void VideoStream::play(const std::string& url) {
  url_ = url;
  platform::EventLog::instance().record("video", platform::Value{{"url", url}});
  time_ = 0;
  paused_ = ended_ = seeking_ = started_ = false;
  auto parsed = platform::Url::parse(url);
  if (!parsed || (parsed->scheme != "http" && parsed->scheme != "https")) {
    open_ = false;
    report(VideoCodes::NOT_FOUND);
    return;
  }
  open_ = true;
  duration_ = nominalSeconds(url);
  startAtMs_ = platform::Clock::instance().now() + bufferTime * 1000;
  lastMs_ = platform::Clock::instance().now();
  report(VideoCodes::PLAY_RESET);
  report(VideoCodes::PLAY_START);
}

void VideoStream::pause() {
  if (!open_ || paused_) return;
  paused_ = true;
  report(VideoCodes::PAUSED);
}

void VideoStream::resume() {
  if (!open_ || !paused_) return;
  paused_ = false;
  lastMs_ = platform::Clock::instance().now();
  report(VideoCodes::RESUMED);
}

void VideoStream::seek(double seconds) {
  if (!open_) return;
  if (!std::isfinite(seconds) || seconds < 0) {
    report(VideoCodes::SEEK_INVALID);
    return;
  }
  seekTo_ = std::min(seconds, duration_);
  seeking_ = true;
  report(VideoCodes::SEEK_BEGIN);
}

bool VideoStream::close() {
  if (!open_) return false;
  open_ = false;
  started_ = false;
  pending_.clear();
  report(VideoCodes::PLAY_STOP);
  return true;
}

void VideoStream::onFrame(platform::Event&) {
  const double now = platform::Clock::instance().now();
  // Reports queued before this frame go out in order; those they cause wait for the next.
  auto due = std::move(pending_);
  pending_.clear();
  for (auto& code : due) {
    platform::StatusEvent e(platform::StatusEvent::STATUS, code, "status");
    dispatchEvent(e);
  }
  if (open_ && seeking_) {
    seeking_ = false;
    time_ = seekTo_;
    ended_ = false;
    lastMs_ = now;
    report(VideoCodes::SEEK_DONE);
  }
  if (open_ && !started_ && now >= startAtMs_) {
    started_ = true;
    lastMs_ = now;
    if (client) client->onMetaData(platform::Value{{"duration", duration_}, {"width", 1280}, {"height", 720}});
    report(VideoCodes::BUFFER_FULL);
  }
  if (playing()) {
    time_ += (now - lastMs_) / 1000;
    if (time_ >= duration_) {
      time_ = duration_;
      ended_ = true;
      if (client) client->onPlayStatus(platform::Value{{"code", "Play.Complete"}});
      report(VideoCodes::PLAY_STOP);
    }
  }
  lastMs_ = now;
  draw();
  if (pending_.empty() && !open_)
    pulse_->removeEventListener(platform::Event::ENTER_FRAME, EventListener(this, &VideoStream::onFrame));
}

void VideoStream::draw() {
  auto s = surface_.lock();
  if (!s) return;
  auto& g = s->graphics;
  g.clear();
  static const uint32_t bars[] = {0xC0C0C0, 0xC0C000, 0x00C0C0, 0x00C000, 0xC000C0, 0xC00000, 0x0000C0};
  for (int i = 0; i < 7; ++i) {
    g.beginFill(bars[i]);
    g.drawRect(i * 1280.0 / 7, 0, 1280.0 / 7 + 1, 540);
    g.endFill();
  }
  g.beginFill(0x101010);
  g.drawRect(0, 540, 1280, 180);
  g.drawRect(0, 0, 1280, 110);
  g.endFill();
  // The moving bar shows the play position, so a still shot tells playing from stuck.
  const double p = duration_ > 0 ? time_ / duration_ : 0;
  g.beginFill(0xFFFFFF);
  g.drawRect(p * 1260, 110, 20, 430);
  g.endFill();
  char buf[64];
  std::snprintf(buf, sizeof buf, "test card  %.1f / %.0f s", time_, duration_);
  // Texts at the top: the control bar covers the card's lower part.
  g.drawText(buf, {0, 5, 1280, 55}, 40, 0xFFFFFF);
  g.drawText(url_.empty() ? "no film" : url_, {0, 60, 1280, 45}, 26, 0xAAAAAA);
}

VideoConnection::VideoConnection() : pulse_(platform::make<platform::Sprite>()) {}

VideoConnection::~VideoConnection() {
  pulse_->removeEventListener(platform::Event::ENTER_FRAME, EventListener(this, &VideoConnection::onFrame));
}

void VideoConnection::connect() {
  if (connecting_ || connected_) return;
  connecting_ = true;
  pulse_->addEventListener(platform::Event::ENTER_FRAME, EventListener(this, &VideoConnection::onFrame));
}

void VideoConnection::onFrame(platform::Event&) {
  pulse_->removeEventListener(platform::Event::ENTER_FRAME, EventListener(this, &VideoConnection::onFrame));
  connecting_ = false;
  connected_ = true;
  platform::StatusEvent e(platform::StatusEvent::STATUS, VideoCodes::CONNECTED, "status");
  dispatchEvent(e);
}

std::shared_ptr<VideoStream> VideoConnection::createStream() {
  return connected_ ? platform::make<VideoStream>() : nullptr;
}

}  // namespace cartoons
