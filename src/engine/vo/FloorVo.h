#pragma once
// The world view's holder of a floor's position: the stored x and y are put back every time
// the floor comes on stage again; moving it in x also lets the floor update its culling.
#include <memory>

#include "engine/base/BaseFloor.h"

namespace engine::vo {

class FloorVo : public platform::Object {
 public:
  FloorVo() = default;
  FloorVo(const FloorVo&) = delete;
  FloorVo& operator=(const FloorVo&) = delete;

  // Set once: records the floor's present position.
  void setView(const std::shared_ptr<base::BaseFloor>& v);
  const std::shared_ptr<base::BaseFloor>& view() const { return view_; }
  double x() const { return x_; }
  double y() const { return y_; }
  void setX(double v);
  void setY(double v);

 private:
  void onAdded(platform::Event&);
  bool movable() const { return view_ && view_->visible() && view_->parent(); }
  std::shared_ptr<base::BaseFloor> view_;
  double x_ = 0, y_ = 0;
};

}  // namespace engine::vo
