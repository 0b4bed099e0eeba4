/*
 * Imitates a film player without decoding anything. The public calls mostly set flags and queue
 * reports, while step, run on each frame of the pulse, does the work: it finishes a seek, starts
 * the film once the buffer time is over, advances time_ by the clock and redraws the card. A film
 * moves only while it is open, started, not paused and not ended, so each call changes just the
 * flags it concerns.
 */
#include "platform/media/TestCardStream.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/core/Clock.h"
#include "platform/core/EventLog.h"
#include "platform/core/Log.h"
#include "platform/web/Url.h"

namespace platform {

// Reads the number after the last "#t=": "#t=12.5" gives 12.5, and "#t=90x" gives 90 because
// strtod stops at the x. No number, zero, a negative, infinity or 86400 and above fall back to 60.
double TestCardStream::nominalSeconds(const std::string& url) {
  auto at = url.rfind("#t=");
  if (at != std::string::npos) {
    char* end = nullptr;
    const std::string n = url.substr(at + 3);
    double s = std::strtod(n.c_str(), &end);
    if (end != n.c_str() && std::isfinite(s) && s > 0 && s < 24 * 3600) return s;
  }
  return DEFAULT_SECONDS;
}

void TestCardStream::attach(const std::shared_ptr<Sprite>& surface) {
  surface_ = surface;
  draw();
}

void TestCardStream::play(const std::string& url) {
  url_ = url;
  EventLog::instance().record("video", Value{{"url", url}});
  time_ = 0;
  paused_ = ended_ = seeking_ = refilling_ = started_ = false;
  auto parsed = Url::parse(url);
  if (!parsed || (parsed->scheme != "http" && parsed->scheme != "https")) {
    open_ = false;
    report(VideoCodes::NOT_FOUND);
    return;
  }
  open_ = true;
  duration_ = nominalSeconds(url);
  // With the default bufferTime of 0.1, step holds the start back until 100 ms from now.
  startAtMs_ = Clock::instance().now() + bufferTime * 1000;
  lastMs_ = Clock::instance().now();
  report(VideoCodes::PLAY_RESET);
  report(VideoCodes::PLAY_START);
}

void TestCardStream::pause() {
  if (!open_ || paused_) return;
  paused_ = true;
  report(VideoCodes::PAUSED);
}

void TestCardStream::resume() {
  // An ended film that was sought back resumes like any other: the player hears it.
  if (!open_ || (!paused_ && !ended_)) return;
  paused_ = ended_ = false;
  lastMs_ = Clock::instance().now();
  report(VideoCodes::RESUMED);
}

void TestCardStream::seek(double seconds) {
  if (!open_) return;
  if (!std::isfinite(seconds) || seconds < 0) {
    report(VideoCodes::SEEK_INVALID);
    return;
  }
  // Seeking to 90 in a 60 second film lands on 60. The position changes only in the next step.
  seekTo_ = std::min(seconds, duration_);
  seeking_ = true;
  report(VideoCodes::SEEK_BEGIN);
}

bool TestCardStream::close() {
  if (!open_) return false;
  open_ = false;
  started_ = false;
  report(VideoCodes::PLAY_STOP);
  return true;
}

void TestCardStream::step(double now) {
  // Stands before the seek block so that a refill begun there lasts until the following step; the
  // other way round, both reports would be queued in one frame.
  if (open_ && refilling_) {
    refilling_ = false;
    report(VideoCodes::BUFFER_FULL);
  }
  if (open_ && seeking_) {
    // At the new position: the sign shows while the card "refills", for one frame.
    seeking_ = false;
    time_ = seekTo_;
    // A seek to the very end leaves an ended film ended.
    if (time_ < duration_) ended_ = false;
    lastMs_ = now;
    refilling_ = true;
    report(VideoCodes::SEEK_DONE);
  }
  if (open_ && !started_ && now >= startAtMs_) {
    started_ = true;
    // Counting starts here, so the buffering wait is not added to the play time.
    lastMs_ = now;
    if (client) client->onMetaData(Value{{"duration", duration_}, {"width", 1280}, {"height", 720}});
    report(VideoCodes::BUFFER_FULL);
  }
  if (playing()) {
    // Frames at 1000 and 1016 ms add 0.016 seconds.
    time_ += (now - lastMs_) / 1000;
    if (time_ >= duration_) {
      time_ = duration_;
      ended_ = true;
      if (client) client->onPlayStatus(Value{{"code", "Play.Complete"}});
      report(VideoCodes::PLAY_STOP);
    }
  }
  lastMs_ = now;
  draw();
}

void TestCardStream::draw() {
  auto s = surface_.lock();
  if (!s) return;
  auto& g = s->graphics;
  g.clear();
  static const uint32_t bars[] = {0xC0C0C0, 0xC0C000, 0x00C0C0, 0x00C000, 0xC000C0, 0xC00000, 0x0000C0};
  for (int i = 0; i < 7; ++i) {
    g.beginFill(bars[i]);
    // Each bar is one unit wider than its seventh of 1280, so neighbours overlap and leave no gap.
    g.drawRect(i * PICTURE_W / 7, 0, PICTURE_W / 7 + 1, 540);
    g.endFill();
  }
  // Painted after the bars, since the upper band covers their top 110 units.
  g.beginFill(0x101010);
  g.drawRect(0, 540, PICTURE_W, 180);
  g.drawRect(0, 0, PICTURE_W, 110);
  g.endFill();
  // The moving bar shows the play position, so a still shot tells playing from stuck.
  const double p = duration_ > 0 ? time_ / duration_ : 0;
  g.beginFill(0xFFFFFF);
  g.drawRect(p * 1260, 110, 20, 430);
  g.endFill();
  char buf[64];
  std::snprintf(buf, sizeof buf, "test card  %.1f / %.0f s", time_, duration_);
  // Texts at the top: the control bar covers the card's lower part.
  g.drawText(buf, {0, 5, PICTURE_W, 55}, 40, 0xFFFFFF);
  g.drawText(url_.empty() ? "no film" : url_, {0, 60, PICTURE_W, 45}, 26, 0xAAAAAA);
}

}  // namespace platform
