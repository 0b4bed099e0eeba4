#pragma once
// One character on a moving stair: where the ride goes, what is left of its path and how it
// moves along the current segment. It travels as the data of the "Escalator" announcement.
#include <deque>
#include <memory>

#include "engine/vo/LineVo.h"
#include "platform/core/Object.h"

namespace engine::base {
class InteractiveObj;
}

namespace engine::escalator {

class EscalatorRider : public platform::Object {
 public:
  std::shared_ptr<base::InteractiveObj> person;
  int targetFloor = 0;
  int dir = 0;
  // Rides started by a floor (antiHandle) step off by themselves; the others are announced.
  bool autoRide = false;
  std::deque<vo::LineVo> lines;
  double xspeed = 0, yspeed = 0;
  double length = 0;
};

}  // namespace engine::escalator
