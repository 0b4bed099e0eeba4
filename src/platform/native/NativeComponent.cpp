/*
 * Passes a component's events to the main thread queue, tied to the component's life token.
 */
#include "platform/native/NativeComponent.h"

#include "platform/native/MainThreadQueue.h"

namespace platform {

void NativeComponent::postEvent(std::unique_ptr<Event> event) {
  // std::function needs a copyable callable, which a captured unique_ptr would prevent.
  std::shared_ptr<Event> e(std::move(event));
  MainThreadQueue::instance().post(lifeToken(), [this, e] { dispatchEvent(*e); });
}

}  // namespace platform
