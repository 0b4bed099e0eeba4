#pragma once
// The loading screen: its 135-frame animation plays by itself and sends the bubbling
// "LoadCompleted" at its end (art). The screen fits itself to the design box while on stage.
// Art without the animation child gets a trace and sends "LoadCompleted" on the next frame.
#include "app/Payload.h"
#include "platform/timeline/MovieClip.h"

namespace app::ui {

class Loading : public platform::MovieClip {
 public:
  static constexpr const char* CLASS_NAME = "ui::Loading";
  static constexpr const char* LOAD_COMPLETED = "LoadCompleted";
  static constexpr const char* ANIMATION = "ani";
  static std::shared_ptr<Loading> create();

  void constructed() override;
  std::string qualifiedName() const override { return CLASS_NAME; }

 private:
  void onAdded(platform::Event&);
  void onRemoved(platform::Event&);
  void onResize(Payload&);
};

}  // namespace app::ui
