#pragma once
// Three jigsaw boards puzzle1..puzzle3 of 4, 6 and 9 slots (slot pictures o1.., hidden until
// filled) and their loose pieces o<board>_<slot>. A piece dragged within 50 units of its own
// slot fills it and is gone; the nineteenth placed piece awards the puzzle medal.
#include <string>

#include "world/kejiguan/FingerDragGame.h"

namespace world::kejiguan {

class PuzzleGame : public FingerDragGame {
 public:
  static constexpr const char* CLASS_NAME = "ui.kejiguan::PuzzleGame";
  static constexpr int BOARDS = 3;
  static constexpr int TOTAL = 19;
  static constexpr double SNAP = 50;
  static constexpr const char* FX_RIGHT = "FX_PUZZLE_RIGHT";
  // Slots of board 1..3.
  static int slotsOf(int board) { return board == 1 ? 4 : board == 2 ? 6 : board == 3 ? 9 : 0; }

  void constructed() override;
  std::string qualifiedName() const override { return CLASS_NAME; }

  int placedCount() const { return placed; }
  platform::DisplayObjectContainer* board(int i) const;
  platform::DisplayObject* slot(int i, int j) const;
  platform::DisplayObject* piece(int i, int j) const;

 protected:
  void pressed(platform::DisplayObject& item, int touchId, platform::Point pt) override;
  void dragMoved(platform::DisplayObject& item, platform::Point offset, platform::Point pt) override;
  void dragReleased(platform::DisplayObject&) override {}

 private:
  // Board and slot a piece's name gives ("o2_5": 2, 5); false for any other name.
  static bool parsePiece(const std::string& name, int& i, int& j);
  void place(platform::DisplayObject& item, platform::DisplayObject& slotPicture);

  int placed = 0;
};

}  // namespace world::kejiguan
