#pragma once
// The player's control bar: play and pause, a knob to seek, the elapsed and total time, and the
// full-screen toggle, laid out for the 1280-unit bar or the whole stage width.
#include <memory>
#include <string>

#include "platform/core/DisplayObject.h"
#include "platform/core/PointerEvent.h"

namespace cartoons {

class VPlayer;

class CtrlBar : public platform::Object {
 public:
  static constexpr double THUMB_MIN = 213;
  static constexpr double TRACK = 924;
  // The knob's range before the first layout: the track less the stand-in knob's 41 units.
  static constexpr double THUMB_MAX = 1096;
  explicit CtrlBar(std::shared_ptr<platform::DisplayObjectContainer> view);
  ~CtrlBar() override;
  void start();
  VPlayer* vp = nullptr;
  void reset();
  void setProgress(double p);
  void setDuration(double d);
  void setTime(double t);
  void setPlay();
  void setPause();
  void setResume();
  // "mm:ss", or "hh:mm:ss" when the time has hours or hours are shown.
  static std::string formatTime(double t, bool showHours);

  double thumbMin = THUMB_MIN, thumbMax = THUMB_MAX;
  bool fullScreen() const { return isFull_; }
  double baseScale() const { return baseScale_; }
  double progress() const { return progress_; }
  const std::shared_ptr<platform::DisplayObjectContainer>& view() const { return view_; }
  // The full-screen button's work (the click calls it).
  void toggleFullScreen();

 private:
  void onFullScreen(platform::Event&);
  void onPlay(platform::Event&);
  void onThumbDown(platform::Event&);
  const platform::PointerEvent* ownPointer(const platform::Event& e) const;
  void onThumbMove(platform::Event&);
  void onThumbUp(platform::Event&);
  void writeTime();
  void placeFill(double knobShare);
  std::shared_ptr<platform::DisplayObjectContainer> view_;
  double duration_ = 0, time_ = 0, progress_ = 0;
  std::string durationText_ = "00:00";
  bool hours_ = false, isFull_ = false;
  double baseScale_ = 1;
  double offset_ = 0;
  // The pointer that drags the knob, while dragStage_ is set.
  int pointerId_ = 0;
  platform::Stage* dragStage_ = nullptr;
};

}  // namespace cartoons
