/*
 * Shows one character from its art clips and decides what happens to things brought near it. The
 * skin number in the instance name chooses body, garment, hat and the placement of the parts.
 * Things hovering near lift an arm, food that reaches the mouth is eaten in mid-drag, and the rest
 * comes in through canAcceptItem, a coarse test, and then handleDrop, which picks garment,
 * glasses, hat, hand, mouth or head. A worn piece is kept as an object outside the tree while a
 * clip's frame shows its picture; letting it go puts the object back. Mood and limb swing share
 * one ticker listener.
 */
#include "engine/Person.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/Clips.h"
#include "app/Constant.h"
#include "app/GameData.h"
#include "app/Log.h"
#include "app/MouseTouch.h"
#include "app/Ticker.h"
#include "app/rewards/RewardsCollection.h"
#include "app/sound/SoundCtrller.h"
#include "engine/IEatable.h"
#include "engine/base/Reparent.h"
#include "engine/clothesstore/Cloth.h"
#include "engine/events/DragEvent.h"
#include "engine/hats/Glass.h"
#include "engine/hats/Hat.h"
#include "platform/core/PointerEvent.h"
#include "platform/core/Single.h"
#include "platform/core/Value.h"
#include "platform/timeline/ClassRegistry.h"
#include "platform/tween/Tween.h"

