#pragma once
// The contract of every drop target. Implementations are display objects, so a handler can be
// cross-cast from a child found in the tree and back.
#include "engine/vo/TouchedPointItem.h"

namespace engine {

class IDropHandler {
 public:
  virtual ~IDropHandler() = default;
  // The handler that takes this drop: nested handlers first, itself last; never itself when it
  // is `lastHandler` or the dropped view. Null when nothing here takes it.
  virtual IDropHandler* findHandler(const vo::TouchedPointItem& item, IDropHandler* lastHandler = nullptr) = 0;
  // Takes the record's view; called only right after findHandler named this handler.
  virtual void handleDrop(vo::TouchedPointItem& item) = 0;
  // A hover hook that no target acts on.
  virtual void handleEnter(vo::TouchedPointItem& item) = 0;
};

}  // namespace engine
