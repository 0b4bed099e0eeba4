#pragma once
// Kinetic scroller of one view along x or y between two bounds: the view follows the pointer
// that pressed it (at half rate past a bound; other pointers neither steer nor end the drag), springs back to a bound it was dragged past, and otherwise flings
// on the frame clock. Press and release points go to its client so it can recognise taps.
#include <memory>
#include <string>

#include "app/Payload.h"
#include "platform/core/DisplayObject.h"
#include "platform/core/Geom.h"
#include "platform/core/PointerEvent.h"

namespace cartoons {

class ISlideClient {
 public:
  virtual ~ISlideClient() = default;
  // Both points in the coordinates of the scrolled view's parent.
  virtual void handleSlideTouch(const platform::Point& start, const platform::Point& end) = 0;
};

class SlideCtrller : public platform::Object {
 public:
  SlideCtrller(platform::DisplayObject* view, std::string axis, double initVal, double minVal, double maxVal,
               platform::DisplayObject* hitArea = nullptr);
  ~SlideCtrller() override;
  // Wires the presses; make() calls it once the object is shared.
  void start();
  static std::shared_ptr<SlideCtrller> make(platform::DisplayObject* view, const std::string& axis, double initVal,
                                            double minVal, double maxVal, platform::DisplayObject* hitArea = nullptr);
  void reset();
  void slideTo(double value);
  double minVal, maxVal;
  ISlideClient* client = nullptr;
  bool dragging() const { return dragging_; }
  bool flinging() const { return flinging_; }
  double speed() const { return speed_; }
  double value() const;

 private:
  void setValue(double v);
  double along(const platform::Point& p) const { return axis_ == "x" ? p.x : p.y; }
  platform::Point inParent(double stageX, double stageY) const;
  void onPress(platform::Event& e);
  void onFrame(platform::Event& e);
  const platform::PointerEvent* ownPointer(const platform::Event& e) const;
  void onStageMove(platform::Event& e);
  void onStageUp(platform::Event& e);
  void onTick(app::Payload& data);
  void settle();
  void stopFling();
  void stopDrag();
  std::weak_ptr<void> viewLife_, hitLife_;
  platform::DisplayObject* view_;
  platform::DisplayObject* hit_;
  std::string axis_;
  double initVal_;
  platform::Point start_, last_, pointer_;
  int pointerId_ = 0;
  double speed_ = 0;
  double stamp_ = 0;
  bool dragging_ = false;
  bool flinging_ = false;
  platform::Stage* stage_ = nullptr;
};

}  // namespace cartoons