namespace engine {

using app::Constant;
using platform::Point;
using platform::Rectangle;

namespace {

// The order is the index into faces_, and showFaces relies on it.
constexpr const char* FACE_NAMES[4] = {"normal", "happy", "talk", "sleep"};
// Arms first, then legs, left before right; armRotation and legRotation index into it.
constexpr const char* LIMBS[] = {"leftArm", "rightArm", "leftLeg", "rightLeg"};
constexpr int PIRATE_GARMENT = 23;
constexpr double PIRATE_HAT_SHIFT = -50;
constexpr double GARMENT_SHIFT = -150;
// In the character's coordinates, where y grows downwards: a thing whose bottom edge is below this
// line goes to a hand, a higher one to the head.
constexpr double HAND_ITEM_LINE = -60;
constexpr double SAIL_BOARD_FIT = 80;
constexpr double SKIN8_EAT_Y = -380;

void sound(const char* id) { app::sound::SoundCtrller::getInstance()->showFx(id); }

// Null when the child is missing and also when it is not a clip.
std::shared_ptr<platform::MovieClip> clipChild(platform::DisplayObjectContainer& c, const char* n) {
  auto* o = c.getChildByName(n);
  return o ? std::dynamic_pointer_cast<platform::MovieClip>(o->self()) : nullptr;
}

// Whether a clip's current frame draws anything.
bool showsArt(const platform::MovieClip& c) {
  auto* g = c.ownGraphics();
  return (g && !g->empty()) || c.numChildren() > 0;
}

void removeFromParent(platform::DisplayObject& o) {
  if (auto* p = o.parent()) p->removeChild(&o);
}

Point centreOf(const Rectangle& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

}  // namespace

const Person::Placement& Person::placementFor(int skin) {
  static const Placement table[13] = {
      {2, -196, 2, -196, {}, {}, 1, -222, 1, -98},
      {2, -196, 2, -196, {}, {}, 1, -222, 1, -98},
      {2, -196, 2, -196, {}, {}, 1, -222, 1, -98},
      {2, -196, 2, -196, {}, {}, 1, -222, 1, -98},
      {2, -196, 0, -175, {}, {}, 1, -210, 1, -98},
      {-3, -170, 4, -132, 32.0, 0.77, -3, -160, 1, -98},
      {1, -204, 0, -192, {}, 0.87, -3, -220, 1, -98},
      {5, -343, 0.6, -328, {}, 0.768, 0, -349, 0, -251},
      {-1, -190, -1, -156, {}, 0.823, -2, -177, 1, -98},
      {0, -190, 3, -182, {}, {}, -4, -168, 1, -98},
      {5, -190, 3, -182, {}, {}, -4, -168, 1, -98},
      {5, -190, 3, -192, {}, {}, -4, -168, 1, -98},
      {0, -245, 3, -202, {}, {}, -6, -241, 1, -98},
  };
  // Numbers outside 1 to 13 fall to the nearest row: 0 reads the first and 20 the last. A row's
  // empty optional leaves the art's own rotation or scale alone, as placeBySkin shows.
  return table[std::clamp(skin, 1, 13) - 1];
}

Person::Person() { type = Constant::TYPE_PERSON; }

Person::~Person() = default;

void Person::constructed() {
  addEventListener(platform::Event::ADDED_TO_STAGE, platform::EventListener(this, &Person::onAddedToStage));
}

void Person::onAddedToStage(platform::Event& e) {
  // A character is added again whenever it changes scene, so only its own first arrival builds it.
  if (e.target() != this || setUp_) return;
  setUp();
}

int Person::skin() const {
  // Read from the name on the first call and then kept, so the name must be set before that:
  // "person7" gives 7, while "person", "personX" and "person40" all end as 1 with a log line. Zero
  // means not read yet.
  if (!skin_) {
    const std::string prefix = "person";
    if (name.rfind(prefix, 0) == 0 && name.size() > prefix.size()) {
      try {
        skin_ = std::stoi(name.substr(prefix.size()));
      } catch (...) {
        skin_ = 0;
      }
    }
    if (skin_ < 1 || skin_ > 13) {
      app::log(this, "no skin in the instance name", name, "; skin 1 is shown");
      skin_ = 1;
    }
  }
  return skin_;
}

// ---- set-up ----

void Person::setUp() {
  setUp_ = true;
  body_ = clipChild(*this, "body");
  clothes_ = clipChild(*this, "clothes");
  for (int i = 0; i < 4; ++i) faces_[i] = clipChild(*this, FACE_NAMES[i]);
  eat_ = clipChild(*this, "eat");
  hat_ = clipChild(*this, "hat");
  glasses_ = clipChild(*this, "glasses");
  // The art is the asset contract; a missing part is made empty so that nothing below breaks.
  auto ensure = [this](std::shared_ptr<platform::MovieClip>& c, const char* n) {
    if (c) return;
    app::log(this, "the art has no child", n);
    c = platform::make<platform::MovieClip>();
    c->name = n;
    addChild(c);
  };
  ensure(body_, "body");
  ensure(clothes_, "clothes");
  for (int i = 0; i < 4; ++i) ensure(faces_[i], FACE_NAMES[i]);
  ensure(eat_, "eat");
  ensure(hat_, "hat");
  ensure(glasses_, "glasses");
  // The last frame is the one for nothing worn; takeOff returns to it as well.
  glasses_->gotoAndStop(glasses_->totalFrames());
  hat_->gotoAndStop(hat_->totalFrames());
  // The press is then reported on the clip itself and not on a piece of art inside it.
  hat_->mouseChildren = false;
  glasses_->mouseChildren = false;

  // Each hand holder has its origin at the shoulder, so turning it by the arm's angle carries the
  // held thing along with the hand.
  leftHolder_ = platform::make<platform::Sprite>();
  leftHolder_->name = "leftHolder";
  Point ls = shoulder(true);
  leftHolder_->setX(ls.x), leftHolder_->setY(ls.y);
  addChild(leftHolder_);
  rightHolder_ = platform::make<platform::Sprite>();
  rightHolder_->name = "rightHolder";
  Point rs = shoulder(false);
  rightHolder_->setX(rs.x), rightHolder_->setY(rs.y);
  addChild(rightHolder_);
  headHolder_ = platform::make<platform::Sprite>();
  headHolder_->name = "headHolder";
  addChild(headHolder_);

  // The kinds a character refuses are added to whatever the list already holds, without
  // duplicates.
  for (int k : {Constant::TYPE_PERSON, Constant::TYPE_NAN_GUA_CHE, Constant::TYPE_HAI_BAO, Constant::TYPE_HAI_TUN})
    if (std::find(disacceptableList.begin(), disacceptableList.end(), k) == disacceptableList.end())
      disacceptableList.push_back(k);

  int s = skin();
  setSkin(s);
  // The starting garment has the same number as the skin.
  setCloth(s);
  // The frame must be shown before showsArt can judge it.
  hat_->gotoAndStop(s);
  // A hat frame with art but no hat class behind it (the model hats' frames) is no starting hat.
  std::string hatClass = hats::Hat::CLASS_PREFIX + std::to_string(s);
  auto& reg = platform::ClassRegistry::instance();
  std::shared_ptr<hats::Hat> startHat;
  if (showsArt(*hat_) && reg.hasClass(hatClass)) startHat = reg.create<hats::Hat>(hatClass);
  // The point is where the hat will reappear when it is let go. The starting hat uses the
  // character's origin; a hat put on later uses the hat clip's position.
  if (startHat) wearHat(startHat, {0, 0});
  else hat_->gotoAndStop(hat_->totalFrames());

  placeBySkin();
  // setStatus returns at once when the mood is unchanged, so the field is cleared before the first
  // mood is asked for.
  status_ = 0;
  setStatus(NORMAL);
  // Skin 12 alone starts with something in each hand.
  if (s == 12) giveTrainerTools();

  app::Constant::moveListener.addListener(Constant::MOVE_CHECK, &Person::onMoveCheck, this);
  app::GameData::foodListener.addListener(&Person::onFoodMove, this);
  app::MouseTouch::addEventListener(*hat_, platform::MouseEvent::MOUSE_DOWN,
                                    platform::EventListener(this, &Person::onHatDown));
  app::MouseTouch::addEventListener(*glasses_, platform::MouseEvent::MOUSE_DOWN,
                                    platform::EventListener(this, &Person::onGlassesDown));
}

void Person::placeBySkin() {
  const Placement& p = placementFor(skin());
  glasses_->setX(p.glassesX), glasses_->setY(p.glassesY);
  hat_->setX(p.hatX), hat_->setY(p.hatY);
  if (p.hatRotation) hat_->setRotation(*p.hatRotation);
  if (p.hatScale) hat_->setScale(*p.hatScale);
  headHolder_->setX(p.headX), headHolder_->setY(p.headY);
  // Skin 8 needs its eating clip at a height of its own; for the others the art's position stands.
  if (skin() == 8) eat_->setY(SKIN8_EAT_Y);
}

void Person::giveTrainerTools() {
  auto& reg = platform::ClassRegistry::instance();
  auto place = [&](const char* cls, platform::Sprite& holder, Point at) {
    // The name is looked up first, so an unknown one leaves the hand empty with a log line and the
    // other hand is still served.
    auto tool = reg.hasClass(cls) || reg.hasSymbol(cls) ? reg.create(cls) : nullptr;
    if (!tool) {
      app::log(this, "no", cls, "for the trainer's hand yet");
      return;
    }
    // The points are given in the character's coordinates, but the tool becomes a child of the
    // holder, whose origin is the shoulder.
    Point local = localTo(&holder, at);
    tool->setX(local.x), tool->setY(local.y);
    holder.addChild(tool);
  };
  place(BIAN_ZI, *leftHolder_, {-59, -28});
  place(SHAO_ZI, *rightHolder_, {36, -34});
}

// ---- skin, garment, mood ----

platform::MovieClip* Person::part(const std::string& n) const {
  if (n == "body") return body_.get();
  if (n == "clothes") return clothes_.get();
  if (n == "hat") return hat_.get();
  if (n == "glasses") return glasses_.get();
  if (n == "eat") return eat_.get();
  for (int i = 0; i < 4; ++i)
    if (n == FACE_NAMES[i]) return faces_[i].get();
  return nullptr;
}

void Person::setSkin(int s) {
  // Replaces the number read from the name, so skin() and the placement lookups follow it from now
  // on.
  skin_ = std::clamp(s, 1, 13);
  if (body_) {
    for (const char* n : {"body", "leftArm", "rightArm", "leftLeg", "rightLeg", "tail"})
      if (auto* c = body_->child<platform::MovieClip>(n)) c->gotoAndStop(skin_);
  }
  for (auto& f : faces_)
    if (f) f->gotoAndStop(skin_);
}

void Person::setCloth(int id) {
  // Kept even when there are no clips yet: releaseGarment needs the number to make a garment that
  // looks like the one shown.
  cloth_ = id;
  if (!clothes_) return;
  for (const char* n : {"clothes", "leftArm", "rightArm", "leftLeg", "rightLeg"})
    if (auto* c = clothes_->child<platform::MovieClip>(n)) c->gotoAndStop(id);
}

void Person::setStatus(int s) {
  // A repeated mood neither restarts its time nor its animation: food eaten while already in EAT
  // does not prolong it.
  if (s == status_) return;
  status_ = s;
  showFaces();
  // These three moods pass back to NORMAL by themselves after MOOD_MS; NORMAL and SLEEP last until
  // something else changes them.
  moodTimer_ = s == HAPPY || s == EAT || s == TALK;
  moodMs_ = 0;
  updateTicking();
}

void Person::showFaces() {
  // The faces do not exist before set-up, and setStatus may be called earlier than that.
  if (!faces_[0]) return;
  faces_[0]->setVisible(status_ == NORMAL);
  faces_[1]->setVisible(status_ == HAPPY);
  // Eating borrows the talking face, with the eating clip shown as well.
  faces_[2]->setVisible(status_ == EAT || status_ == TALK);
  faces_[3]->setVisible(status_ == SLEEP);
  eat_->setVisible(status_ == EAT);
  // The clip plays from its first frame only while it is visible and otherwise rests there, so it
  // does not run on unseen.
  if (eat_->visible()) eat_->gotoAndPlay(1);
  else eat_->gotoAndStop(1);
}

void Person::introSelf() {
  setStatus(TALK);
  app::sound::SoundCtrller::getInstance()->showFx("FX_ANIMAL_" + std::to_string(skin()));
}

void Person::updateTicking() {
  // One listener serves both the mood's time and the swing, and it is removed when neither needs
  // it.
  bool want = moodTimer_ || swinging_;
  if (want == ticking_) return;
  ticking_ = want;
  auto t = app::Ticker::getInstance();
  if (want) t->addListener(&Person::onTick, this);
  else t->removeListener(&Person::onTick, this);
}

void Person::onTick(app::Payload& tick) {
  double dt = tick.number("dt");
  if (moodTimer_) {
    moodMs_ += dt;
    // This can take the listener off through updateTicking, but not while a swing is on.
    if (moodMs_ >= MOOD_MS) setStatus(NORMAL);
  }
  // The speed is distance over elapsed milliseconds, so a tick without time would divide by zero.
  if (swinging_ && dt > 0) {
    double vx = (x() - lastPos_.x) / dt, vy = (y() - lastPos_.y) / dt;
    lastPos_ = {x(), y()};
    const double maxR = Constant::PERSON_MAX_LEG_ROTATION;
    // Sideways movement is tested first and wins over vertical. Slower than the threshold on both
    // axes, the limbs keep their last pose until the drag stops.
    if (std::abs(vx) > SWING_SPEED) {
      double r = std::clamp(vx * SWING_FACTOR, -maxR, maxR);
      // Moving right turns only the left arm, moving left only the right one, while both legs turn
      // the same way.
      setArm(true, vx > 0 ? r : 0);
      setArm(false, vx > 0 ? 0 : r);
      setLeg(true, r);
      setLeg(false, r);
    } else if (std::abs(vy) > SWING_SPEED) {
      double r = std::clamp(vy * SWING_FACTOR, -maxR, maxR);
      // Falling spreads the arms by opposite angles. Rising leaves them as they are; the legs
      // straighten in both cases.
      if (vy > 0) {
        setArm(true, r);
        setArm(false, -r);
      }
      setLeg(true, 0);
      setLeg(false, 0);
    }
  }
}

// ---- limbs ----

Point Person::shoulder(bool left) const {
  if (!body_) return {};
  auto* arm = body_->getChildByName(left ? "leftArm" : "rightArm");
  // The arm's position is relative to the body, so the two are added: a body at (0, -20) with an
  // arm at (-40, -60) gives (-40, -80) in the character's coordinates.
  return {body_->x() + (arm ? arm->x() : 0), body_->y() + (arm ? arm->y() : 0)};
}

void Person::setArm(bool left, double r) {
  const char* n = left ? "leftArm" : "rightArm";
  if (body_)
    if (auto* a = body_->getChildByName(n)) a->setRotation(r);
  if (clothes_)
    if (auto* a = clothes_->getChildByName(n)) a->setRotation(r);
  // Skin, sleeve and holder must turn together, or the arm would leave its sleeve and the held
  // thing its hand.
  if (auto& h = left ? leftHolder_ : rightHolder_) h->setRotation(r);
}

void Person::setLeg(bool left, double r) {
  const char* n = left ? "leftLeg" : "rightLeg";
  if (body_)
    if (auto* a = body_->getChildByName(n)) a->setRotation(r);
  if (clothes_)
    if (auto* a = clothes_->getChildByName(n)) a->setRotation(r);
}

void Person::resetLimbs() {
  setArm(true, 0);
  setArm(false, 0);
  setLeg(true, 0);
  setLeg(false, 0);
}

double Person::armRotation(bool left) const {
  // The body's limb speaks for the sleeve too, since setArm gives both the same angle.
  auto* a = body_ ? body_->getChildByName(left ? LIMBS[0] : LIMBS[1]) : nullptr;
  return a ? a->rotation() : 0;
}

double Person::legRotation(bool left) const {
  auto* a = body_ ? body_->getChildByName(left ? LIMBS[2] : LIMBS[3]) : nullptr;
  return a ? a->rotation() : 0;
}

Point Person::mouthPoint() const {
  const Placement& p = placementFor(skin());
  return {p.mouthX, p.mouthY};
}

Point Person::gripPoint(bool left) const {
  auto& h = left ? leftHolder_ : rightHolder_;
  Point local{left ? LEFT_GRIP_X : RIGHT_GRIP_X, GRIP_Y};
  // Taken through the holder's matrix, so the grip moves with a raised or swinging arm and drops
  // are measured to where the hand is now.
  return h ? h->matrix().transformPoint(local) : local;
}

// ---- action words ----

void Person::doAction(const platform::Value& action) {
  InteractiveContainer::doAction(action);
  std::string word = actionType(action);
  // A drag turns the mood happy, but the mood keeps its own time, so a long drag ends with the
  // normal face while the limbs still swing.
  if (word == "SELECTED" || word == "DragStart") setStatus(HAPPY);
  else if (word == "RELEASED" || word == "DragStop") setStatus(NORMAL);
  if (word == "DragStart") {
    swinging_ = true;
    // Starts the speed from here; an older position would make the first tick look like a sudden
    // leap.
    lastPos_ = {x(), y()};
    updateTicking();
  } else if (word == "DragStop") {
    swinging_ = false;
    resetLimbs();
    updateTicking();
  }
}

// ---- hover and food ----

void Person::onMoveCheck(app::Payload& data) {
  auto view = data.object<platform::DisplayObject>("view");
  // Characters in the tray do not reach for things.
  if (!view || !isOnStage() || inTray() || !setUp_) return;
  Rectangle own = getBounds(this);
  // The margin makes the arm rise shortly before the thing touches the character.
  own.inflate(REACH_MARGIN, REACH_MARGIN);
  Rectangle o = view->getBounds(this);
  if (!own.intersects(o)) {
    // Lowers an arm that was raised for the thing before it moved out of reach.
    setArm(true, 0);
    setArm(false, 0);
    return;
  }
  Point p{o.x + o.width / 2, o.bottom()};
  // The side is the sign of x around the character's own origin; zero counts as right.
  bool left = p.x < 0;
  Point s = shoulder(left);
  // In degrees, with y downwards: 0 points right, 90 straight down, 180 left.
  double angle = std::atan2(p.y - s.y, p.x - s.x) * 180 / std::numbers::pi;
  // The subtracted angle is the direction in which the arm art hangs at rest. A thing at 150
  // degrees turns the left arm by 25; one straight to the left, at 180, would ask for 55 and gets
  // 50. On the right, a thing at 30 degrees gives -28 and one at 0 stops at -55.
  if (left) setArm(true, std::clamp(angle - 125, 0.0, 50.0));
  else setArm(false, std::clamp(angle - 58, -55.0, 0.0));
}

void Person::onFoodMove(app::Payload& data) {
  auto obj = data.object<base::InteractiveObj>("obj");
  if (!obj || !isOnStage() || !setUp_ || !visibleInTree(*this)) return;
  // Measured in the character's coordinates, the same as the mouth point it is compared with.
  Point c = centreOf(obj->getValidRect(this));
  if (Point::distance(c, mouthPoint()) >= MOUTH_REACH) return;
  auto* food = dynamic_cast<IEatable*>(obj.get());
  // The question must come before doEat, since this handler runs for each movement of the food and
  // one piece must not be counted again and again.
  if (!food || !food->canEat()) return;
  food->doEat();
  sound("FX_EAT");
  ++foodsEaten;
  auto rewards = app::rewards::RewardsCollection::getInstance();
  using app::rewards::RewardsCollection;
  // The count goes on past the medal's threshold; hasGot keeps the medal from being shown a second
  // time.
  if (foodsEaten >= FOOD_MEDAL_COUNT && !rewards->hasGot(RewardsCollection::MEDAL_FOOD))
    rewards->show(RewardsCollection::MEDAL_FOOD);
  setStatus(EAT);
}

// ---- taking a worn piece off ----

void Person::onHatDown(platform::Event& e) { takeOff(e, true); }
void Person::onGlassesDown(platform::Event& e) { takeOff(e, false); }

void Person::takeOff(platform::Event& e, bool hat) {
  std::shared_ptr<base::InteractiveObj> obj;
  if (hat) obj = lastHat_;
  else obj = lastGlass_;
  if (!obj) return;  // nothing worn: the press is the character's own
  // Otherwise the same press would travel on to the character and start a drag of that as well.
  e.stopPropagation();
  sound("FX_CLICK");
  auto* pe = dynamic_cast<platform::PointerEvent*>(&e);
  // Without a pointer position the piece comes off at the character's origin.
  Point stagePt = pe ? pe->stagePoint() : localToGlobal({0, 0});
  Point at = globalToLocal(stagePt);
  if (hat) {
    // Forgotten and hidden before it returns to the tree, so the piece is never both worn and
    // loose. From here the finger owns it.
    lastHat_.reset();
    hat_->gotoAndStop(hat_->totalFrames());
  } else {
    lastGlass_.reset();
    glasses_->gotoAndStop(glasses_->totalFrames());
  }
  obj->setX(at.x), obj->setY(at.y);
  addChild(obj);
  // The record ties the piece to the finger that pressed, so the drag that starts from this event
  // follows that finger. By now the piece is a child of the character and lies under the press.
  auto item = std::make_shared<vo::TouchedPointItem>(obj);
  item->touchedId = app::MouseTouch::touchId(e);
  item->curPoint = stagePt;
  item->touchedPoint = at;
  events::DragEvent start(events::DragEvent::DRAG_START, nullptr, item);
  obj->dispatchEvent(start);
}

// ---- drops ----

Point Person::childPos(const platform::MovieClip* c) const { return c ? Point{c->x(), c->y()} : Point{}; }

Point Person::gripOf(const base::InteractiveObj& obj) const {
  // A child of the thing named "holder" marks where it is to be gripped; without one its origin
  // serves.
  auto* h = obj.getChildByName("holder");
  Point local = h ? Point{h->x(), h->y()} : Point{0, 0};
  return obj.localTo(this, local);
}

bool Person::canAcceptItem(const vo::TouchedPointItem& item) {
  auto* obj = dynamic_cast<base::InteractiveObj*>(item.view.get());
  if (!obj) return false;
  Rectangle r = obj->getValidRect(this);
  Rectangle b = getBounds(this);
  int kind = obj->type;
  // For a hat any overlap is enough, because it is often held above the head with its centre
  // outside the bounds.
  if (kind == Constant::TYPE_HAT) return b.intersects(r);
  if (kind == Constant::TYPE_BUBBLE || kind == Constant::TYPE_OBJ_IN_HAND) {
    Point g = gripOf(*obj);
    // Judged by the grip and not by the centre, in a box around the arms: a grip at (-140, 0) is
    // accepted, one at (-160, 0) or at y 30 is not.
    return std::abs(g.x) < 150 && g.y > -250 && g.y < 30;
  }
  Point c = centreOf(r);
  return b.containsPoint(c);
}

void Person::releaseInPlace(platform::DisplayObject& child, IDropHandler* self) {
  // A zero offset lets the thing go from where it is. A child that is not an interactive object is
  // left alone.
  if (auto* o = dynamic_cast<base::InteractiveObj*>(&child)) o->moveByAndRelease({0, 0}, self);
}

void Person::releaseWorn(const std::shared_ptr<base::InteractiveObj>& obj, const Point& at, const Point& offset) {
  if (!obj) return;
  // A worn piece is outside the tree, so it is given a place and made a child again before it can
  // be let go. The character is passed along as the handler it comes from.
  obj->setX(at.x), obj->setY(at.y);
  addChild(obj);
  obj->moveByAndRelease(offset, this);
}

void Person::releaseHat(const Point& offset) {
  // Taken out of the field first, so that whatever the release sets off finds no hat worn. The hat
  // clip's frame is not touched: the caller shows the next hat or the empty frame.
  auto h = std::move(lastHat_);
  lastHat_.reset();
  if (h) releaseWorn(h, hatWorn_.at, offset);
}

void Person::releaseGlass() {
  auto g = std::move(lastGlass_);
  lastGlass_.reset();
  if (g) releaseWorn(g, glassWorn_.at, {0, 0});
}

void Person::releaseGarment() {
  // Forgotten before it is let go: a garment on the scene is never this character's to let go again.
  auto c = std::move(lastCloth_);
  lastCloth_.reset();
  // No garment object is kept for the starting clothes or the pirate suit, so one is made from the
  // number still in cloth_. That is why this must run before setCloth overwrites it.
  if (!c) {
    c = app::makeClip<clothesstore::Cloth>(clothesstore::Cloth::CLASS_NAME);
    c->gotoAndStop(cloth_);
  }
  releaseWorn(c, childPos(clothes_.get()), {GARMENT_SHIFT, 0});
}

void Person::releaseHolder(platform::Sprite& holder, const platform::DisplayObject* keep) {
  // Read from the holder itself: what another finger took away is no longer ours.
  auto children = holder.children();
  for (auto& c : children)
    if (c.get() != keep && c->parent() == &holder) releaseInPlace(*c, this);
}

void Person::wearHat(const std::shared_ptr<hats::Hat>& hat, const Point& at) {
  lastHat_ = hat;
  hatWorn_.at = at;
  // The hat's picture is a frame of the hat clip; the object itself stays out of the tree and only
  // remembers which hat it is.
  hat_->gotoAndStop(hat->hatId());
}

void Person::putInHand(base::InteractiveObj& obj, bool left, bool byGrip) {
  auto& holder = left ? leftHolder_ : rightHolder_;
  Point grip{left ? LEFT_GRIP_X : RIGHT_GRIP_X, GRIP_Y};
  // By grip, the thing's marker lands on the hand; otherwise the centre of its valid rectangle
  // does.
  if (byGrip) {
    holder->addChild(obj.self());
    auto* h = obj.getChildByName("holder");
    Point g = h ? Point{h->x(), h->y()} : Point{0, 0};
    // Only the thing's rotation and scale apply to the marker's offset, not its position.
    // Unrotated at scale 0.5, a marker at (20, -10) becomes (10, -5), so the thing is placed 10
    // left of the grip and 5 below it.
    Point d = obj.matrix().deltaTransformPoint(g);
    obj.setX(grip.x - d.x);
    obj.setY(grip.y - d.y);
    return;
  }
  base::moveInto(*holder, obj);
  // Measured after the move into the holder, so that the centre and the grip share the same
  // coordinates.
  Point c = centreOf(obj.getValidRect(holder.get()));
  obj.setX(obj.x() + (grip.x - c.x));
  obj.setY(obj.y() + (grip.y - c.y));
}

void Person::handleDrop(vo::TouchedPointItem& item) {
  auto obj = std::dynamic_pointer_cast<base::InteractiveObj>(item.view);
  if (!obj || !setUp_) {
    app::log(this, "a drop that is no draggable object, or before set-up");
    return;
  }
  // The releases below run code of other objects, so the character holds on to itself until the
  // drop is done.
  auto keep = sharedAs<Person>();
  const int kind = obj->type;
  // Measured once, before anything is moved, and the cases below compare against these values.
  // Their order is the priority; a thing that misses its special spot falls through to the hand or
  // the head at the end.
  const Rectangle r = obj->getValidRect(this);
  const Point c = centreOf(r);
  const Point clothesAt = childPos(clothes_.get());
  auto rewards = app::rewards::RewardsCollection::getInstance();
  using app::rewards::RewardsCollection;

  if (kind == Constant::TYPE_PIRATE_SUIT && Point::distance(c, clothesAt) < PIRATE_SUIT_REACH) {
    obj->stopMove();
    removeFromParent(*obj);
    // The old garment goes 150 to the left and the old hat only 50, so they do not land on each
    // other. The suit itself is not kept: only its number stays, and taking it off later makes a
    // new garment from that.
    releaseGarment();
    setCloth(PIRATE_GARMENT);
    releaseHat({PIRATE_HAT_SHIFT, 0});
    std::string pirateHat = hats::Hat::CLASS_PREFIX + std::to_string(PIRATE_GARMENT);
    if (auto h = platform::ClassRegistry::instance().create<hats::Hat>(pirateHat)) wearHat(h, {0, 0});
    // Shows the pirate hat even when no class for it is registered; it is then only a picture and
    // cannot be taken off.
    hat_->gotoAndStop(PIRATE_GARMENT);
    return;
  }
  if (kind == Constant::TYPE_CLOTHE && Point::distance(c, clothesAt) < CLOTHES_REACH) {
    if (auto garment = std::dynamic_pointer_cast<clothesstore::Cloth>(obj)) {
      // Before setCloth, as the old number may be needed to make the garment that is let go.
      releaseGarment();
      garment->stopMove();
      removeFromParent(*garment);
      lastCloth_ = garment;
      setCloth(garment->clothId());
      ++clothChanges;
      if (clothChanges >= FASHION_MEDAL_COUNT && !rewards->hasGot(RewardsCollection::MEDAL_FASHION))
        rewards->show(RewardsCollection::MEDAL_FASHION);
      return;
    }
  }
  // There is no limit upwards: with the clip at y -196, a centre anywhere above -96 counts.
  if (kind == Constant::TYPE_GLASS && c.y < glasses_->y() + 100) {
    if (auto g = std::dynamic_pointer_cast<hats::Glass>(obj)) {
      releaseGlass();
      g->stopMove();
      removeFromParent(*g);
      lastGlass_ = g;
      glassWorn_.at = childPos(glasses_.get());
      glasses_->gotoAndStop(g->glassId());
      return;
    }
  }
  if (kind == Constant::TYPE_HAT && c.y < hat_->y() + 100) {
    if (auto h = std::dynamic_pointer_cast<hats::Hat>(obj)) {
      releaseHat({0, 0});
      // The head carries either a hat or loose things, so putting on a hat clears both.
      releaseHolder(*headHolder_);
      h->stopMove();
      removeFromParent(*h);
      wearHat(h, childPos(hat_.get()));
      return;
    }
  }
  if (kind == Constant::TYPE_BUBBLE || kind == Constant::TYPE_OBJ_IN_HAND || kind == Constant::TYPE_FAN_CHUAN_BAN) {
    if (kind == Constant::TYPE_FAN_CHUAN_BAN) {
      // A scale tween still running would overwrite the size set here.
      platform::Tweens::killTweensOf(obj.get(), {"scaleX", "scaleY"});
      // Back to full scale first, so that width and height are the natural ones. A board of 160 by
      // 40 then gets min(0.5, 2) = 0.5 and ends at 80 by 20.
      obj->setScale(1);
      double w = obj->width(), h = obj->height();
      if (w > 0 && h > 0) obj->setScale(std::min(SAIL_BOARD_FIT / w, SAIL_BOARD_FIT / h));
    }
    // After the scaling, because the grip's position depends on it.
    Point g = gripOf(*obj);
    // The left hand is tried first and wins when both are in reach, even if the right one is
    // nearer.
    for (bool left : {true, false}) {
      if (Point::distance(g, gripPoint(left)) >= HAND_REACH) continue;
      auto& holder = left ? leftHolder_ : rightHolder_;
      // The dropped thing is spared in case it is already in this hand.
      releaseHolder(*holder, obj.get());
      obj->stopMove();
      putInHand(*obj, left, true);
      obj->doAction(action(left ? "inLeftHand" : "inRightHand"));
      return;
    }
  }
  if (Constant::isEatable(kind) && Point::distance(c, mouthPoint()) < MOUTH_REACH) {
    sound("FX_EAT");
    setStatus(EAT);
    // Food dropped on the mouth is sent back through reborn and does not add to foodsEaten; only
    // food eaten in mid-drag does.
    obj->reborn();
    return;
  }
  obj->stopMove();
  // What is left goes by height: a bottom edge at -40 is low enough for a hand, one at -120 goes
  // on the head.
  if (r.bottom() > HAND_ITEM_LINE) {
    double dl = Point::distance(c, {leftHolder_->x(), leftHolder_->y()});
    double dr = Point::distance(c, {rightHolder_->x(), rightHolder_->y()});
    // Compared with the shoulders, where the holders have their origins, and not with the grips; a
    // tie goes to the right.
    bool left = dl < dr;
    releaseHolder(*(left ? leftHolder_ : rightHolder_), obj.get());
    putInHand(*obj, left, false);
    obj->doAction(action("inHand"));
    return;
  }
  releaseHat({0, 0});
  // releaseHat leaves the picture of the old hat showing, so it is cleared here.
  hat_->gotoAndStop(hat_->totalFrames());
  releaseHolder(*headHolder_, obj.get());
  // Straightened before it is measured, so that the rectangle below is that of the upright thing.
  obj->setRotation(0);
  base::moveInto(*headHolder_, *obj);
  Rectangle vr = obj->getValidRect(headHolder_.get());
  // Centres the thing over the head point and rests its bottom edge on it: a rectangle from x -20,
  // 60 wide, with its bottom at 15, moves by -10 and -15.
  obj->setX(obj->x() - (vr.x + vr.width / 2));
  obj->setY(obj->y() - vr.bottom());
}

// A fresh start (Singles::resetAll) resets this too.
static const platform::Singles::StateReset resetWithSingles(&Person::resetCounters);

}  // namespace engine
