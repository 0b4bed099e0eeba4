/*
 * Stands in for a real connection: connect() waits for one ENTER_FRAME of a private sprite, then
 * reports CONNECTED, and createStream() returns null until that has happened.
 */
#include "cartoons/VideoStream.h"

#include "platform/core/Log.h"

namespace cartoons {

using platform::EventListener;

bool hardwareVideoAvailable() { return false; }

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
  // Removing the listener makes this run once. connected_ must be true before the dispatch, since
  // a listener may call createStream() from inside it.
  pulse_->removeEventListener(platform::Event::ENTER_FRAME, EventListener(this, &VideoConnection::onFrame));
  connecting_ = false;
  connected_ = true;
  platform::StatusEvent e(platform::StatusEvent::STATUS, VideoCodes::CONNECTED, "status");
  dispatchEvent(e);
}

std::shared_ptr<VideoStream> VideoConnection::createStream() {
  return connected_ ? platform::makeVideoStream() : nullptr;
}

}  // namespace cartoons
