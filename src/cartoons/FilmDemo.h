#pragma once
// A developer's stage for the player alone: the player view fitted to the screen, playing the
// film of the "filmDemoUrl" setting (a local path is trusted, since the developer names it),
// in full screen when "filmDemoFullScreen" is on. Start it as the root class
// (`--set rootClass cartoons.demo::FilmDemo`); nothing in the game uses it.
#include <memory>

#include "platform/timeline/MovieClip.h"

namespace cartoons {

class VPlayerAndroid;

class FilmDemo : public platform::MovieClip {
 public:
  static constexpr const char* CLASS_NAME = "cartoons.demo::FilmDemo";
  ~FilmDemo() override;
  void constructed() override;

 private:
  void onAdded(platform::Event& e);
  void onResize(platform::Event& e);
  void fit();
  std::shared_ptr<platform::DisplayObjectContainer> view_;
  std::shared_ptr<VPlayerAndroid> player_;
};

}  // namespace cartoons
