#pragma once
// One of the thirteen characters: a draggable object that is also a drop target. It wears
// hats, glasses and clothes dropped on it (keeping the worn objects aside), eats food brought
// to its mouth, holds things in its hands and on its head, reaches toward what is dragged near
// it, swings its limbs while dragged and shows its mood on its faces.
#include <memory>
#include <optional>
#include <string>

#include "app/Payload.h"
#include "engine/base/InteractiveContainer.h"
#include "platform/timeline/MovieClip.h"

namespace engine {

namespace hats {
class Hat;
class Glass;
}  // namespace hats
namespace clothesstore {
class Cloth;
}

class Person : public base::InteractiveContainer {
 public:
  // The library symbol the tray makes the characters from.
  static constexpr const char* CLASS_NAME = "SmallPerson";
  static constexpr const char* BIAN_ZI = "ui.biaoyanguan::BianZi";
  static constexpr const char* SHAO_ZI = "ui.biaoyanguan::ShaoZi";

  static constexpr int NORMAL = 1;
  static constexpr int HAPPY = 2;
  static constexpr int EAT = 3;
  static constexpr int SLEEP = 4;
  static constexpr int TALK = 5;
  static constexpr double MOOD_MS = 2000;
  static constexpr double MOUTH_REACH = 50;
  static constexpr double CLOTHES_REACH = 50;
  static constexpr double PIRATE_SUIT_REACH = 300;
  static constexpr double HAND_REACH = 100;
  static constexpr double REACH_MARGIN = 90;
  static constexpr double SWING_SPEED = 0.05;
  static constexpr double SWING_FACTOR = 50;
  static constexpr double FOOD_MEDAL_COUNT = 5;
  static constexpr double FASHION_MEDAL_COUNT = 3;
  // Grip points of the hands, in the arm clip's and the hand holder's coordinates alike.
  static constexpr double LEFT_GRIP_X = -24, RIGHT_GRIP_X = 24, GRIP_Y = 37;

  // Where the pieces of each skin sit, in the character's coordinates.
  struct Placement {
    double glassesX, glassesY;
    double hatX, hatY;
    std::optional<double> hatRotation, hatScale;
    double headX, headY;
    double mouthX, mouthY;
  };
  static const Placement& placementFor(int skin);

  Person();
  ~Person() override;
  void constructed() override;

  // 1 to 13, from the instance name "person" + n (read at the first ask).
  int skin() const;
  void setSkin(int s);
  int cloth() const { return cloth_; }
  void setCloth(int id);
  int status() const { return status_; }
  void setStatus(int s);
  void introSelf();

  void doAction(const platform::Value& action) override;
  bool canAcceptItem(const vo::TouchedPointItem& item) override;
  void handleDrop(vo::TouchedPointItem& item) override;

  // The row container of the tray: a character standing in it does not reach out.
  static inline const platform::DisplayObjectContainer* trayRow = nullptr;
  bool inTray() const { return trayRow && parent() == trayRow; }

  // Counted for the whole run by all characters together (not saved).
  static inline int clothChanges = 0;
  static inline int foodsEaten = 0;
  static void resetCounters() { clothChanges = foodsEaten = 0; }

  bool isSetUp() const { return setUp_; }
  platform::MovieClip* part(const std::string& name) const;
  platform::Sprite* leftHand() const { return leftHolder_.get(); }
  platform::Sprite* rightHand() const { return rightHolder_.get(); }
  platform::Sprite* headTop() const { return headHolder_.get(); }
  hats::Hat* wornHat() const { return lastHat_.get(); }
  hats::Glass* wornGlass() const { return lastGlass_.get(); }
  clothesstore::Cloth* wornCloth() const { return lastCloth_.get(); }
  // The mouth and the grip points in the character's coordinates.
  platform::Point mouthPoint() const;
  platform::Point gripPoint(bool left) const;
  double armRotation(bool left) const;
  double legRotation(bool left) const;

 private:
  struct Worn {
    platform::Point at;  // where it is put back into the character when it comes off
  };
  void onAddedToStage(platform::Event& e);
  void setUp();
  void placeBySkin();
  void giveTrainerTools();
  void showFaces();
  void onTick(app::Payload& tick);
  void updateTicking();
  void onMoveCheck(app::Payload& data);
  void onFoodMove(app::Payload& data);
  void onHatDown(platform::Event& e);
  void onGlassesDown(platform::Event& e);
  void takeOff(platform::Event& e, bool hat);

  void setArm(bool left, double r);
  void setLeg(bool left, double r);
  void resetLimbs();
  platform::Point shoulder(bool left) const;

  // Letting things go: put back into the character where they were given, then dropped
  // again through the world view with this character excluded.
  void releaseWorn(const std::shared_ptr<base::InteractiveObj>& obj, const platform::Point& at,
                   const platform::Point& offset);
  void releaseHat(const platform::Point& offset);
  void releaseGlass();
  void releaseGarment();
  void releaseHolder(platform::Sprite& holder, const platform::DisplayObject* keep = nullptr);
  static void releaseInPlace(platform::DisplayObject& child, IDropHandler* self);
  void wearHat(const std::shared_ptr<hats::Hat>& hat, const platform::Point& at);
  void putInHand(base::InteractiveObj& obj, bool left, bool byGrip);
  platform::Point gripOf(const base::InteractiveObj& obj) const;
  platform::Point childPos(const platform::MovieClip* c) const;

  bool setUp_ = false;
  mutable int skin_ = 0;
  int cloth_ = 0;
  int status_ = 0;
  double moodMs_ = 0;
  bool moodTimer_ = false;
  bool swinging_ = false;
  bool ticking_ = false;
  platform::Point lastPos_;

  std::shared_ptr<platform::MovieClip> body_, clothes_, hat_, glasses_, eat_;
  std::shared_ptr<platform::MovieClip> faces_[4];
  std::shared_ptr<platform::Sprite> leftHolder_, rightHolder_, headHolder_;
  std::shared_ptr<hats::Hat> lastHat_;
  Worn hatWorn_;
  std::shared_ptr<hats::Glass> lastGlass_;
  Worn glassWorn_;
  std::shared_ptr<clothesstore::Cloth> lastCloth_;
};

}  // namespace engine
