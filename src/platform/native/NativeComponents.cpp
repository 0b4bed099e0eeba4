#include "platform/native/NativeComponents.h"

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/native/ScriptedComponent.h"

namespace platform {

NativeComponents& NativeComponents::instance() {
  static NativeComponents& r = *new NativeComponents;
  return r;
}

void NativeComponents::add(std::shared_ptr<NativeComponent> component) {
  // std::move is only a cast here: the pointer is emptied inside the assignment, after className()
  // has supplied the key.
  if (component) components_[component->className()] = std::move(component);
}

void NativeComponents::remove(const std::string& className) { components_.erase(className); }

void NativeComponents::clear() { components_.clear(); }

std::shared_ptr<NativeComponent> NativeComponents::find(const std::string& className) {
  auto it = components_.find(className);
  if (it != components_.end()) return it->second;
  if (!Settings::instance().getBool("nativeStandIns")) return nullptr;
  trace("[Native] stand-in for component " + className);
  auto standIn = std::make_shared<ScriptedComponent>(className);
  components_[className] = standIn;
  return standIn;
}

}  // namespace platform
