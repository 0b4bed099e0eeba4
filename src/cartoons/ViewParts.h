#pragma once
// Small lookups into editor views: named children as clips or texts, frames and texts set only
// where the art has the part, so a view missing a piece degrades instead of crashing.
#include <string>
#include <string_view>

#include "platform/core/DisplayObject.h"
#include "platform/core/TextField.h"
#include "platform/timeline/MovieClip.h"

namespace cartoons {

platform::DisplayObject* part(const platform::DisplayObject* view, std::string_view name);
platform::DisplayObjectContainer* box(const platform::DisplayObject* view, std::string_view name);
platform::MovieClip* clip(const platform::DisplayObject* view, std::string_view name);
platform::TextField* textOf(const platform::DisplayObject* view, std::string_view name);
// The part as a shared pointer (to re-parent it safely).
platform::DisplayObjectPtr shared(platform::DisplayObject* obj);
void showFrame(platform::DisplayObject* obj, int frame);
void setText(platform::TextField* t, const std::string& s);
int frameOf(const platform::DisplayObject* obj);
// The number after a prefix in a name ("item12" -> 12), 0 when there is none.
int numberAfter(const std::string& name, const std::string& prefix);
// The two-valued language of the cartoon views: "zh" (frame 2) when the system language holds
// "zh", else "en" (frame 1).
bool systemIsChinese();
inline int movieLangFrame() { return systemIsChinese() ? 2 : 1; }
inline std::string movieLangKey() { return systemIsChinese() ? "zh" : "en"; }

}  // namespace cartoons
