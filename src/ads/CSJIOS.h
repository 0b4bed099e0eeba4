#pragma once
// The second ad network (iOS with a Chinese system language): its splash during start-up, its
// full-screen video for interstitial requests and its rewarded video. Without its component
// the splash callback comes at once, nothing is ready and every show completes at once.
#include <memory>
#include <string>

#include "platform/core/Callback.h"
#include "platform/core/Object.h"
#include "platform/core/Stage.h"
#include "platform/native/NativeComponent.h"

namespace ads {

class CSJIOS : public platform::Object {
 public:
  static constexpr const char* COMPONENT = "com.zuviland.anes.cjsios.CSJ";
  // The component's event names.
  static constexpr const char* SPLASH_COMPLETE = "SPLASH_COMPLETE";
  static constexpr const char* VIDEO_CLOSE = "VIDEO_CLOSE";
  static constexpr const char* VIDEO_REWARD = "VIDEO_REWARD";
  static constexpr const char* FULLVIDEO_CLOSE = "FULLVIDEO_CLOSE";

  static std::shared_ptr<CSJIOS> getInstance();
  CSJIOS();
  ~CSJIOS() override;
  std::string qualifiedName() const override { return "controller::CSJIOS"; }

  // Only the callback is used: it comes once, when the network's splash has ended, or at once
  // without a supported component.
  void init(platform::Stage* stage, bool rotate, platform::Callback<> callback);
  bool isFullscreenReady();
  // Mutes while the video is up; the callback comes when it closes, or at once when none is ready.
  void showFullScreen(platform::Callback<> callback = {});
  bool isVideoReady();
  // The callback gets (code, rewarded).
  void showVideo(int code, platform::Callback<int, bool> callback);
  void cache();

 private:
  void subscribe();
  void onEvent(platform::Event& e);
  void completeSplash();
  void completeFullscreen();
  void completeVideo();
  bool ask(const std::string& name);

  std::shared_ptr<platform::NativeComponent> component_;
  bool subscribed_ = false;
  platform::Callback<> splash_;
  platform::Callback<> fullscreen_;
  bool videoPending_ = false;
  int videoCode_ = 0;
  platform::Callback<int, bool> video_;
  bool rewarded_ = false;
};

}  // namespace ads
