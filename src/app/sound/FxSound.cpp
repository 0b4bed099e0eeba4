#include "app/sound/FxSound.h"

#include "platform/services/SoundService.h"

namespace app::sound {

FxSound::FxSound(std::string id, int loops, platform::Callback<> callback, int group, double offset,
                 std::function<double()> volume, Notice completed)
    : sound_id(std::move(id)),
      loop(loops),
      groupId(group),
      startOffset(offset),
      callback_(std::move(callback)),
      volume_(std::move(volume)),
      completed_(std::move(completed)) {
  playOnce();
}

FxSound::~FxSound() { stop(); }

void FxSound::playOnce() {
  channel_ = platform::SoundService::instance().play(sound_id, startOffset, 1, volume_ ? volume_() : 1);
  if (!channel_ || channel_->isNull()) {
    channel_.reset();
    failed_ = true;
    return;
  }
  channel_->addEventListener(platform::Event::SOUND_COMPLETE, platform::EventListener(this, &FxSound::onSoundComplete));
}

void FxSound::onSoundComplete(platform::Event&) {
  if (stopped_) return;
  // The completion notice may drop the controller's hold on this effect and its channel.
  auto self = shared_from_this();
  auto channel = channel_;
  ++count;
  if (loop == 0 || count < loop) {
    playOnce();
    // A replay that cannot start ends the effect as if its last loop had played.
    if (!failed_) return;
  }
  channel_.reset();
  stopped_ = true;
  callback_();
  if (completed_) completed_(this);
}

void FxSound::stop() {
  stopped_ = true;
  if (!channel_) return;
  channel_->removeEventListener(platform::Event::SOUND_COMPLETE, platform::EventListener(this, &FxSound::onSoundComplete));
  channel_->stop();
  channel_.reset();
}

void FxSound::update() {
  if (channel_ && !stopped_) channel_->setVolume(volume_ ? volume_() : 1);
}

}  // namespace app::sound
