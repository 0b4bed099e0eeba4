/*
 * Plays one film at a time on the frame loop: a decoder fills queues of pictures and sound, and
 * step() moves the film's clock and takes what is due. play() checks the address and creates the
 * decoder; step() then waits out the buffer time, announces the start and shows pictures. A seek
 * is answered over later steps, first by reporting it done, then by refilling. On the virtual
 * clock step() waits for the decoder within a limit, while in the window it never does.
 */
#include "platform/media/FilmStream.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "platform/core/Clock.h"
#include "platform/core/EventLog.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/services/SoundService.h"
#include "platform/web/UrlPolicy.h"

namespace platform {

namespace {

// Sound is handed to the device this far ahead of the picture's clock.
constexpr double SOUND_LEAD_S = 0.25;
// How long a headless frame may wait for the decoder before it counts as starved.
constexpr double HEADLESS_WAIT_MS = 5000;

std::string localPath(const std::string& url) {
  if (url.rfind("file://", 0) == 0) return url.substr(7);
  if (!url.empty() && url[0] == '/') return url;
  return "";
}

// Both registering a file and looking it up go through here, so two spellings of one path compare
// equal. If resolving fails, the path is compared as it was given.
std::string canonical(const std::string& path) {
  std::error_code ec;
  auto p = std::filesystem::weakly_canonical(path, ec);
  return ec ? path : p.string();
}

}  // namespace

// One set for the whole program, shared by all streams and created on first use.
std::set<std::string>& FilmStream::trusted() {
  static std::set<std::string> files;
  return files;
}

void FilmStream::trustLocalFile(const std::string& path) { trusted().insert(canonical(path)); }

FilmStream::~FilmStream() { stopDecoder(); }

// Leaves decoder_ null at once, while the decoder itself is destroyed on a detached thread. The
// sink is opened in feedSound(), which needs a decoder, so without a decoder there is nothing to
// drop.
void FilmStream::stopDecoder() {
  if (!decoder_) return;
  // The worker may sit in a network wait: let it wind down beside the frame loop.
  std::thread([d = std::move(decoder_)]() mutable { d.reset(); }).detach();
  sink_.reset();
}

// The bitmap is made once and moves along to a later surface, so the current picture survives a
// change of surface.
void FilmStream::attach(const std::shared_ptr<Sprite>& surface) {
  surface_ = surface;
  if (!surface) return;
  if (!bitmap_) bitmap_ = make<Bitmap>(nullptr, true);
  bitmap_->name = "picture";
  bitmap_->mouseEnabled = false;
  surface->addChild(bitmap_);
  drawBackdrop();
}

void FilmStream::drawBackdrop() {
  auto s = surface_.lock();
  if (!s) return;
  s->graphics.clear();
  s->graphics.beginFill(0x000000);
  s->graphics.drawRect(0, 0, PICTURE_W, PICTURE_H);
  s->graphics.endFill();
}

// The old decoder goes and all playback state is reset before the address is checked, so a refused
// address also ends the previous film and leaves the stream closed.
void FilmStream::play(const std::string& url) {
  stopDecoder();
  url_ = url;
  EventLog::instance().record("video", Value{{"url", url}});
  time_ = duration_ = 0;
  paused_ = ended_ = seekPending_ = refilling_ = resumable_ = started_ = starved_ = false;
  soundFrames_ = 0;
  picture_.reset();
  if (bitmap_) bitmap_->bitmapData.reset();
  FilmDecoder::Options o;
  const std::string path = localPath(url);
  if (!path.empty()) {
    if (!trusted().count(canonical(path))) {
      trace("[FilmStream] a local film the app did not hand over is refused: " + clipped(url));
      open_ = false;
      report(VideoCodes::NOT_FOUND);
      return;
    }
    o.url = path;
    o.localFile = true;
  } else {
    auto check = UrlPolicy::checkRequest(url);
    if (!check.ok()) {
      trace("[FilmStream] film address refused (" + check.reason + "): " + clipped(url));
      open_ = false;
      report(VideoCodes::NOT_FOUND);
      return;
    }
    o.url = check.url;
  }
  auto& s = Settings::instance();
  o.limits.connectTimeoutMs = long(s.getNumber("webConnectTimeoutMs"));
  o.limits.timeoutMs = long(s.getNumber("webTimeoutMs"));
  o.limits.maxBytes = int64_t(s.getNumber("filmMaxBytes"));
  o.limits.maxRedirects = s.getInt("webMaxRedirects");
  decoder_ = std::make_unique<FilmDecoder>(o);
  open_ = true;
  // bufferTime is in seconds and the clock in milliseconds: a bufferTime of 2 holds the start back
  // by 2000 ms.
  startAtMs_ = Clock::instance().now() + bufferTime * 1000;
  lastMs_ = Clock::instance().now();
  report(VideoCodes::PLAY_RESET);
  report(VideoCodes::PLAY_START);
}

void FilmStream::pause() {
  if (!open_ || paused_) return;
  paused_ = true;
  if (sink_) sink_->setPaused(true);
  report(VideoCodes::PAUSED);
}

void FilmStream::resume() {
  // An ended film that was sought back resumes like any other, so the player hears it.
  if (!open_ || (!paused_ && !resumable_)) return;
  paused_ = resumable_ = false;
  lastMs_ = Clock::instance().now();
  if (sink_) sink_->setPaused(false);
  report(VideoCodes::RESUMED);
}

// Negative or non-finite times are invalid, and a valid time before the film has started fails.
// Otherwise the time is capped at the duration when that is known: 90 in a 60 second film goes to
// 60.
void FilmStream::seek(double seconds) {
  if (!open_) return;
  if (!std::isfinite(seconds) || seconds < 0 || !started_) {
    report(std::isfinite(seconds) && seconds >= 0 ? VideoCodes::SEEK_FAILED : VideoCodes::SEEK_INVALID);
    return;
  }
  const double to = duration_ > 0 ? std::min(seconds, duration_) : seconds;
  // Must be read before ended_ is cleared: it lets resume() report on a film that had ended
  // without being paused.
  if (ended_) resumable_ = true;
  ended_ = false;
  time_ = to;
  decoder_->seek(to);
  starved_ = false;
  // Sound already handed over belongs to the old position.
  if (sink_) sink_->clear();
  seekPending_ = true;
  report(VideoCodes::SEEK_BEGIN);
}

bool FilmStream::close() {
  if (!open_) return false;
  open_ = started_ = false;
  stopDecoder();
  report(VideoCodes::PLAY_STOP);
  return true;
}

void FilmStream::setVolume(double v) { volume_ = std::clamp(std::isfinite(v) ? v : 0.0, 0.0, 1.0); }

// The bitmap data is reused while the size stays the same. The copy relies on the decoder's rows
// being tightly packed, and a picture smaller than the surface is centred.
void FilmStream::show(FilmPicture& p) {
  if (!picture_ || picture_->width() != p.width || picture_->height() != p.height)
    picture_ = std::make_shared<BitmapData>(p.width, p.height, false, 0xFF000000);
  std::memcpy(picture_->pixels(), p.pixels.data(), p.pixels.size() * sizeof(uint32_t));
  picture_->touch();
  if (bitmap_) {
    bitmap_->bitmapData = picture_;
    bitmap_->setX((PICTURE_W - p.width) / 2);
    bitmap_->setY((PICTURE_H - p.height) / 2);
  }
}

// With the clock at 2.0 s this hands over sound up to 2.25 s. Volume is applied to the samples
// here, so a change affects sound not yet pushed: at a gain of 0.5 a sample of 1000 becomes 500.
void FilmStream::feedSound() {
  if (!decoder_->hasSound()) return;
  if (!sink_) sink_ = SoundService::instance().openPcm();
  std::vector<int16_t> pcm;
  size_t frames = decoder_->takeSound(time_ + SOUND_LEAD_S, pcm);
  if (!frames) return;
  const double gain = volume_ * SoundService::instance().masterVolume();
  if (gain < 0.999) {
    for (auto& s : pcm) s = int16_t(std::lround(s * std::clamp(gain, 0.0, 1.0)));
  }
  sink_->push(pcm.data(), frames);
  soundFrames_ += frames;
}

// The stream stays open after the end, so a seek can start it again. Passing null means a normal
// end with nothing to trace.
void FilmStream::end(const char* why) {
  ended_ = true;
  if (why) trace(std::string("[FilmStream] ") + why + " at " + std::to_string(time_) + " s: " + clipped(url_));
  if (client) client->onPlayStatus(Value{{"code", "Play.Complete"}});
  report(VideoCodes::PLAY_STOP);
}

// Runs once a frame with the time in milliseconds. Failure is handled first, then start, seek and
// refill, and only then does the clock move. lastMs_ is reset in each phase that holds the film,
// so time spent there is not added to its clock.
void FilmStream::step(double now) {
  if (!open_ || !decoder_) return;
  const bool headless = Clock::instance().isVirtual();
  // Once a wait has run out, the stream counts as starved: later frames do not wait again
  // until the decoder has something, so a trickling server costs one wait, not one a frame.
  auto waitForDecoder = [&](auto&& ready) {
    if (!headless) return;
    if (starved_) {
      starved_ = !ready();
      return;
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(int64_t(HEADLESS_WAIT_MS));
    while (!ready() && decoder_->state() != FilmDecoder::State::Failed && std::chrono::steady_clock::now() < until)
      decoder_->waitFor(20);
    starved_ = !ready() && decoder_->state() != FilmDecoder::State::Failed;
  };
  if (decoder_->state() == FilmDecoder::State::Failed) {
    // The text is copied first because stopDecoder() gives the decoder away.
    const std::string why = decoder_->error();
    open_ = false;
    stopDecoder();
    trace("[FilmStream] " + why + ": " + clipped(url_));
    report(started_ ? VideoCodes::PLAY_STOP : VideoCodes::NOT_FOUND);
    return;
  }
  if (!started_) {
    if (now < startAtMs_) return;
    waitForDecoder([&] { return decoder_->hasPicture() || decoder_->finished(); });
    // A film that finishes without a single picture may start too, so that it can reach its end
    // below. While the decoder is still opening, the next frame tries again.
    if (decoder_->state() != FilmDecoder::State::Playing || !(decoder_->hasPicture() || decoder_->finished())) return;
    started_ = true;
    duration_ = decoder_->duration();
    lastMs_ = now;
    if (client) client->onMetaData(Value{{"duration", duration_}, {"width", decoder_->width()}, {"height", decoder_->height()}});
    report(VideoCodes::BUFFER_FULL);
  }
  if (seekPending_) {
    seekPending_ = false;
    refilling_ = true;
    report(VideoCodes::SEEK_DONE);
    lastMs_ = now;
    // Refilling begins on the next step, so the report of the finished seek comes a frame before
    // the one of the full buffer.
    return;
  }
  if (refilling_) {
    waitForDecoder([&] { return decoder_->hasPicture() || decoder_->finished(); });
    if (!decoder_->hasPicture() && !decoder_->finished()) return;
    refilling_ = false;
    lastMs_ = now;
    FilmPicture p;
    // The millisecond of slack accepts a picture at 5.0005 s for a seek to 5 s. This runs before
    // the playing() test, so the sought picture appears even while paused.
    if (decoder_->takePicture(time_ + 1e-3, p)) show(p);
    report(VideoCodes::BUFFER_FULL);
  }
  if (!playing()) {
    lastMs_ = now;
    return;
  }
  // In the window a starved stream holds its clock (the picture waits, the sound with it);
  // headless runs wait for the decoder instead, so a run shows the same frames every time.
  if (headless || decoder_->hasPicture() || decoder_->finished()) time_ += (now - lastMs_) / 1000;
  lastMs_ = now;
  FilmPicture p;
  bool got = false;
  // Headless, one take may empty the queue while later pictures are also due. The loop goes on
  // until a picture not yet due is queued or the film finishes, so the one shown does not depend
  // on decoding speed.
  for (int guard = 0; guard < 1000; ++guard) {
    FilmPicture q;
    if (decoder_->takePicture(time_, q)) {
      p = std::move(q);
      got = true;
    }
    if (!headless || decoder_->hasPicture() || decoder_->finished()) break;
    waitForDecoder([&] { return decoder_->hasPicture() || decoder_->finished(); });
    if (!decoder_->hasPicture() && !decoder_->finished()) break;  // starved past the wait
  }
  if (got) show(p);
  // Comes before the finished() test, which needs empty queues: the last sound can be taken and
  // the end reported in the same step.
  feedSound();
  if (decoder_->finished()) {
    if (duration_ > 0) time_ = std::min(time_, duration_);
    end(decoder_->brokeOff() ? "the film broke off" : nullptr);
  } else if (duration_ > 0 && time_ > duration_) {
    time_ = duration_;
  }
}

}  // namespace platform
