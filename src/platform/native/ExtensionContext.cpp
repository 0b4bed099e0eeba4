/*
 * Joins one caller-side context to a shared native extension: calls go straight through to it,
 * while status events come back by way of the main thread queue. extension_ doubles as the state:
 * once it is null the context counts as disposed, calls answer null and queued statuses are
 * dropped.
 */
#include "platform/native/ExtensionContext.h"

#include <exception>

#include "platform/core/Log.h"
#include "platform/native/Extension.h"
#include "platform/native/ExtensionRegistry.h"
#include "platform/native/MainThreadQueue.h"

namespace platform {

ExtensionContext::ExtensionContext(std::string extensionId, std::string contextType,
                                   std::shared_ptr<Extension> extension)
    : extensionId_(std::move(extensionId)), contextType_(std::move(contextType)), extension_(std::move(extension)) {}

ExtensionContext::~ExtensionContext() {
  // Covers a context released without dispose; after dispose the pointer is null, so closed is not
  // sent twice.
  if (extension_) extension_->closed(*this);
}

std::shared_ptr<ExtensionContext> ExtensionContext::create(const std::string& extensionId,
                                                           const std::string& contextType) {
  auto ext = ExtensionRegistry::instance().find(extensionId);
  if (!ext) {
    trace("[Native] no extension " + extensionId);
    return nullptr;
  }
  auto ctx = std::make_shared<ExtensionContext>(extensionId, contextType, ext);
  if (!ext->opened(*ctx)) {
    trace("[Native] extension " + extensionId + " refused context type \"" + contextType + "\"");
    // Stops the destructor from sending closed for a context that was refused.
    ctx->extension_.reset();
    return nullptr;
  }
  return ctx;
}

Value ExtensionContext::call(const std::string& name, std::vector<Value> args) {
  if (!extension_) {
    trace("[Native] call " + name + " on a disposed context of " + extensionId_);
    return nullptr;
  }
  auto keep = extension_;  // the call may dispose this context
  try {
    return keep->call(*this, name, args);
  } catch (const std::exception& e) {
    trace("[Native] " + extensionId_ + "." + name + " failed: " + e.what());
  } catch (...) {
    trace("[Native] " + extensionId_ + "." + name + " failed");
  }
  return nullptr;
}

void ExtensionContext::dispose() {
  if (!extension_) return;
  // Emptied before closed runs, so disposed() is already true inside that callback and a nested
  // dispose returns at once.
  auto ext = std::move(extension_);
  extension_.reset();
  ext->closed(*this);
}

void ExtensionContext::sendStatus(const std::string& code, const std::string& level) {
  MainThreadQueue::instance().post(lifeToken(), [this, code, level] {
    // The life token covers a destroyed context; this covers one disposed after the post but still
    // held by someone.
    if (disposed()) return;
    StatusEvent e(StatusEvent::STATUS, code, level);
    dispatchEvent(e);
  });
}

}  // namespace platform
