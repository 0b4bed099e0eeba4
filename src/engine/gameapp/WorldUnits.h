#pragma once
// The world view's units: 1080 of them fill the screen height below the banner band, and the
// visible width (`screenWidth`) is the stage width in those units.

namespace engine::gameapp {

struct WorldUnits {
  static constexpr double DESIGN_HEIGHT = 1080;
  double scale = 1;
  double y = 0;
  double screenWidth = 1920;

  // A band as high as the stage (or a broken size) would give no scale at all: then the band
  // is ignored, and a stage without height keeps scale 1.
  static WorldUnits forStage(double stageWidth, double stageHeight, double band);
};

}  // namespace engine::gameapp
