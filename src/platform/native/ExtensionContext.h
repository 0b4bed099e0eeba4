#pragma once
// A context of a native extension: calls by name with a list of values, a value back, and
// StatusEvent STATUS (code, level) from the native side, delivered on the main thread at the
// next frame, never inside a call.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Value.h"

namespace platform {

class Extension;

class ExtensionContext : public EventDispatcher {
 public:
  // Null when no such extension is present or it refuses the context type.
  static std::shared_ptr<ExtensionContext> create(const std::string& extensionId, const std::string& contextType);
  ~ExtensionContext() override;

  // Null after dispose, or when the native side fails.
  Value call(const std::string& name, std::vector<Value> args = {});
  void dispose();
  bool disposed() const { return !extension_; }
  const std::string& extensionId() const { return extensionId_; }
  const std::string& contextType() const { return contextType_; }

  // For the native side: queues a status event for the main thread.
  void sendStatus(const std::string& code, const std::string& level);

  ExtensionContext(std::string extensionId, std::string contextType, std::shared_ptr<Extension> extension);

 private:
  std::string extensionId_, contextType_;
  std::shared_ptr<Extension> extension_;
};

}  // namespace platform
