#pragma once
// The parents' page: a scrolling page whose buttons open the web pages that the app-info reply
// names under each button's name.
#include <memory>

#include "app/Payload.h"
#include "platform/core/DisplayObject.h"
#include "platform/core/Value.h"

namespace cartoons {

class SlideCtrller;

class ParentCenter : public platform::EventDispatcher {
 public:
  static std::shared_ptr<ParentCenter> getInstance();
  std::string qualifiedName() const override { return "controller::ParentCenter"; }
  void init(const std::shared_ptr<platform::DisplayObjectContainer>& view);
  void show();
  void hide();
  const std::shared_ptr<platform::DisplayObjectContainer>& view() const { return view_; }
  SlideCtrller* scroller() const { return slide_.get(); }

 private:
  void layout();
  void onResize(app::Payload&);
  void onBack(platform::Event&);
  std::shared_ptr<platform::DisplayObjectContainer> view_;
  std::shared_ptr<SlideCtrller> slide_;
  platform::Value parentMessage_ = platform::Value::object();
};

}  // namespace cartoons
