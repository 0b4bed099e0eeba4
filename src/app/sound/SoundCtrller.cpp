/*
 * Effects come in as requests that either start at once or wait in appendList until the queued
 * effect before them is over. play() builds the FxSound, puts it in fxList in place of an older
 * one with the same id, and onFxComplete() takes the finished effect out and starts the next
 * waiting request. isFxPlaying and queuedFx_ together describe the queue's current player and have
 * to change together. Sounds read their volume through callbacks into this object, so a mute or
 * volume change is pushed by asking them to update.
 */
#include "app/sound/SoundCtrller.h"

#include "app/sound/BgSound.h"
#include "app/sound/FxSound.h"
#include "platform/core/EventLog.h"
#include "platform/core/Log.h"

namespace app::sound {

std::shared_ptr<SoundCtrller> SoundCtrller::getInstance() { return platform::Single<SoundCtrller>::get(); }

void SoundCtrller::retire() {
  stopAllFxs();
  music->stop();
}

SoundCtrller::SoundCtrller() {
  // The volume callback can be called after this object has gone, so it checks the life token
  // first and answers 0 instead of touching `this`.
  auto life = lifeToken();
  music = std::make_unique<BgSound>([this, life] { return life.expired() ? 0.0 : bgVolume(); });
}

// Defaulted here, where BgSound is a complete type, because the unique_ptr has to delete it.
SoundCtrller::~SoundCtrller() = default;

// With the initial 0.6 and a multiplier of 0.5 the music plays at 0.3; the multiplier does not
// touch the effects.
double SoundCtrller::bgVolume() const { return isMuted() ? 0 : _bgVolume * _bgMulti; }

double SoundCtrller::fxVolume() const { return isMuted() ? 0 : _fxVolume; }

const std::string& SoundCtrller::musicId() const { return music->soundId(); }

const FxSound* SoundCtrller::effect(const std::string& sound_id) const {
  auto it = fxList.find(sound_id);
  return it == fxList.end() ? nullptr : it->second.get();
}

// stopFx() leaves the stopped effect in the map, so finding the id is not enough and the effect
// itself is asked.
bool SoundCtrller::isPlaying(const std::string& sound_id) const {
  auto it = fxList.find(sound_id);
  return it != fxList.end() && it->second->playing();
}

void SoundCtrller::showFx(const std::string& sound_id, int loop, platform::Callback<> onComplete, bool immediatly,
                          platform::Callback<> onStart, double startOffset) {
  Request r{sound_id, loop, std::move(onComplete), std::move(onStart), immediatly ? 1 : 0, startOffset};
  // A queued request also waits when others are already waiting, which keeps the queue in order of
  // arrival.
  if (r.groupId == 1 || (appendList.empty() && !isFxPlaying)) play(std::move(r));
  else appendList.push_back(std::move(r));
}

void SoundCtrller::play(Request r) {
  // Set before any callback runs, so a queued request made inside onStart is appended instead of
  // starting beside this one.
  if (r.groupId == 0) isFxPlaying = true;
  auto life = lifeToken();
  auto fx = std::make_shared<FxSound>(
      r.sound_id, r.loop, r.onComplete, r.groupId, r.startOffset,
      [this, life] { return life.expired() ? 0.0 : fxVolume(); },
      [this, life](FxSound* done) {
        if (!life.expired()) onFxComplete(done);
      });
  bool queueFreed = false;
  if (auto it = fxList.find(r.sound_id); it != fxList.end()) {
    // The old effect of this id is cut off: it never calls back or completes.
    if (it->second.get() == queuedFx_) {
      // An immediate effect that takes over the id of the queued one leaves the queue without a
      // player, so the queue must be moved on at the end.
      queuedFx_ = nullptr;
      queueFreed = r.groupId != 0;
    }
    it->second->destroy();
  }
  fxList[r.sound_id] = fx;
  if (r.groupId == 0) queuedFx_ = fx.get();
  // onStart may stop or replace this effect. The local `fx` keeps it alive, and the comparison
  // with queuedFx_ below notices that it has lost its place.
  r.onStart();
  if (fx->failed() && r.groupId == 0 && queuedFx_ == fx.get()) {
    // A queued effect that cannot start completes at once, so the queue goes on.
    fxList.erase(r.sound_id);
    queuedFx_ = nullptr;
    isFxPlaying = false;
    r.onComplete();
    queueFreed = true;
  }
  if (queueFreed) {
    // onComplete may already have started another queued effect, so the flag is worked out again
    // from queuedFx_ before the queue moves on.
    isFxPlaying = queuedFx_ != nullptr;
    playNextQueued();
  }
}

void SoundCtrller::onFxComplete(FxSound* fx) {
  // Erasing the map entry may drop the last other reference, and `fx` is still read afterwards.
  auto keep = fx->shared_from_this();
  // The effect's own callback ran before this notice and may have started a new effect under the
  // same id; comparing pointers keeps that one in the map.
  if (auto it = fxList.find(fx->sound_id); it != fxList.end() && it->second.get() == fx) fxList.erase(it);
  if (fx->groupId == 0 && fx == queuedFx_) {
    queuedFx_ = nullptr;
    isFxPlaying = false;
    playNextQueued();
  }
}

void SoundCtrller::playNextQueued() {
  if (isFxPlaying || appendList.empty()) return;
  // Taken out of the queue before it plays, since callbacks run by play() can change appendList.
  Request next = std::move(appendList.front());
  appendList.pop_front();
  play(std::move(next));
}

// A stopped effect sends no completion notice, so the queue has to be moved on here.
void SoundCtrller::stopFx(const std::string& sound_id) {
  auto it = fxList.find(sound_id);
  if (it == fxList.end()) return;
  it->second->stop();
  if (it->second.get() == queuedFx_) {
    queuedFx_ = nullptr;
    isFxPlaying = false;
    playNextQueued();
  }
}

void SoundCtrller::stopAllFxs() {
  // The members are emptied before the effects are stopped. Waiting requests are dropped without a
  // call to their callbacks.
  auto list = std::move(fxList);
  fxList.clear();
  appendList.clear();
  queuedFx_ = nullptr;
  isFxPlaying = false;
  for (auto& [id, fx] : list) fx->stop();
}

void SoundCtrller::showMusic(const std::string& id) { music->changeSound(id); }

void SoundCtrller::changeBgMulti(double n) {
  _bgMulti = n;
  music->update();
}

// A running effect takes a new volume only when told to update; otherwise the change would be
// heard at its next loop.
void SoundCtrller::applyVolumes() {
  music->update();
  for (auto& [id, fx] : fxList) fx->update();
}

// Sound returns when the last reason is cleared. With "app" and "ad" both on, switching "app" off
// is logged with on = false, yet both volumes are still 0.
void SoundCtrller::setMute(bool& reason, const char* name, bool b) {
  if (reason == b) return;
  reason = b;
  applyVolumes();
  // What a test reads to know the game went silent, and came back.
  platform::EventLog::instance().record(
      "sound", platform::Value{{"action", "mute"}, {"reason", name}, {"on", b}, {"music", bgVolume()}, {"effects", fxVolume()}});
}

void SoundCtrller::autoMute(bool b) { setMute(isAutoMute, "app", b); }

void SoundCtrller::adMute(bool b) { setMute(isAdMute, "ad", b); }

void SoundCtrller::videoMute(bool b) { setMute(isVideoMute, "video", b); }

}  // namespace app::sound
