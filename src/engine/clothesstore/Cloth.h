#pragma once
// A garment: a spread-out and a folded picture (both at scale 2). It shows the spread one while
// held and the folded one once let go; drop tests always measure the folded one. Its id is the
// spread picture's frame. A garment never goes home: it stays where it was left.
#include <memory>

#include "engine/base/InteractiveObj.h"

namespace engine::clothesstore {

class Cloth : public base::InteractiveObj {
 public:
  static constexpr const char* CLASS_NAME = "ui.clothesstore::Cloth";
  static constexpr const char* EXPANDED = "Cloth_Expanded";
  static constexpr const char* FOLDED = "Cloth_Folded";
  static constexpr double PICTURE_SCALE = 2;

  Cloth();
  void constructed() override;

  int clothId() const;
  // Stops the garment and both pictures on that frame: how makers set the garment id.
  using MovieClip::gotoAndStop;
  void gotoAndStop(int frame);

  void doAction(const platform::Value& action) override;
  platform::Rectangle getValidRect(const platform::DisplayObject* space) const override;
  void reborn() override {}

  platform::MovieClip* expanded() const { return expanded_.get(); }
  platform::MovieClip* folded() const { return folded_.get(); }

 private:
  void showExpanded(bool b);
  void onAdded(platform::Event& e);
  std::shared_ptr<platform::MovieClip> expanded_;
  std::shared_ptr<platform::MovieClip> folded_;
};

}  // namespace engine::clothesstore
