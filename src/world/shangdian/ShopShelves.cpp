/*
 * These shelves accept a dropped thing by its edges in the shelf's own space, then shift it
 * vertically to a resting line and take it in. An accepted drop goes from canAcceptItem to
 * handleDrop, which measures the thing again and passes the shift to takeInto. Sideways position
 * is kept.
 */
#include "world/shangdian/ShopShelves.h"

#include <algorithm>
#include <string>

#include "app/Constant.h"
#include "app/Log.h"
#include "engine/base/Reparent.h"
#include "world/shangdian/ShopDrop.h"

namespace world::shangdian {

using app::Constant;
using engine::vo::TouchedPointItem;
using platform::Rectangle;

namespace {
// A refuse list of the cart and the characters: shelves hold things only.
std::vector<int> thingsOnly() { return {Constant::TYPE_CART, Constant::TYPE_PERSON}; }
}  // namespace

// ---- food shelf ----

FoodHuoJia::FoodHuoJia() { disacceptableList = thingsOnly(); }

bool FoodHuoJia::canAcceptItem(const TouchedPointItem& item) {
  if (!item.view) return false;
  Rectangle r = rectIn(*item.view, *this);
  return r.left() > -504 && r.right() < 465 && r.bottom() < 272;
}

// Rows are tried in order and the first fit wins, so upper boards come first where spans overlap.
// Each limit lies a little below its line, which lets a thing slightly under a board still count
// as on it. With edges -100 to 0, a bottom of -145 gives -149, while -130 misses that row and
// gives 76.
double FoodHuoJia::landingLine(const Rectangle& r) {
  struct Row {
    double left, right, below, line;
  };
  static constexpr Row rows[] = {{-181, 112, -140, -149}, {-278, -49, 81, 76}, {0, 250, 16, 12}};
  for (auto& row : rows)
    if (r.left() > row.left && r.right() < row.right && r.bottom() < row.below) return row.line;
  return FLOOR_LINE;
}

void FoodHuoJia::handleDrop(TouchedPointItem& item) {
  auto view = item.view;
  if (!view) return;
  Rectangle r = rectIn(*view, *this);
  // Things only ever fall onto a board; one already at or below its line stays.
  double dy = std::max(0.0, landingLine(r) - r.bottom());
  takeInto(*this, *view, 0, dy, true);
}

// ---- front shelf ----

FrontHuoJia::FrontHuoJia() { disacceptableList = thingsOnly(); }

void FrontHuoJia::constructed() {
  // The holder must exist before the dishes are moved into it.
  addHolder("itemContainer", Nested::NotAsked);
  for (const char* n : {"food1", "food2", "food3"}) {
    if (auto* f = getChildByName(n)) engine::base::moveInto(*holder_, *f);
    else app::log(this, std::string("no dish ") + n + " on the front shelf");
  }
}

bool FrontHuoJia::canAcceptItem(const TouchedPointItem& item) {
  if (!item.view) return false;
  Rectangle r = rectIn(*item.view, *this);
  return r.left() > -477 && r.right() < -43 && r.bottom() > -90;
}

void FrontHuoJia::handleDrop(TouchedPointItem& item) {
  auto view = item.view;
  if (!view || !holder_) return;
  Rectangle r = rectIn(*view, *holder_);
  // This shelf only lifts: a bottom at 60 moves up 14 to the front line, and one at 20 stays.
  double dy = r.bottom() > FRONT_LINE ? FRONT_LINE - r.bottom() : 0;
  takeInto(*holder_, *view, 0, dy, true);
}

// ---- shelf with two boards ----

HuoJia::HuoJia() { disacceptableList = thingsOnly(); }

bool HuoJia::canAcceptItem(const TouchedPointItem& item) {
  if (!item.view) return false;
  Rectangle r = rectIn(*item.view, *this);
  return r.left() > -320 && r.right() < 320 && r.bottom() < 195;
}

void HuoJia::handleDrop(TouchedPointItem& item) {
  auto view = item.view;
  if (!view) return;
  Rectangle r = rectIn(*view, *this);
  double b = r.bottom(), dy = 0;
  // A bottom at -100 drops 77 to the upper board, and one at 50 drops 142 to the lower. Between
  // -23 and -11, or from 192 down, the thing stays put.
  if (b < UPPER_BOARD) dy = UPPER_BOARD - b;
  else if (b > UPPER_EDGE && b < LOWER_BOARD) dy = LOWER_BOARD - b;
  takeInto(*this, *view, 0, dy, true);
}

}  // namespace world::shangdian
