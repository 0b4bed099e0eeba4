#pragma once
// The native side of an extension, as the bridge sees it. Registered under its id with
// ExtensionRegistry; tests and desktop stand-ins provide it.
#include <string>
#include <vector>

#include "platform/core/Value.h"

namespace platform {

class ExtensionContext;

class Extension {
 public:
  virtual ~Extension() = default;
  // A context of this type opens; false refuses it (the bridge then gives none).
  virtual bool opened(ExtensionContext& context) { (void)context; return true; }
  virtual void closed(ExtensionContext& context) { (void)context; }
  virtual Value call(ExtensionContext& context, const std::string& name, const std::vector<Value>& args) = 0;
};

}  // namespace platform
