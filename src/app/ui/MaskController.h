#pragma once
// Base of transitions from one view to another: a cover laid on top of the children of the
// current view's parent, and the stage's rectangle in the cover's space. The end removes the
// cover and sends "MaskComplete" to the controller's own listeners.
#include <memory>

#include "platform/core/DisplayObject.h"

namespace app::ui {

class MaskController : public platform::EventDispatcher {
 public:
  static constexpr const char* MASK_COMPLETE = "MaskComplete";
  MaskController(std::shared_ptr<platform::DisplayObject> curView, std::shared_ptr<platform::DisplayObject> nextView);
  ~MaskController() override = default;

  virtual void start() {}
  void destroy();

  const std::shared_ptr<platform::Sprite>& cover() const { return maskContainer; }

 protected:
  void maskComplete();
  std::shared_ptr<platform::DisplayObject> curView, nextView;
  std::shared_ptr<platform::Sprite> maskContainer;
  platform::Rectangle viewRect;
};

}  // namespace app::ui
