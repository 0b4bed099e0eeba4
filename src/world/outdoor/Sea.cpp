/*
 * Takes floats, boards and people dropped on the sea and settles them where they belong.
 * canAcceptItem applies a rule per type, handleDrop moves the thing into the sea's coordinates,
 * and floatOffset or pierOffset then works out the shift to the water or the pier. A sail board is
 * exchanged for a plain surfboard before that shift is measured.
 */
#include "world/outdoor/Sea.h"

#include <algorithm>
#include <cmath>

#include "app/Constant.h"
#include "app/Log.h"
#include "app/rewards/RewardsCollection.h"
#include "engine/base/InteractiveObj.h"
#include "engine/base/Reparent.h"
#include "engine/vo/SortChildren.h"
#include "platform/core/Value.h"
#include "platform/timeline/ClassRegistry.h"
#include "world/outdoor/SeaFloaters.h"

namespace world::outdoor {

using app::Constant;
using engine::base::InteractiveObj;
using platform::Point;
using platform::Rectangle;

namespace {
Point centreOf(const Rectangle& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
// Valid rectangles are mapped corner by corner; the settling rules want them upright.
Rectangle upright(const Rectangle& r) {
  // A mirrored rectangle can have a negative size: x 50 with width -20 becomes x 30 with width 20.
  double l = std::min(r.x, r.x + r.width), t = std::min(r.y, r.y + r.height);
  return {l, t, std::abs(r.width), std::abs(r.height)};
}
}  // namespace

Sea::Sea()
    : shore_({-1871, -212}, {-196, 532}),
      pier_(engine::vo::LineVo::parseLines({{2885, -138}, {2997, -224}, {3093, -265}, {3200, -294}})) {
  acceptableList = {Constant::TYPE_YOU_YONG_QUAN, Constant::TYPE_YOU_YONG_QUAN_TIAN_E, Constant::TYPE_HUA_BAN,
                    Constant::TYPE_FAN_CHUAN_BAN, Constant::TYPE_PERSON};
}

double Sea::pierY(double x) const {
  for (auto& seg : pier_)
    if (seg.containX(x)) return seg.getY(x);
  // NaN marks an x off the pier, since any real number could be a height; callers test it with
  // isfinite.
  return std::nan("");
}

bool Sea::onWaterSide(const InteractiveObj& obj) const {
  Point c = centreOf(upright(obj.getValidRect(this)));
  // A centre exactly on the shore line counts as water.
  return !(c.x < shoreX(c.y));
}

bool Sea::canAcceptItem(const engine::vo::TouchedPointItem& item) {
  auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
  if (!obj) return false;
  switch (obj->type) {
    case Constant::TYPE_HUA_BAN: {
      auto* board = dynamic_cast<HuaBan*>(obj);
      // A board that is not empty is taken on either side of the shore; an empty one only on the
      // water side.
      return (board && !board->isEmpty()) || onWaterSide(*obj);
    }
    case Constant::TYPE_FAN_CHUAN_BAN:
      return onWaterSide(*obj);
    case Constant::TYPE_PERSON: {
      Point at = engine::base::positionIn(*obj, *this);
      return at.x > PIER_LEFT && at.y < PIER_TOP;
    }
    case Constant::TYPE_YOU_YONG_QUAN:
    case Constant::TYPE_YOU_YONG_QUAN_TIAN_E:
      // Taken wherever they are let go, because floatOffset brings them to the water afterwards.
      return true;
    default:
      return false;
  }
}

Point Sea::floatOffset(const Rectangle& start) const {
  Rectangle r = upright(start);
  double dx = 0, dy = 0;
  if (r.bottom() < WATER_TOP) dy = WATER_TOP - r.bottom();
  else if (r.bottom() > WATER_BOTTOM) dy = WATER_BOTTOM - r.bottom();
  Point c = centreOf(r);
  // The shore slants, so it is read at the corrected height, after dy is known.
  double line = shoreX(r.bottom() + dy);
  if (c.x < line) dx = line - c.x;
  // Replaces the shore shift instead of adding to it. The new dx is the larger one, so the centre
  // is not pushed back over the shore.
  if (r.top() + dy < FAR_LINE && r.left() + dx < FAR_LEFT) dx = FAR_LEFT - r.left();
  r.offset(dx, dy);
  // A thing that would lie on the sandbar is lifted to float behind it.
  if (r.right() > BAR_LEFT && r.left() < BAR_RIGHT && r.bottom() > BAR_TOP) dy -= r.bottom() - BAR_TOP;
  return {dx, dy};
}

Point Sea::pierOffset(Point at) const {
  // Someone at x 2800 is brought 85 right to the pier's start at 2885. At x 2941 the edge is at
  // -181, so a y of -250 comes down 69, while a lower position keeps its height.
  double x = std::clamp(at.x, pier_.front().pt1.x, pier_.back().pt2.x);
  double y = pierY(x);
  return {x - at.x, std::isfinite(y) && at.y < y ? y - at.y : 0};
}

void Sea::handleDrop(engine::vo::TouchedPointItem& item) {
  auto view = item.view;
  auto* obj = dynamic_cast<InteractiveObj*>(view.get());
  if (!obj) return;
  engine::base::moveInto(*this, *obj);
  if (obj->type == Constant::TYPE_FAN_CHUAN_BAN) {
    auto medals = app::rewards::RewardsCollection::getInstance();
    if (!medals->hasGot(app::rewards::RewardsCollection::MEDAL_SEA_EXPLORER))
      medals->show(app::rewards::RewardsCollection::MEDAL_SEA_EXPLORER);
    auto board = platform::ClassRegistry::instance().create<HuaBan>(HUA_BAN_CLASS);
    if (!board) {
      app::log(this, "no surfboard art; the sail board floats as it is");
    } else {
      auto* sail = dynamic_cast<FanChuanBan*>(obj);
      // Type 1 is the fallback when the dropped object is not a FanChuanBan.
      board->setBanType(sail ? sail->huaBanType : 1);
      board->setX(obj->x());
      board->setY(obj->y());
      obj->stopMove();
      removeChild(obj);
      addChild(board);
      // From here view keeps the new board alive and obj points to it, so the shift, the InWater
      // action and the sorting apply to the replacement.
      view = board;
      obj = board.get();
    }
  }
  Point move = obj->type == Constant::TYPE_PERSON ? pierOffset({obj->x(), obj->y()})
                                                  : floatOffset(obj->getValidRect(this));
  obj->moveBy(move.x, move.y);
  obj->doAction(InteractiveObj::action("InWater"));
  engine::vo::SortChildren::sort(*this, obj, move);
}

}  // namespace world::outdoor
