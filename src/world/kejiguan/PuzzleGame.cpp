/*
 * Hides the slot pictures, listens for presses on the loose pieces and checks a dragged piece
 * against its slot on every move. Names tie the parts together: a piece's name yields the board
 * and slot numbers that look up its target. Placing happens during the drag and not on release, so
 * a piece let go elsewhere stays where it is. A placed piece is hidden and no longer listened to,
 * so it counts once.
 */
#include "world/kejiguan/PuzzleGame.h"

#include <cstdio>

#include "app/Log.h"
#include "app/rewards/RewardsCollection.h"
#include "app/sound/SoundCtrller.h"

namespace world::kejiguan {

using app::rewards::RewardsCollection;
using platform::Point;

void PuzzleGame::constructed() {
  FingerDragGame::constructed();
  stop();
  for (int i = 1; i <= BOARDS; ++i) {
    auto* b = board(i);
    if (!b) {
      app::log(this, "no board", "puzzle" + std::to_string(i), "in the art");
      continue;
    }
    if (auto* c = b->getChildByName("complete")) c->setVisible(false);
    for (int j = 1; j <= slotsOf(i); ++j) {
      if (auto* s = slot(i, j)) s->setVisible(false);
      else app::log(this, "board", "puzzle" + std::to_string(i), "has no slot", "o" + std::to_string(j));
    }
  }
  for (int i = 1; i <= BOARDS; ++i)
    for (int j = 1; j <= slotsOf(i); ++j) {
      if (auto* p = piece(i, j)) listenPress(*p);
      else app::log(this, "no piece", "o" + std::to_string(i) + "_" + std::to_string(j), "in the art");
    }
}

platform::DisplayObjectContainer* PuzzleGame::board(int i) const {
  return child<platform::DisplayObjectContainer>("puzzle" + std::to_string(i));
}

platform::DisplayObject* PuzzleGame::slot(int i, int j) const {
  auto* b = board(i);
  return b ? b->getChildByName("o" + std::to_string(j)) : nullptr;
}

platform::DisplayObject* PuzzleGame::piece(int i, int j) const {
  return getChildByName("o" + std::to_string(i) + "_" + std::to_string(j));
}

bool PuzzleGame::parsePiece(const std::string& name, int& i, int& j) {
  int used = 0;
  // %n stores the number of characters read and is not counted in the result, so 2 means both
  // numbers were found. "o2_5" reads 4 of 4 characters; "o2_5x" reads 4 of 5 and is refused.
  if (std::sscanf(name.c_str(), "o%d_%d%n", &i, &j, &used) != 2 || used != int(name.size())) return false;
  // "o2_7" is refused here, as board 2 has six slots.
  return i >= 1 && i <= BOARDS && j >= 1 && j <= slotsOf(i);
}

void PuzzleGame::pressed(platform::DisplayObject& item, int touchId, Point pt) {
  if (isDragged(&item)) return;
  startDrag(item, touchId, Point{pt.x - item.x(), pt.y - item.y()});
  // The last child is drawn over its siblings, so the held piece passes in front of the others.
  setChildIndex(&item, numChildren() - 1);
}

void PuzzleGame::dragMoved(platform::DisplayObject& item, Point offset, Point pt) {
  item.setX(pt.x - offset.x);
  item.setY(pt.y - offset.y);
  int i = 0, j = 0;
  if (!parsePiece(item.name, i, j)) return;
  auto* b = board(i);
  auto* s = slot(i, j);
  if (!b || !s) return;
  // Boards are neither scaled nor turned, so a slot's point is the two origins added.
  Point slotPt{b->x() + s->x(), b->y() + s->y()};
  // With a board at 300, 200 and its slot at 40, 30 the target is 340, 230. A piece at 370, 270 is
  // exactly 50 away and is not yet taken.
  if (Point::distance(Point{item.x(), item.y()}, slotPt) < SNAP) place(item, *s);
}

void PuzzleGame::place(platform::DisplayObject& item, platform::DisplayObject& slotPicture) {
  slotPicture.setVisible(true);
  endDrag(&item);
  item.setVisible(false);
  unlistenPress(item);
  app::sound::SoundCtrller::getInstance()->showFx(FX_RIGHT);
  ++placed;
  // 4 + 6 + 9 slots make 19, so the medal needs all three boards filled.
  if (placed == TOTAL) {
    auto rc = RewardsCollection::getInstance();
    if (rc && !rc->hasGot(RewardsCollection::MEDAL_PUZZLE)) rc->show(RewardsCollection::MEDAL_PUZZLE);
  }
}

}  // namespace world::kejiguan
