#pragma once
// Base of the fixed drop targets of a scene: a kind filter, a search of nested targets (its
// registered sub-containers, then its own children) and a zone test of its own.
#include "engine/IDropHandler.h"
#include "engine/base/DropRules.h"
#include "platform/timeline/MovieClip.h"

namespace engine::base {

class DropContainer : public platform::MovieClip, public IDropHandler, public DropRules {
 public:
  static constexpr const char* CLASS_NAME = "ui.base::DropContainer";

  virtual bool isVisible() const { return visibleInTree(*this); }
  virtual bool canAccept(int kind) const { return kindAllowed(kind) && isVisible(); }
  // The zone test of a subclass.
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

 private:
  bool searchedOnce_ = false;
};

}  // namespace engine::base
