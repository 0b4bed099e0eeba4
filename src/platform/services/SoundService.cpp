/*
 * Starts plays on a replaceable backend and keeps the channels that are sounding in live_, keyed
 * by play number. That map is the test of whether a channel is playing: stopping, volume changes
 * and position queries do nothing to the backend for a channel that is not in it. A play leaves
 * the map when it is stopped, when its end is delivered before a frame, or when the device turns
 * out to be unavailable. Volumes are always recomputed from the channel, master, clip group and
 * source clip, then compared with what the backend was last told.
 */
#include "platform/services/SoundService.h"

#include <algorithm>

#include "platform/core/DisplayObject.h"
#include "platform/core/EventLog.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/services/MixerBackend.h"
#include "platform/services/SoundRecorder.h"
#include "platform/timeline/MovieClip.h"

namespace platform {

namespace {
// NaN counts as silence: nothing the game computes may reach the device as garbage.
double unitClamp(double v) { return v > 0 ? std::min(v, 1.0) : 0.0; }

// Clips may play sounds before any code asks for the service: the player is in place from
// the start of every program that has the service linked in.
const bool timelineSoundsInstalled = (installTimelineSounds(), true);
}  // namespace

SoundService& SoundService::instance() {
  // Never destroyed: channels and the audio device may outlive other statics at exit.
  static SoundService* s = new SoundService();
  return *s;
}

// Begins on the recorder, so sounds have a working backend before any device is chosen. The frame
// callback may capture `this` because the instance is never destroyed.
SoundService::SoundService() : backend_(std::make_unique<SoundRecorder>()) {
  master_ = unitClamp(Settings::instance().getNumber("masterVolume"));
  FrameLoop::instance().addPreFrame([this] { deliver(); });
  installTimelineSounds();
}

bool SoundService::has(const std::string& id) {
  ensureLibrary();
  return library_.has(id);
}

double SoundService::lengthMs(const std::string& id) {
  ensureLibrary();
  return library_.lengthMs(id);
}

SoundLibrary& SoundService::library() {
  ensureLibrary();
  return library_;
}

void SoundService::ensureLibrary() {
  if (libraryLoaded_) return;
  // Set before loading, so a missing or unreadable folder is tried once and not again on every
  // play; reset() clears it.
  libraryLoaded_ = true;
  library_.loadDirectory(SoundLibrary::defaultDirectory());
}

// The key is separate from the text and carries its kind as a prefix, so a missing id and a failed
// start of the same id are each traced once.
void SoundService::traceOnce(const std::string& key, const std::string& text) {
  if (traced_.insert(key).second) trace("[Sound] " + text);
}

void SoundService::log(const char* action, const SoundChannel& c) {
  EventLog::instance().record("sound", Value{{"action", action},
                                             {"id", c.soundId()},
                                             {"loops", c.loops()},
                                             {"offset", c.startOffset()},
                                             {"channel", c.play_},
                                             {"group", c.group() == SoundChannel::Group::Clip ? "clip" : "code"},
                                             {"volume", c.told_}});
}

void SoundService::tell(SoundChannel& c) {
  double v = effectiveVolume(c);
  // Sent even when the volume is unchanged, because the pan may have moved; only a new volume is
  // logged.
  backend_->setVolume(c.play_, v, c.pan());
  if (v == c.told_) return;
  c.told_ = v;
  log("volume", c);
}

SoundChannelPtr SoundService::play(const std::string& id, double startMs, int loops, double volume, double pan) {
  // The order of the arguments to max matters: with 0.0 first, a NaN start compares false and
  // becomes 0.
  auto c = std::make_shared<SoundChannel>(id, std::max(0.0, startMs), std::max(1, loops), SoundChannel::Group::Code);
  return start(c, volume, pan);
}

SoundChannelPtr SoundService::playFromClip(const std::string& id, const DisplayObject& from) {
  auto c = std::make_shared<SoundChannel>(id, 0, 1, SoundChannel::Group::Clip);
  c->sourceVolume_ = from.effectiveSoundVolume();
  // Held weakly, so a playing sound does not keep its clip alive.
  c->source_ = const_cast<DisplayObject&>(from).weak_from_this();
  return start(c, 1, 0);
}

// Every path returns a channel, never a null pointer. On failure its play number stays 0, which is
// what makes it a null channel.
SoundChannelPtr SoundService::start(SoundChannelPtr c, double volume, double pan) {
  ensureLibrary();
  c->volume_ = unitClamp(volume);
  // NaN is the one value that differs from itself; clamp would let it through, so it is centred
  // here.
  c->pan_ = pan == pan ? std::clamp(pan, -1.0, 1.0) : 0.0;
  const std::string& id = c->soundId();
  if (!library_.has(id)) {
    traceOnce("missing\n" + id, "no sound \"" + id + "\" in the library; nothing plays");
    return c;
  }
  // The number is used up even if the start fails. Counting from 1 keeps 0 free for null channels.
  int play = nextPlay_++;
  double len = library_.lengthMs(id);
  // Recorded before the start, as the backend receives this volume with the play; later changes
  // are measured against it.
  c->told_ = effectiveVolume(*c);
  auto result = backend_->start(play, id, len, c->startOffset(), c->loops(), c->told_, c->pan());
  if (result == SoundBackend::Start::Unavailable) {
    traceOnce("unavailable", std::string("the ") + backend_->name() + " cannot play; sounds go silent to the recorder");
    // These plays end without SOUND_COMPLETE. The sound being started is not in live_ yet and gets
    // a second try, under the same number, on the recorder.
    for (auto& [p, ch] : live_) ch->playing_ = false;  // the device took them along
    live_.clear();
    backend_ = std::make_unique<SoundRecorder>();
    result = backend_->start(play, id, len, c->startOffset(), c->loops(), c->told_, c->pan());
  }
  if (result != SoundBackend::Start::Ok) {
    traceOnce("failed\n" + id, "\"" + id + "\" could not start; it stays silent");
    return c;
  }
  c->play_ = play;
  c->playing_ = true;
  live_[play] = c;
  log("play", *c);
  return c;
}

// A clip sound at volume 0.5, master 0.8, clip group 0.5 and source 1 gives 0.2; the same sound
// played from code skips the last two factors and gives 0.4.
double SoundService::effectiveVolume(const SoundChannel& c) const {
  double v = c.volume() * master_;
  if (c.group() == SoundChannel::Group::Clip) v *= clipGroup_ * unitClamp(c.sourceVolume_);
  return unitClamp(v);
}

void SoundService::setMasterVolume(double v) {
  master_ = unitClamp(v);
  for (auto& [p, c] : live_) tell(*c);
}

void SoundService::setClipVolume(double v) {
  clipGroup_ = unitClamp(v);
  for (auto& [p, c] : live_)
    if (c->group() == SoundChannel::Group::Clip) tell(*c);
}

void SoundService::setRootVolume(DisplayObject& root, double v) {
  if (root.soundVolume == v) return;
  root.soundVolume = v;
  EventLog::instance().record("sound", Value{{"action", "root-volume"}, {"volume", v}});
  followSources();
}

// A null or already ended channel is not in live_, so stopping it again does nothing.
void SoundService::stopChannel(SoundChannel& c) {
  auto it = live_.find(c.play_);
  if (it == live_.end()) return;
  // Read before the backend stops the play, so that position() can go on reporting where it ended.
  c.endPosition_ = backend_->position(c.play_);
  backend_->stop(c.play_);
  c.playing_ = false;
  log("stop", c);
  live_.erase(it);  // may release the channel itself: nothing touches it after this
}

void SoundService::updateChannel(SoundChannel& c) {
  if (live_.count(c.play_)) tell(c);
}

double SoundService::positionOf(const SoundChannel& c) const {
  return live_.count(c.play_) ? backend_->position(c.play_) : c.endPosition_;
}

void SoundService::stopAll() {
  // Iterates over a copy, because stopChannel() erases from live_; the copy also keeps each
  // channel alive through its own stop.
  auto live = live_;
  for (auto& [p, c] : live) stopChannel(*c);
}

void SoundService::followSources() {
  // A clip's sounds follow its soundVolume (the root mutes them all when the app goes away).
  for (auto& [p, c] : live_) {
    if (c->group() != SoundChannel::Group::Clip) continue;
    auto src = c->source_.lock();
    auto* obj = dynamic_cast<DisplayObject*>(src.get());
    // When the clip is gone, its sound plays on at the last volume seen.
    if (!obj) continue;
    double v = obj->effectiveSoundVolume();
    if (v != c->sourceVolume_) {
      c->sourceVolume_ = v;
      tell(*c);
    }
  }
}

// Volumes are followed first, then ends are collected and their events sent. A listener may start
// or stop sounds here, so each finished number is looked up afresh.
void SoundService::deliver() {
  followSources();
  std::vector<int> finished;
  backend_->takeFinished(finished);
  for (int p : finished) {
    auto it = live_.find(p);
    if (it == live_.end()) continue;  // stopped meanwhile
    // This reference keeps the channel alive through the dispatch, after the map has let go of it.
    SoundChannelPtr c = it->second;
    // Removed before the event goes out, so a listener that calls stop() on the channel finds it
    // already ended and no extra "stop" is logged.
    live_.erase(it);
    c->endPosition_ = library_.lengthMs(c->soundId());
    c->playing_ = false;
    log("end", *c);
    Event e(Event::SOUND_COMPLETE);
    c->dispatchEvent(e);
  }
}

void SoundService::useDesktopAudio() {
  if (!Settings::instance().getBool("audio")) return;
  // Runs while the old backend is still in place, since stopping asks it for positions. With the
  // "audio" setting off, the current backend and its plays are left untouched.
  stopAll();
  backend_ = std::make_unique<MixerBackend>(library_);
}

void SoundService::useRecorder() {
  stopAll();
  backend_ = std::make_unique<SoundRecorder>();
}

// Play numbers are not restarted, so a channel still held from before cannot be mistaken for a new
// play. The library is only emptied here and loads again on next use.
void SoundService::reset() {
  useRecorder();
  master_ = unitClamp(Settings::instance().getNumber("masterVolume"));
  clipGroup_ = 1;
  traced_.clear();
  library_.clear();
  libraryLoaded_ = false;
}

// The lambda reaches for the service only when a clip plays a sound, so installing the player
// during static initialisation does not create it. The returned channel can be dropped because
// live_ holds it until it ends.
void installTimelineSounds() {
  setTimelineSoundPlayer([](const std::string& id, const DisplayObject& from) {
    SoundService::instance().playFromClip(id, from);
  });
}

}  // namespace platform
