#pragma once
// The night layer the world view keeps above each floor: visible exactly at night, its own
// children hidden and set to erase, with a transparent night rectangle kept at the visible
// screen's left edge.
#include <memory>

#include "app/Payload.h"
#include "platform/timeline/MovieClip.h"

namespace engine::base {

class DarkLayer : public platform::MovieClip {
 public:
  static constexpr const char* CLASS_NAME = "ui.base::DarkLayer";
  static constexpr double HEIGHT = 1080;

  DarkLayer();
  void constructed() override;
  virtual void onStart() {}
  virtual void onAdded(platform::Event& e);
  virtual void initUI();
  virtual void onChange(app::Payload& p);
  virtual void update();

  platform::Shape* nightRect() const { return rect_.get(); }

 private:
  std::shared_ptr<platform::Shape> rect_;
  bool setUp_ = false;
};

}  // namespace engine::base
