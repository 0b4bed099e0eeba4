#pragma once
// A draggable object that is also a drop target (characters, the seal and the dolphin,
// plates, boards, swim rings). It never searches its own children, only registered
// sub-containers.
#include "engine/IDropHandler.h"
#include "engine/base/DropRules.h"
#include "engine/base/InteractiveObj.h"

namespace engine::base {

class InteractiveContainer : public InteractiveObj, public IDropHandler, public DropRules {
 public:
  static constexpr const char* CLASS_NAME = "ui.base::InteractiveContainer";

  virtual bool isVisible() const { return visibleInTree(*this); }
  virtual bool canAccept(int kind) const { return kindAllowed(kind) && isVisible(); }
  virtual bool canAcceptItem(const vo::TouchedPointItem& item) {
    (void)item;
    return false;
  }
  IDropHandler* findHandler(const vo::TouchedPointItem& item, IDropHandler* lastHandler = nullptr) override;
  virtual IDropHandler* findInContainer(platform::DisplayObjectContainer& c, const vo::TouchedPointItem& item,
                                        IDropHandler* lastHandler) {
    return findIn(c, item, lastHandler);
  }
  void handleDrop(vo::TouchedPointItem& item) override { (void)item; }
  void handleEnter(vo::TouchedPointItem& item) override { (void)item; }
};

}  // namespace engine::base
