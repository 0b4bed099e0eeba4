#pragma once
// The music channel: loops one library sound without end, each play at the then-current
// music volume.
#include <functional>
#include <string>

#include "platform/services/SoundChannel.h"

namespace app::sound {

class BgSound : public platform::Object {
 public:
  explicit BgSound(std::function<double()> volume) : volume_(std::move(volume)) {}
  ~BgSound() override;
  // The current id changes nothing; another stops the music and starts that one.
  void changeSound(const std::string& sound_id);
  void update();
  void stop();
  const std::string& soundId() const { return soundId_; }
  bool playing() const { return channel_ != nullptr; }
  const platform::SoundChannelPtr& channel() const { return channel_; }

 private:
  void playOnce();
  void onSoundComplete(platform::Event&);
  std::function<double()> volume_;
  std::string soundId_;
  platform::SoundChannelPtr channel_;
};

}  // namespace app::sound
