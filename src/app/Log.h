#pragma once
// log(this, ...): one debug trace line "[" + the caller's full class name + "] " + arguments.
#include "platform/core/Log.h"
#include "platform/core/Object.h"

namespace app {

template <class... A>
void log(const platform::Object* thisObj, const A&... args) {
  platform::traceTagged(thisObj ? thisObj->qualifiedName() : std::string("null"), args...);
}

}  // namespace app
