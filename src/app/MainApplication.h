#pragma once
// The root clip: runs the start-up chain (network wait, game data, online checks, consent,
// frame clock, screen fitting, ads, loading screen, splash ad, title) and then hosts exactly
// one current activity, first the title, then the world. It forwards every tick to the current
// activity and pauses and resumes the app with the system.
#include <memory>

#include "app/IClipActivity.h"
#include "app/Payload.h"
#include "platform/timeline/MovieClip.h"

namespace app {

namespace ui {
class MaskDark;
}

class MainApplication : public platform::MovieClip {
 public:
  static constexpr const char* CLASS_NAME = "MainApplication";
  std::string qualifiedName() const override { return CLASS_NAME; }
  void constructed() override;

  // The activity slot, the hint layer above it, the current activity and the world view.
  std::shared_ptr<platform::Sprite> container;
  std::shared_ptr<platform::Sprite> hintLayer;
  std::shared_ptr<IClipActivity> curActivity;
  std::shared_ptr<IClipActivity> game;

  // Where the start-up chain stands (tests and diagnostics).
  enum class Phase { Constructed, NetworkWait, Consent, SecondSplash, Loading, Splash, Title, Fade, World };
  Phase phase() const { return phase_; }

 private:
  void onAddedToStage(platform::Event&);
  void onNetworkOK();
  void doLaterInit();
  void onSplashComplete();
  void onLoaded(platform::Event&);
  void showStart();
  void goGame(platform::Event&);
  void onGameShowed(platform::Event&);
  void onTick(Payload& tick);
  void onActive(platform::Event& e);
  void onResize(platform::Event&);
  void onBack2Main(platform::Event&);
  void back2Main();
  void handleEffect(platform::Event& e);
  void startTitle();

  Phase phase_ = Phase::Constructed;
  bool started_ = false;
  bool loaded_ = false;
  std::shared_ptr<ui::MaskDark> fade_;
};

}  // namespace app
