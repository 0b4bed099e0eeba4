#pragma once
// The pirate ship at the sea's pier: an empty berth (frame 1) until the magic-stone quest
// reveals it, then the ship (frame 2, kept by the saved flag). Shown, it enters on a quick tap
// (at most 800 ms, within 50 design units) and takes characters onto its deck.
#include <cstdint>
#include <optional>

#include "engine/base/DropContainer.h"
#include "engine/gameapp/IBoatEntrance.h"
#include "platform/core/Geom.h"

namespace world::outdoor {

class HaiDaoChuanEntrance : public engine::base::DropContainer, public engine::gameapp::IBoatEntrance {
 public:
  static constexpr const char* CLASS_NAME = "ui.shiwai::HaiDaoChuanEntrance";
  static constexpr const char* PLACE = "haidaochuan";
  static constexpr double TAP_MS = 800;
  static constexpr double TAP_UNITS = 50;  // design units, as the doors measure
  static constexpr double DECK_Y = 24;
  // The deck: a character whose valid rectangle's centre lies here is taken.
  static constexpr double DECK_LEFT = -433, DECK_RIGHT = 472, DECK_TOP = 15, DECK_BOTTOM = 323;

  HaiDaoChuanEntrance();
  void constructed() override;
  void update() override;
  bool shown() const { return currentFrame() == 2; }
  bool canAcceptItem(const engine::vo::TouchedPointItem& item) override;
  void handleDrop(engine::vo::TouchedPointItem& item) override;

 private:
  struct Press {
    int id;
    int64_t time;
    platform::Point pt;
  };
  void onDown(platform::Event& e);
  void onUp(platform::Event& e);
  std::optional<Press> press_;
};

}  // namespace world::outdoor
