#pragma once
// The dinosaur skeleton of five bones b1..b5. The first press on any bone knocks it down: every
// bone falls to the floor line and bounces until it rests. After that a press lifts a bone by
// 100 units into the finger; a bone brought within 150 units of its home (where the art placed
// it) snaps there and stays. The skeleton falls only once per run.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Payload.h"
#include "world/kejiguan/FingerDragGame.h"

namespace world::kejiguan {

class KongLongGu : public FingerDragGame {
 public:
  static constexpr const char* CLASS_NAME = "ui.kejiguan::KongLongGu";
  static constexpr int BONES = 5;
  static constexpr double FLOOR = 280;  // bottom edge of a resting bone, in the skeleton's space
  static constexpr double BOUNCE = 0.3;
  static constexpr double LIFT = 100;
  static constexpr double SNAP = 150;
  static constexpr const char* FX_BROKEN = "FX_DB_BROKEN";
  static constexpr const char* FX_RIGHT = "FX_DB_RIGHT";

  void constructed() override;
  std::string qualifiedName() const override { return CLASS_NAME; }

  bool isComplete() const { return complete; }
  bool isFalling(const platform::DisplayObject* bone) const;
  // Where the art placed a bone (0, 0 for a name it does not know).
  platform::Point home(const std::string& boneName) const;
  platform::DisplayObject* bone(int n) const;

 protected:
  void pressed(platform::DisplayObject& item, int touchId, platform::Point pt) override;
  void dragMoved(platform::DisplayObject& item, platform::Point offset, platform::Point pt) override;
  void dragReleased(platform::DisplayObject& item) override;

 private:
  struct Fall {
    std::shared_ptr<platform::DisplayObject> bone;
    double speed = 0;  // units per ms, downward positive
  };
  void collapse();
  void startFalling(platform::DisplayObject& bone);
  void stopFalling(const platform::DisplayObject* bone);
  void onTick(app::Payload& data);

  bool complete = true;
  bool ticking_ = false;
  std::vector<Fall> fallList;
  std::map<std::string, platform::Point> homes;
  std::vector<std::shared_ptr<platform::DisplayObject>> bones_;
};

}  // namespace world::kejiguan
