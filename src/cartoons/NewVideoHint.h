/*
 * Declares a popup that lives in a box of its own, so being shown simply means that the box has a
 * parent.
 */
#pragma once
// The one-time popup about a new film, over a dimmed screen.
#include <memory>

#include "platform/core/DisplayObject.h"

namespace cartoons {

class NewVideoHint : public platform::EventDispatcher {
 public:
  static std::shared_ptr<NewVideoHint> getInstance();
  std::string qualifiedName() const override { return "controller::NewVideoHint"; }
  void init(const std::shared_ptr<platform::DisplayObjectContainer>& view,
            const std::shared_ptr<platform::DisplayObjectContainer>& container);
  void layout(double w, double h);
  void show();
  void hide();
  bool shown() const { return box_ && box_->parent(); }
  const std::shared_ptr<platform::Sprite>& holder() const { return box_; }

 private:
  void onVideo(platform::Event&);
  void onClose(platform::Event&);
  std::shared_ptr<platform::DisplayObjectContainer> view_;
  // Weak, so the popup does not keep the game's container alive; show does nothing once it is
  // gone.
  std::weak_ptr<platform::DisplayObjectContainer> container_;
  std::shared_ptr<platform::Sprite> box_;
  std::shared_ptr<platform::Shape> dim_;
  // Full size from the last layout, stage width / 1920; the view's own scale changes while it pops
  // up.
  double scale_ = 1;
};

}  // namespace cartoons
