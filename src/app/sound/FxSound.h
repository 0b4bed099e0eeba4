#pragma once
// One effect: plays its library sound `loop` times (0: without end) from `startOffset`,
// each play at the then-current effect volume, and completes after its last play. Stopped
// or destroyed, it never completes.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Callback.h"
#include "platform/services/SoundChannel.h"

namespace app::sound {

class FxSound : public platform::Object {
 public:
  using Notice = std::function<void(FxSound*)>;
  // Starts at once; `volume` gives the current effect volume for every play.
  FxSound(std::string sound_id, int loop, platform::Callback<> callback, int groupId, double startOffset,
          std::function<double()> volume, Notice completed);
  ~FxSound() override;

  void stop();
  void destroy() { stop(); }
  void update();

  // The platform could not start the sound: it stays silent and never completes by itself.
  bool failed() const { return failed_; }
  bool playing() const { return channel_ && !stopped_; }
  // The current playback (null when stopped, ended or failed).
  const platform::SoundChannelPtr& channel() const { return channel_; }

  const std::string sound_id;
  const int loop;
  const int groupId;
  const double startOffset;
  int count = 0;

 private:
  void playOnce();
  void onSoundComplete(platform::Event&);
  platform::Callback<> callback_;
  std::function<double()> volume_;
  Notice completed_;
  platform::SoundChannelPtr channel_;
  bool stopped_ = false;
  bool failed_ = false;
};

}  // namespace app::sound
