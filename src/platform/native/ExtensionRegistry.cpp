#include "platform/native/ExtensionRegistry.h"

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/native/ScriptedExtension.h"

namespace platform {

ExtensionRegistry& ExtensionRegistry::instance() {
  // Never deleted, so it stays usable while other static objects are destroyed.
  static ExtensionRegistry& r = *new ExtensionRegistry;
  return r;
}

void ExtensionRegistry::add(const std::string& extensionId, std::shared_ptr<Extension> extension) {
  // Null is ignored and leaves an existing entry in place.
  if (extension) extensions_[extensionId] = std::move(extension);
}

// Contexts already open hold their own reference, so they keep working.
void ExtensionRegistry::remove(const std::string& extensionId) { extensions_.erase(extensionId); }

void ExtensionRegistry::clear() { extensions_.clear(); }

std::shared_ptr<Extension> ExtensionRegistry::find(const std::string& extensionId) {
  auto it = extensions_.find(extensionId);
  if (it != extensions_.end()) return it->second;
  if (!Settings::instance().getBool("nativeStandIns")) return nullptr;
  trace("[Native] stand-in for extension " + extensionId);
  auto standIn = std::make_shared<ScriptedExtension>(extensionId);
  extensions_[extensionId] = standIn;
  return standIn;
}

}  // namespace platform
