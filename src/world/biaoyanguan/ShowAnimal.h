#pragma once
// What the seal and the dolphin share: a draggable target that swims in the pool, eats fish,
// and performs tricks. Frame 1 is the idle animal; frames 2 to 4 each hold a trick animation
// as their first child, which the animal steps one frame per clock tick while it is on the
// stage (so a trick waits while the hall is not shown). The toy of a trick is kept hidden
// inside the animal and given back at the end.
#include <memory>

#include "app/Payload.h"
#include "engine/base/InteractiveContainer.h"

namespace world::biaoyanguan {

class ShowAnimal : public engine::base::InteractiveContainer {
 public:
  ShowAnimal();
  ~ShowAnimal() override;
  void constructed() override;

  // The kind of the ball being juggled, read by the ball picture inside the trick.
  int ballType = 1;
  bool getNumber(std::string_view key, double& out) const override;

  void onDown(platform::Event& e) override;
  // On frame 1 and not eating.
  bool isIdle() const;
  bool isEating() const;
  platform::MovieClip* trick() const { return trick_.get(); }
  engine::base::InteractiveObj* toy() const { return toy_.get(); }

 protected:
  // The fish is eaten and sent home at once.
  void eatFish(engine::base::InteractiveObj& fish);
  // The toy goes hidden into the animal where it was handed over; the trick on `frame` starts.
  void takeToy(const std::shared_ptr<platform::DisplayObject>& toy, int frame);
  // Goes to a trick frame and makes its first child, stopped on its first frame, the trick.
  void startTrick(int frame);
  // The sounds of a trick's inner frame.
  virtual void soundsAt(int frame, int inner) = 0;
  // The end actions of the trick on `frame`, before the animal goes back to frame 1.
  virtual void trickEnded(int frame) = 0;
  // The toy shown and dropped again from where it was handed over, moved by `offset`, with
  // this animal excluded.
  void giveToyBack(const platform::Point& offset);
  static void awardShowMedal();

 private:
  void onTick(app::Payload& tick);
  std::shared_ptr<platform::MovieClip> eat_;
  std::shared_ptr<platform::MovieClip> trick_;
  std::shared_ptr<engine::base::InteractiveObj> toy_;
};

}  // namespace world::biaoyanguan
