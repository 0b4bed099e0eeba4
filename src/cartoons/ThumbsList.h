#pragma once
// The player screen's strip of film thumbnails: a row along the bottom on a pad, a column on
// the right on a phone, scrolled by a SlideCtrller; a tap on another film sends ThumbEvent.
#include <memory>
#include <vector>

#include "cartoons/SlideCtrller.h"
#include "platform/core/DisplayObject.h"

namespace cartoons {

class ThumbsList : public platform::EventDispatcher, public ISlideClient {
 public:
  static constexpr double TAP_DISTANCE = 50;
  explicit ThumbsList(std::shared_ptr<platform::DisplayObjectContainer> view);
  void start();
  std::string qualifiedName() const override { return "media::ThumbsList"; }
  void show();
  void hide();
  void setPlayed(int n);
  void layout(double w, double h, double scale, bool forPad);
  void handleSlideTouch(const platform::Point& start, const platform::Point& end) override;
  const std::vector<platform::DisplayObjectPtr>& items() const { return items_; }
  const std::shared_ptr<platform::Sprite>& itemBox() const { return box_; }
  SlideCtrller* scroller() const { return slide_.get(); }

 private:
  std::shared_ptr<platform::DisplayObjectContainer> view_;
  std::vector<platform::DisplayObjectPtr> items_;
  std::shared_ptr<platform::Sprite> box_;
  std::shared_ptr<SlideCtrller> slide_;
  bool pad_ = false;
  double w_ = 1920, h_ = 1080, scale_ = 1;
};

}  // namespace cartoons
