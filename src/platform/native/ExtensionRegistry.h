#pragma once
// The native extensions present, by extension id. Nothing is present on the desktop unless the
// "nativeStandIns" setting is on, in which case an unknown id gets a scripted stand-in.
#include <map>
#include <memory>
#include <string>

namespace platform {

class Extension;

class ExtensionRegistry {
 public:
  static ExtensionRegistry& instance();
  void add(const std::string& extensionId, std::shared_ptr<Extension> extension);
  void remove(const std::string& extensionId);
  void clear();
  // Null when absent.
  std::shared_ptr<Extension> find(const std::string& extensionId);

 private:
  std::map<std::string, std::shared_ptr<Extension>> extensions_;
};

}  // namespace platform
