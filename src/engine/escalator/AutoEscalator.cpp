/*
 * Carries characters along a queue of segments, one EscalatorRider each, from handle or antiHandle
 * through start and onTick to finish. Every rider is a child of the inner container, and the ride
 * lasts only while that stays true. The ticker listener is added with the first rider and removed
 * when a tick leaves none.
 */
#include "engine/escalator/AutoEscalator.h"

#include <algorithm>
#include <cmath>

#include "app/Constant.h"
#include "app/GameData.h"
#include "app/Log.h"
#include "app/Ticker.h"
#include "engine/base/InteractiveObj.h"
#include "engine/base/Reparent.h"
#include "engine/vo/SortChildren.h"
#include "platform/core/Value.h"

namespace engine::escalator {

using platform::Point;

AutoEscalator::AutoEscalator() {
  container_ = platform::make<platform::Sprite>();
  container_->name = "riders";
}

void AutoEscalator::constructed() {
  // Riders stand in front of the stair's back wall and behind its handrail.
  addChildAt(container_, std::min(1, numChildren()));
}

void AutoEscalator::forget(const base::InteractiveObj& person) {
  // A character dropped back on the stairs mid-ride starts over instead of riding twice.
  std::erase_if(riders_, [&](auto& r) { return r->person.get() == &person; });
}

// Turns the front segment into a unit direction and a length, so speed is the same on steep and
// flat parts. At least one segment must be left.
void AutoEscalator::aim(EscalatorRider& rider) {
  const vo::LineVo& l = rider.lines.front();
  double a = l.getAngle();
  rider.xspeed = std::cos(a);
  rider.yspeed = std::sin(a);
  rider.length = l.getLength();
}

void AutoEscalator::handle(base::InteractiveObj& person) {
  auto rider = std::make_shared<EscalatorRider>();
  rider->person = person.sharedAs<base::InteractiveObj>();
  rider->targetFloor = app::GameData::floor + dir;
  rider->dir = dir;
  rider->autoRide = false;
  forget(person);
  base::moveInto(*container_, person);
  if (!lines.empty()) {
    // Read after moveInto, because the path is in the container's coordinates. This extra first
    // segment walks the character from where it was dropped to the start of the path instead of
    // making it jump.
    rider->lines.emplace_back(Point{person.x(), person.y()}, lines.front().pt1);
    rider->lines.insert(rider->lines.end(), lines.begin(), lines.end());
  }
  start(rider);
}

void AutoEscalator::antiHandle(base::InteractiveObj& person) {
  auto rider = std::make_shared<EscalatorRider>();
  rider->person = person.sharedAs<base::InteractiveObj>();
  rider->autoRide = true;
  forget(person);
  base::moveInto(*container_, person);
  rider->lines.assign(antiLines.begin(), antiLines.end());
  if (!rider->lines.empty()) {
    person.setX(rider->lines.front().pt1.x);
    person.setY(rider->lines.front().pt1.y);
  }
  start(rider);
}

void AutoEscalator::start(std::shared_ptr<EscalatorRider> rider) {
  if (rider->lines.empty()) {
    // Stairs without a path: the ride is over as soon as it starts.
    app::log(this, "no path to ride");
    finish(rider);
    return;
  }
  aim(*rider);
  riders_.push_back(std::move(rider));
  if (!ticking_) {
    ticking_ = true;
    app::Ticker::getInstance()->addListener(&AutoEscalator::onTick, this);
  }
}

void AutoEscalator::onTick(app::Payload& tick) {
  // finish broadcasts to listeners that may let go of these stairs; this reference keeps them
  // alive until the loop is done.
  auto keep = self();
  double dt = tick.number("dt");
  for (int i = int(riders_.size()) - 1; i >= 0; --i) {
    // A finished ride's announcement may start or end other rides.
    if (i >= int(riders_.size())) continue;
    auto rider = riders_[i];
    auto& p = *rider->person;
    // Something else has taken the character, for instance a finger's drag: the ride ends with no
    // announcement and no stepping off.
    if (p.parent() != container_.get()) {
      riders_.erase(riders_.begin() + i);
      continue;
    }
    double step = app::Constant::ESCALATOR_SPEED * dt;
    p.setX(p.x() + (rider->xspeed * step));
    p.setY(p.y() + (rider->yspeed * step));
    const vo::LineVo& seg = rider->lines.front();
    // Progress is measured from the segment's start. On a length of 100, a step that reaches 104
    // is pulled back to the end point and the extra 4 is dropped, so errors do not add up over the
    // path.
    if (Point::distance({p.x(), p.y()}, seg.pt1) > rider->length) {
      p.setX(seg.pt2.x);
      p.setY(seg.pt2.y);
      // This destroys the segment that seg refers to, so its end point has to be copied out first.
      rider->lines.pop_front();
      if (!rider->lines.empty()) aim(*rider);
    }
    if (rider->lines.empty()) {
      // Taken off the list before finish, so that a listener which hands the same character over
      // again does not meet the old ride.
      std::erase(riders_, rider);
      finish(rider);
    }
  }
  if (riders_.empty() && ticking_) {
    ticking_ = false;
    app::Ticker::getInstance()->removeListener(&AutoEscalator::onTick, this);
  }
}

void AutoEscalator::finish(const std::shared_ptr<EscalatorRider>& rider) {
  auto& p = *rider->person;
  if (!rider->autoRide) {
    auto data = app::makePayload();
    data->setObject("_data", rider);
    data->setObject("person", rider->person);
    data->set("targetFloor", rider->targetFloor);
    data->set("dir", rider->dir);
    app::GameData::escalatorPersonListener.broadcast(ESCALATOR, data);
    return;
  }
  // The offset is applied while the character is still in the container, so it counts in the
  // stairs' coordinates: 200 to the right and 100 up.
  p.setX(p.x() + STEP_OFF_X);
  p.setY(p.y() + STEP_OFF_Y);
  // The stairs stand in an escalator, which stands in the floor's "containerView".
  auto* escalator = parent();
  auto* floorView = escalator ? escalator->parent() : nullptr;
  if (!floorView) {
    app::log(this, "not inside an escalator on a floor; the character stays on the stairs");
    return;
  }
  base::moveInto(*floorView, p);
  vo::SortChildren::sort(*floorView, &p);
}

}  // namespace engine::escalator
