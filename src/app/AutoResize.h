#pragma once
// Anchors one overlay element: on every "RESIZE" it is scaled with the fit scale and placed
// from its design point, each axis either proportionally (TYPE_AUTO) or at its design distance
// from an anchor coordinate (TYPE_RELATIVE). It runs while its element is on the stage and
// ends for good when the element leaves it.
#include <memory>

#include "app/Payload.h"
#include "platform/core/DisplayObject.h"

namespace app {

class AutoResize : public platform::Object {
 public:
  static constexpr int TYPE_AUTO = 1;
  static constexpr int TYPE_RELATIVE = 2;

  explicit AutoResize(const std::shared_ptr<platform::DisplayObject>& item);
  ~AutoResize() override;

  void setXPolicy(int type, double relativeX = 0);
  void setYPolicy(int type, double relativeY = 0);
  void setSPoint(double x, double y);
  void update();
  void destroy();

  bool autoScale = true;
  double sX = 0, sY = 0;
  int xType = TYPE_AUTO, yType = TYPE_AUTO;
  double rX = 0, rY = 0;
  double baseScaleX = 1, baseScaleY = 1;
  const std::shared_ptr<platform::DisplayObject>& target() const { return target_; }

 private:
  void start();
  void onAdded(platform::Event&);
  void onRemoved(platform::Event&);
  void onResize(Payload&);
  std::shared_ptr<platform::DisplayObject> target_;
  bool running_ = false;
};

}  // namespace app
