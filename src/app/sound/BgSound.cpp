/*
 * Loops the music by chaining single plays: changeSound() starts one, and its completion event
 * starts the next, reading the volume again. Stopping detaches the completion listener first, so a
 * stopped sound cannot restart the chain.
 */
#include "app/sound/BgSound.h"

#include "platform/services/SoundService.h"

namespace app::sound {

BgSound::~BgSound() { stop(); }

void BgSound::changeSound(const std::string& sound_id) {
  if (sound_id == soundId_) return;
  stop();
  soundId_ = sound_id;
  playOnce();
}

void BgSound::playOnce() {
  channel_ = platform::SoundService::instance().play(soundId_, 0, 1, volume_ ? volume_() : 1);
  // A start the platform refuses leaves channel_ null, so playing() is false and no completion
  // event follows.
  if (!channel_ || channel_->isNull()) {
    channel_.reset();
    return;
  }
  channel_->addEventListener(platform::Event::SOUND_COMPLETE, platform::EventListener(this, &BgSound::onSoundComplete));
}

void BgSound::onSoundComplete(platform::Event&) {
  auto ended = channel_;  // kept while its own event is being delivered
  playOnce();
}

void BgSound::update() {
  if (channel_) channel_->setVolume(volume_ ? volume_() : 1);
}

void BgSound::stop() {
  if (!channel_) return;
  channel_->removeEventListener(platform::Event::SOUND_COMPLETE, platform::EventListener(this, &BgSound::onSoundComplete));
  channel_->stop();
  channel_.reset();
}

}  // namespace app::sound
