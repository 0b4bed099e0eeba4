#pragma once
// All coded sound: one music channel looping the background music and effects by sound id,
// at most one live effect per id. Effects are immediate, or queued (group 0): a queued effect
// waits until the one before it has finished. Mute reasons are separate flags combined with OR.
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "platform/core/Callback.h"
#include "platform/core/Object.h"
#include "platform/core/Single.h"

namespace app::sound {

class BgSound;
class FxSound;

class SoundCtrller : public platform::Object {
 public:
  static constexpr const char* MUSIC = "SD_BG_GAME";
  static std::shared_ptr<SoundCtrller> getInstance();

  SoundCtrller();
  ~SoundCtrller() override;

  // loop 0 plays without end. A queued request (immediatly false) waits for the queued effect
  // that plays now. A failed start completes the request at once (see showFx in the .cpp).
  void showFx(const std::string& sound_id, int loop = 1, platform::Callback<> onComplete = {},
              bool immediatly = true, platform::Callback<> onStart = {}, double startOffset = 0);
  // Stops the effect of that id without completing it.
  void stopFx(const std::string& sound_id);
  void stopAllFxs();
  // Switches the music; the current id changes nothing.
  void showMusic(const std::string& id);
  void changeBgMulti(double n);

  // Mute reasons: the app in the background, a full-screen ad, a video. Each change is
  // logged (kind "sound", action "mute": reason "app", "ad" or "video", on, and the music and
  // effect volumes that follow).
  void autoMute(bool b);
  void adMute(bool b);
  void videoMute(bool b);
  bool isMuted() const { return isAutoMute || isAdMute || isVideoMute; }

  double bgVolume() const;
  double fxVolume() const;

  // Whether an effect of that id is playing now (tests, diagnostics).
  bool isPlaying(const std::string& sound_id) const;
  size_t queued() const { return appendList.size(); }
  bool queuedEffectPlaying() const { return isFxPlaying; }
  const std::string& musicId() const;
  // The effect last started under an id (null when none), and the music channel (tests).
  const FxSound* effect(const std::string& sound_id) const;
  const BgSound& musicChannel() const { return *music; }

  bool isAutoMute = false;
  bool isAdMute = false;
  bool isVideoMute = false;

 private:
  template <class>
  friend class platform::Single;
  // Undoes what would outlive the instance when it is forgotten.
  void retire();
  friend class FxSound;
  struct Request {
    std::string sound_id;
    int loop = 1;
    platform::Callback<> onComplete;
    platform::Callback<> onStart;
    int groupId = 1;
    double startOffset = 0;
  };
  void play(Request r);
  void onFxComplete(FxSound* fx);
  void playNextQueued();
  void applyVolumes();
  void setMute(bool& reason, const char* name, bool b);

  std::map<std::string, std::shared_ptr<FxSound>> fxList;
  std::deque<Request> appendList;
  bool isFxPlaying = false;
  // The effect of the queued group that plays now (null when none).
  FxSound* queuedFx_ = nullptr;
  double _bgVolume = 0.6;
  double _bgMulti = 1;
  double _fxVolume = 1;
  std::unique_ptr<BgSound> music;
};

}  // namespace app::sound
