#pragma once
// A display object's numeric properties by name ("x", "alpha", "width", ...), found once and
// then read and written without the name: tweens resolve theirs so when they start, and
// getNumber/setNumber look names up here for scripts.
#include <string_view>

namespace platform {

class DisplayObject;

struct NumberSlot {
  double (*get)(const DisplayObject&) = nullptr;
  void (*set)(DisplayObject&, double) = nullptr;
  explicit operator bool() const { return get != nullptr; }
};

// Empty for a name that DisplayObject itself does not know (a subclass's own numbers).
NumberSlot displayNumber(std::string_view name);

}  // namespace platform
