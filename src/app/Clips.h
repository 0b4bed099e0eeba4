#pragma once
// Small helpers for the app frame's clips and callbacks.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Callback.h"
#include "platform/timeline/ClassRegistry.h"

namespace app {

// The registered class T built from its art; registers T under `name` first when nothing has
// (unit tests build clips without main's registration). Never null: a clip whose art is
// missing is made bare, with a trace from the registry.
template <class T>
std::shared_ptr<T> makeClip(const std::string& name) {
  auto& reg = platform::ClassRegistry::instance();
  if (!reg.hasClass(name)) reg.add<T>(name);
  auto clip = reg.create<T>(name);
  if (!clip) {
    clip = std::make_shared<T>();
    clip->constructed();
  }
  return clip;
}

// A plain clip of library art (null, with a trace, when the library lacks it).
inline std::shared_ptr<platform::MovieClip> makeArt(const std::string& name) {
  return platform::ClassRegistry::instance().create(name);
}

// A function that runs only while `owner` lives (tween and timeout callbacks hold it).
inline std::function<void()> guarded(const platform::Object* owner, std::function<void()> fn) {
  auto cb = platform::Callback<>::fn(owner, std::move(fn));
  return [cb] { cb(); };
}

}  // namespace app
