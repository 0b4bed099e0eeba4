#pragma once
// The title: an intro animation that ends with the play button `btnPlay`; a click on it
// plays "FX_PLAY_BTN", sets the button overlay to game mode and sends the bubbling
// "StartComplete", once.
#include "app/IClipActivity.h"

namespace app::ui {

class StartScene : public IClipActivity {
 public:
  static constexpr const char* CLASS_NAME = "ui::StartScene";
  static constexpr const char* START_COMPLETE = "StartComplete";
  static std::shared_ptr<StartScene> create();

  void constructed() override;
  void onStart(const PayloadPtr& bundle = nullptr) override;
  void onStop() override;
  std::string qualifiedName() const override { return CLASS_NAME; }

  // Whether the play button answers (the intro has ended and it was not pressed yet).
  bool playArmed() const { return armed_; }

 private:
  void onAdded(platform::Event&);
  void onResize(Payload&);
  void onIntroEnd();
  void onPlay(platform::Event&);
  platform::DisplayObject* playButton() const;
  bool following_ = false;
  bool stopped_ = false;
  bool armed_ = false;
};

}  // namespace app::ui
