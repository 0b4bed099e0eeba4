#pragma once
// Base of the cartoon player: the operations the player screen and the control bar call, all
// empty here, and the events it sends.
#include <memory>
#include <string>

#include "platform/core/DisplayObject.h"

namespace cartoons {

class VPlayer : public platform::EventDispatcher {
 public:
  static constexpr const char* PLAY_COMPLETE = "PlayComplete";
  static constexpr const char* BAR_SHOW = "ContrlBarShow";
  static constexpr const char* BAR_HIDE = "ContrlBarHide";
  static constexpr const char* FULL_SCREEN = "FullScreen";
  static constexpr const char* NORMAL_SCREEN = "NormalScreen";
  explicit VPlayer(std::shared_ptr<platform::DisplayObjectContainer> view) : view_(std::move(view)) {}
  virtual void onActive(bool) {}
  virtual void layout(double) {}
  virtual void destroy() {}
  virtual void playVideo(const std::string&) {}
  virtual void reShow() {}
  virtual void setFullScreen(bool b) { dispatchEvent(b ? FULL_SCREEN : NORMAL_SCREEN); }
  // Requests of the control bar.
  virtual void onCtrlBarPlay(bool) {}
  virtual void onCtrlBarDragStart() {}
  virtual void onCtrlBarDragStop(double) {}
  const std::shared_ptr<platform::DisplayObjectContainer>& view() const { return view_; }

 protected:
  void onPlayComplete() { dispatchEvent(PLAY_COMPLETE); }
  void onCtrlBarShow(bool b) { dispatchEvent(b ? BAR_SHOW : BAR_HIDE); }
  std::shared_ptr<platform::DisplayObjectContainer> view_;
};

}  // namespace cartoons
