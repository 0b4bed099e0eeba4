#pragma once
// The world activity: the single world view the root switches to from the title. For now a
// plain activity whose state machine and fade are real; the world grows into it.
#include <memory>

#include "app/IClipActivity.h"
#include "platform/timeline/ClassRegistry.h"

namespace engine {

class GameApp : public app::IClipActivity {
 public:
  static constexpr const char* CLASS_NAME = "GameApp";
  static std::shared_ptr<GameApp> getInstance();
  // Registers the class and makes the app frame's switch to the world use this activity.
  static void install(platform::ClassRegistry& registry);

  // The clean-up hook of the return to the title; nothing to clean yet.
  void destroy() {}

  void onStart(const app::PayloadPtr& bundle = nullptr) override;
  void onTick(app::Payload& tick) override;
  std::string qualifiedName() const override { return CLASS_NAME; }

  // Milliseconds of ticks received while started (tests).
  double tickedMs() const { return tickedMs_; }

 private:
  double tickedMs_ = 0;
};

}  // namespace engine
