#pragma once
// Draggable food: on every drag move it tells the food channel, so that mouths can eat it;
// once eaten it comes back to its birth place.
#include "engine/IEatable.h"
#include "engine/base/InteractiveObj.h"

namespace engine::base {

class FoodItem : public InteractiveObj, public IEatable {
 public:
  static constexpr const char* CLASS_NAME = "ui.base::FoodItem";

  void reset() override { eated_ = false; }
  void doAction(const platform::Value& action) override;
  bool canEat() override { return true; }
  void doEat() override { eated_ = true; }
  virtual bool isEated() const { return eated_; }
  virtual void doEatAndReborn() { reborn(); }

 private:
  bool eated_ = false;
};

}  // namespace engine::base
