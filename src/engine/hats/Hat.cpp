/*
 * Settles a hat's id once, from the constructor or from its class name.
 */
#include "engine/hats/Hat.h"

#include <cctype>

#include "app/Constant.h"
#include "app/Log.h"

namespace engine::hats {

int lastDigitOf(const std::string& name) {
  if (name.empty() || !std::isdigit(static_cast<unsigned char>(name.back()))) return 0;
  // Only one digit counts: a name ending in 12 gives 2.
  return name.back() - '0';
}

Hat::Hat() { type = app::Constant::TYPE_HAT; }

Hat::Hat(int id) : Hat() { ownId_ = id; }

int Hat::hatId() const {
  if (!id_) {
    id_ = ownId_ ? ownId_ : lastDigitOf(qualifiedName());
    if (!*id_) app::log(this, "no hat id in the class name");
  }
  return *id_;
}

}  // namespace engine::hats
