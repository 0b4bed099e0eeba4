#pragma once
// What a fresh launch in the same process would find, but for the settings, the save folder and
// the loaded art: every single instance and the state registered beside them forgotten, no
// tweens or timeouts (also none that forgetting started), no extensions or native parts, no open
// saves, no sounds, an empty log and no classes registered.
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Single.h"
#include "platform/native/ExtensionRegistry.h"
#include "platform/native/NativeComponents.h"
#include "platform/services/SavedState.h"
#include "platform/services/SoundService.h"
#include "platform/timeline/ClassRegistry.h"
#include "platform/tween/Tween.h"

namespace testsupport {

inline void freshStart() {
  platform::Singles::resetAll();
  platform::Tweens::killAll();
  platform::Timeouts::instance().reset();
  platform::ExtensionRegistry::instance().clear();
  platform::NativeComponents::instance().clear();
  platform::SavedState::closeAll();
  platform::SoundService::instance().reset();
  platform::EventLog::instance().clear();
  platform::ClassRegistry::instance().clear();
}

}  // namespace testsupport
