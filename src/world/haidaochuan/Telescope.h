#pragma once
// The telescope: the stand that shows a dancer when the elephant or the rabbit steps onto it, and
// the full-screen view through the telescope, which the world view opens on request.
#include <memory>

#include "engine/base/DropContainer.h"
#include "engine/gameapp/ITelescopeView.h"

namespace world::haidaochuan {

class WangYuanJingC : public engine::base::DropContainer {
 public:
  static constexpr const char* CLASS_NAME = "ui.haidaochuan::WangYuanJingC";
  static constexpr double STAND_Y = 197;

  WangYuanJingC();
  void constructed() override;
  bool canAcceptItem(const engine::vo::TouchedPointItem& item) override;
  void handleDrop(engine::vo::TouchedPointItem& item) override;
  platform::Sprite* standers() const { return standers_.get(); }

 private:
  std::shared_ptr<platform::Sprite> standers_;
};

class WangYuanJingContent : public platform::MovieClip, public engine::gameapp::ITelescopeView {
 public:
  static constexpr double DESIGN_W = 1920;
  static constexpr int VIEWS = 3;
  static constexpr int RABBIT_VIEW = 4, ELEPHANT_VIEW = 5;

  WangYuanJingContent();
  void constructed() override;
  // A plain look: the rotation's current view.
  void show() override;
  // A dancer's view (4 the rabbit, 5 the elephant) with its song.
  void showSpecial(int n) override;
  void close();

  int index = 0;
  platform::MovieClip* content() const { return child<platform::MovieClip>("content"); }

 private:
  void onDown(platform::Event& e);
  void reveal();
  void place();
};

}  // namespace world::haidaochuan
