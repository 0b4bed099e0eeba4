#pragma once
// "drag_start" (drag the record's view, following its touch id) and "drag_drop" (drop a view
// that code has placed), bubbling up to the world view. `lastHandler` is the target that must
// not take the drop back; it reads as none once that target is gone.
#include <memory>

#include "engine/IDropHandler.h"
#include "engine/vo/TouchedPointItem.h"
#include "platform/core/Event.h"

namespace engine::events {

class DragEvent : public platform::Event {
 public:
  static constexpr const char* DRAG_START = "drag_start";
  static constexpr const char* DRAG_DROP = "drag_drop";

  DragEvent(std::string type, IDropHandler* lastHandler = nullptr, vo::TouchedPointItemPtr item = nullptr,
            bool bubbles = true, bool cancelable = false);
  std::unique_ptr<platform::Event> clone() const override { return std::make_unique<DragEvent>(*this); }

  vo::TouchedPointItemPtr touchedPointItem;
  IDropHandler* lastHandler() const;

 private:
  IDropHandler* lastHandler_ = nullptr;
  std::weak_ptr<void> lastLife_;
  bool tracked_ = false;
};

}  // namespace engine::events
