#pragma once
// Base of everything a finger can pick up. It starts a drag when pressed, answers the action
// words of the world view, the tray and the targets, glides and falls where it is sent (on its
// own per-frame event and its own millisecond stamps, so it moves on while the frame clock is
// paused), bounces, breaks after a long fall, bobs on water, and comes home when used up.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Payload.h"
#include "engine/IDropHandler.h"
#include "engine/vo/PropVo.h"
#include "platform/core/ValueFwd.h"
#include "platform/timeline/MovieClip.h"

namespace engine::base {

// Where an object was born: its place and pose, its container, and the time waited while it
// is coming back.
struct BornInfo {
  struct Props {
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0;
  } props;
  std::weak_ptr<platform::DisplayObjectContainer> parent;
  double times = 0;
};

struct FloatInfo {
  double speed = 0;   // units per ms, positive downward
  int dir = 1;
  double gspeed = 0;  // pull, units per ms squared
};

class InteractiveObj : public platform::MovieClip {
 public:
  static constexpr const char* CLASS_NAME = "ui.base::InteractiveObj";
  static constexpr double SELECTED_SCALE = 1.2;
  static constexpr double SCALE_TIME = 0.2;
  static constexpr double BREAK_DISTANCE = 200;
  static constexpr double REBORN_WAIT = 1000;
  static constexpr double REBORN_DROP = 100;

  InteractiveObj();
  ~InteractiveObj() override;

  int type = 0;
  double inHandLimit = 90;
  int gravity = 1;
  std::vector<vo::PropVo> propsVo;
  double yspeed = 0;
  int64_t lastStamp = 0;
  std::optional<BornInfo> bornInfo;
  platform::Point sourcePt;
  FloatInfo floatInfo;
  bool isFloating = false;
  std::shared_ptr<platform::MovieClip> inAni;

  virtual double bottomTopOffset() const { return 0; }
  virtual bool canBreakup() { return false; }
  // The motion step, once per frame.
  virtual void onEnterFrame(platform::Event& e);
  virtual void onDown(platform::Event& e);
  virtual void createBornInfo();
  virtual void breakup();
  virtual void reset() {}
  virtual void reborn();
  virtual void doReborn(app::Payload& tick);
  virtual void destroy();
  virtual void startFloat();
  virtual platform::Point getFloatPoint() const { return sourcePt; }
  virtual void stopFloat();
  virtual void doFloat(app::Payload& tick);
  // {type: word}; overrides run this first, then their own reaction.
  virtual void doAction(const platform::Value& action);
  // Own bounds placed at the position in the parent, without own scale or rotation, mapped
  // into `space` corner by corner (not normalised).
  virtual platform::Rectangle getValidRect(const platform::DisplayObject* space) const;
  virtual void moveTo(double tx, double ty);
  virtual void moveBy(double dx, double dy);
  virtual void moveToAndRelease(const platform::Point& pt, IDropHandler* lastHandler = nullptr);
  virtual void stopMove();
  virtual void moveByAndRelease(const platform::Point& offset, IDropHandler* lastHandler = nullptr);
  virtual void doPack(int design);
  virtual void giftIn();

  // The birth snapshot at a given place, unless one exists (for objects whose first drag was
  // begun by content: they are born where a drop first lays them down).
  void createBornInfoAt(platform::DisplayObjectContainer& container, const platform::Point& at);
  bool isMoving() const { return !propsVo.empty(); }
  // Puts the object where its pending slides and falls would leave it, and ends them.
  void finishMove();
  bool isDestroyed() const { return destroyed_; }
  // The depth sort measures a draggable object by its valid rectangle.
  std::optional<platform::Rectangle> depthRect(const platform::DisplayObject* space) const override {
    return getValidRect(space);
  }
  static platform::Value action(const std::string& word);
  static std::string actionType(const platform::Value& action);
  // The kind of any display object (0 for what is not draggable).
  static int kindOf(const platform::DisplayObject* view);

 protected:
  void startScaleTween(double to);
  void stopScaleTween();

 private:
  std::string pressEvent_;
  bool destroyed_ = false;
};

}  // namespace engine::base
