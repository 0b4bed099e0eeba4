/*
 * Drives a stream from the frame events of a private sprite. report queues a code and wake makes
 * sure the sprite is listened to; each frame onFrame sends the queued codes, then steps the
 * subclass. makeVideoStream picks that subclass.
 */
#include "platform/media/VideoStream.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/media/FilmStream.h"
#include "platform/media/TestCardStream.h"

namespace platform {

VideoStream::VideoStream() : pulse_(make<Sprite>()) {}

VideoStream::~VideoStream() { pulse_->removeEventListener(Event::ENTER_FRAME, EventListener(this, &VideoStream::onFrame)); }

void VideoStream::wake() {
  if (!pulse_->hasEventListener(Event::ENTER_FRAME))
    pulse_->addEventListener(Event::ENTER_FRAME, EventListener(this, &VideoStream::onFrame));
}

void VideoStream::report(const std::string& code) {
  pending_.push_back(code);
  wake();
}

void VideoStream::onFrame(Event&) {
  // Reports queued before this frame go out in order; those they cause wait for the next.
  auto due = std::move(pending_);
  // A moved-from deque has no guaranteed contents, so it is emptied explicitly before listeners
  // can queue more.
  pending_.clear();
  for (auto& code : due) {
    StatusEvent e(StatusEvent::STATUS, code, "status");
    dispatchEvent(e);
  }
  step(Clock::instance().now());
  // Checked after step, which may queue reports itself. A stream just closed keeps its pulse until
  // its last report is out.
  if (pending_.empty() && idle()) pulse_->removeEventListener(Event::ENTER_FRAME, EventListener(this, &VideoStream::onFrame));
}

std::shared_ptr<VideoStream> makeVideoStream() {
  const std::string kind = Settings::instance().getString("videoStream");
  if (kind == "testcard") return make<TestCardStream>();
  if (kind != "film") trace("[VideoStream] unknown videoStream \"" + kind + "\": films are decoded");
  return make<FilmStream>();
}

}  // namespace platform
