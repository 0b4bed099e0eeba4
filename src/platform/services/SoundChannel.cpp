/*
 * Limits volume and pan to their ranges and passes changes, stops and position queries on to
 * SoundService, which talks to the backend.
 */
#include "platform/services/SoundChannel.h"

#include <algorithm>

#include "platform/services/SoundService.h"

namespace platform {

SoundChannel::SoundChannel(std::string soundId, double startOffset, int loops, Group group)
    : soundId_(std::move(soundId)), startOffset_(startOffset), loops_(loops), group_(group), endPosition_(startOffset) {}

void SoundChannel::stop() {
  // The service may drop the last reference to this channel, so touch no member after the call.
  if (playing_) SoundService::instance().stopChannel(*this);
}

void SoundChannel::setVolume(double v) {
  volume_ = v > 0 ? std::min(v, 1.0) : 0.0;  // NaN too
  if (playing_) SoundService::instance().updateChannel(*this);
}

void SoundChannel::setPan(double p) {
  // NaN fails p == p and is centred here, since std::clamp would let it through.
  pan_ = p == p ? std::clamp(p, -1.0, 1.0) : 0.0;
  if (playing_) SoundService::instance().updateChannel(*this);
}

double SoundChannel::position() const { return SoundService::instance().positionOf(*this); }

}  // namespace platform
