#pragma once
// A wrapped present: a draggable box that holds another object, its gift. A quick tap unwraps
// it: the gift takes its place, is dropped through the world view and plays its unwrapping
// overlay. A box without a gift unwraps into a random prize. The clip's frames are the paper
// designs; the box stays on the frame it is given.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/base/IGiftBox.h"
#include "engine/base/InteractiveObj.h"

namespace world::common {

class GiftBox : public engine::base::InteractiveObj, public engine::base::IGiftBox {
 public:
  static constexpr const char* CLASS_NAME = "ui.common::GiftBox";
  static constexpr const char* PACK_ANI = "PACK_ANI";
  static constexpr double TAP_MS = 200;
  static constexpr double TAP_DISTANCE = 30;
  // What an empty box may hold, with equal chances: three souvenirs and two cakes.
  static constexpr std::array<const char*, 5> PRIZES = {"ui.shangdian::JiNianPin1", "ui.shangdian::JiNianPin2",
                                                        "ui.shangdian::JiNianPin3", "ui.shangdian::Cake1",
                                                        "ui.shangdian::Cake2"};

  GiftBox();
  void constructed() override;

  std::shared_ptr<engine::base::InteractiveObj> gift() const override { return gift_; }
  void setGift(std::shared_ptr<engine::base::InteractiveObj> g) { gift_ = std::move(g); }
  void showTransformAni() override;
  void doAction(const platform::Value& action) override;
  void destroy() override;
  // Gives the gift out in the box's place; false (and the box stays) when there is nothing
  // to give or nowhere to put it.
  bool unpack();

  const std::shared_ptr<platform::MovieClip>& packAni() const { return packAni_; }

 private:
  platform::Point stagePosition(double liftY) const;
  std::shared_ptr<engine::base::InteractiveObj> makePrize();

  std::shared_ptr<engine::base::InteractiveObj> gift_;
  bool pressed_ = false;
  int64_t pressTime_ = 0;
  platform::Point pressPt_;
  std::shared_ptr<platform::MovieClip> packAni_;
};

}  // namespace world::common
