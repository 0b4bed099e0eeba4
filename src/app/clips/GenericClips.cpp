/*
 * Binds class names to the clip types of this folder, so that a registry can build them by name.
 */
#include "app/clips/GenericClips.h"

#include "app/clips/HiddenMarkerClip.h"
#include "app/clips/PassThroughClip.h"
#include "app/clips/PlayOnceClip.h"
#include "app/clips/StarEffect.h"

namespace app::clips {

void addPlayOnce(platform::ClassRegistry& registry, const std::string& name, int endFrame) {
  registry.addFactory(
      name, [endFrame] { return std::static_pointer_cast<platform::MovieClip>(std::make_shared<PlayOnceClip>(endFrame)); },
      typeid(PlayOnceClip));
}

void registerGenericClips(platform::ClassRegistry& r) {
  // The name carries the end frame: 20 gives "ui::PlayOnce20", whose script sits on frame 20.
  for (int f : PLAY_ONCE_END_FRAMES) addPlayOnce(r, PLAY_ONCE_PREFIX + std::to_string(f), f);
  r.add<PassThroughClip>(PASS_THROUGH);
  r.add<HiddenMarkerClip>(HIDDEN_MARKER);
  r.add<StarEffect>(StarEffect::CLASS_NAME);
}

}  // namespace app::clips
