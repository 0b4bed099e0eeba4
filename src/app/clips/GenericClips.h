#pragma once
// The generic timeline clips: ten play-once clips ("ui::PlayOnce" + end frame), a pass-through
// clip ("ui::PassThroughClip"), a hidden marker ("ui::HiddenMarker") and the star effect
// ("TPL_STAR_EFFECT1"). Art can also get the same behaviour as data: a symbol based on the
// library's "ui::PlayOnce" template (or naming the actions itself) stops at its last frame and
// sends its parent to frame 1; content can register its own animations with addPlayOnce.
#include <array>
#include <string>

#include "platform/timeline/ClassRegistry.h"

namespace app::clips {

inline constexpr std::array<int, 10> PLAY_ONCE_END_FRAMES = {20, 25, 35, 37, 38, 50, 52, 67, 103, 181};
inline constexpr const char* PLAY_ONCE_PREFIX = "ui::PlayOnce";
inline constexpr const char* PASS_THROUGH = "ui::PassThroughClip";
inline constexpr const char* HIDDEN_MARKER = "ui::HiddenMarker";

// Registers `name` as a play-once clip ending at `endFrame` (0: its last frame).
void addPlayOnce(platform::ClassRegistry& registry, const std::string& name, int endFrame = 0);
void registerGenericClips(platform::ClassRegistry& registry);

}  // namespace app::clips
