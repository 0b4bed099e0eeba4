#pragma once
// The platform's own sample scene (art in assets/library/platform-demo.json): a tap on its
// button presses it and fades the sun with a tween. The runner's sample script drives it.
#include "platform/timeline/ClassRegistry.h"

namespace platform {

class DemoScene : public MovieClip {
 public:
  void constructed() override;
  int taps = 0;

 private:
  void onTap(Event& e);
  void onReady(Event& e);
};

void registerPlatformDemo(ClassRegistry& registry);

}  // namespace platform
