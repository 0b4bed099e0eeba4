#pragma once
// The optional native components present, by qualified class name. Absent is the normal
// desktop case; with the "nativeStandIns" setting on, an unknown name gets a scripted stand-in
// that logs its calls and answers null.
#include <map>
#include <memory>
#include <string>

namespace platform {

class NativeComponent;

class NativeComponents {
 public:
  static NativeComponents& instance();
  // Registers under the component's class name (replacing one there).
  void add(std::shared_ptr<NativeComponent> component);
  void remove(const std::string& className);
  void clear();
  // Null when absent.
  std::shared_ptr<NativeComponent> find(const std::string& className);
  bool has(const std::string& className) { return find(className) != nullptr; }

 private:
  std::map<std::string, std::shared_ptr<NativeComponent>> components_;
};

}  // namespace platform
