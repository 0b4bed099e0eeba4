#pragma once
// What the world view shows on its effect layer above the scene: the balloon burst, the
// treasure map that grows out of its button, and two full-screen animations.
#include <memory>

#include "platform/core/Geom.h"
#include "platform/timeline/ClassRegistry.h"
#include "platform/timeline/MovieClip.h"

namespace engine::overlays {

// Plays once and tells "BombComplete" (not bubbling) on its last frame, where it stops.
class BalloonBomb : public platform::MovieClip {
 public:
  static constexpr const char* CLASS_NAME = "ui::BalloonBomb";
  static constexpr const char* COMPLETE = "BombComplete";
  void constructed() override;
};

class TreasureMap : public platform::MovieClip {
 public:
  static constexpr const char* CLASS_NAME = "ui::TreasureMap";
  static constexpr double SMALL_SCALE = 363.0 / 1329.0;
  static constexpr double GROW_S = 0.5;

  static std::shared_ptr<TreasureMap> getInstance();
  void constructed() override;
  // Grows from the stage point pt to the middle of the stage; the world view has already put
  // the map on top of its effect layer.
  void show(const platform::Point& pt);
  // Closes the map when it is shown.
  void hide();
  bool isShown() const { return parent() != nullptr; }

 private:
  void onDown(platform::Event& e);
};

// The scene's button that asks for the map; the latest one made is the one the map brings back.
class TreasureMapButton : public platform::MovieClip {
 public:
  static constexpr const char* CLASS_NAME = "ui::TreasureMapButton";
  static TreasureMapButton* instance();
  TreasureMapButton();
  ~TreasureMapButton() override;
  void constructed() override;

 private:
  void onDown(platform::Event& e);
};

// A full-screen animation on a 1920 x 1080 box centred in the visible screen.
class FullScreenPlay : public platform::MovieClip {
 public:
  static constexpr double BOX_W = 1920, BOX_H = 1080;
  // Places the box and plays from frame 1.
  virtual void show();
};

class LionPlay : public FullScreenPlay {
 public:
  static constexpr const char* CLASS_NAME = "ui::LionPlay";
  static constexpr int SWALLOW_FROM = 11;
  static std::shared_ptr<LionPlay> getInstance();
  void constructed() override;
  void show() override;

 private:
  void onDown(platform::Event& e);
};

class MousePlay : public FullScreenPlay {
 public:
  static constexpr const char* CLASS_NAME = "ui::MousePlay";
  static constexpr double SCALE = 0.52;
  static std::shared_ptr<MousePlay> getInstance();
  void constructed() override;
  void show() override;

 private:
  void onDown(platform::Event& e);
  bool listening_ = false;
};

void registerOverlayClasses(platform::ClassRegistry& r);

}  // namespace engine::overlays
