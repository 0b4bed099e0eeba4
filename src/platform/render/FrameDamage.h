#pragma once
// What changed on the screen since the last frame. Each frame the tree is walked as the
// painter walks it (visibility, alpha, transforms, scroll rects, masks, groups) and every part
// that would put pixels on the target leaves a mark: a hash of all that decides its pixels
// (content stamp, Graphics and bitmap versions, text, matrix, alpha, blend, clip) and the
// device box it covers. Parts wholly off the target leave none, so their changes cost nothing.
// Comparing the marks with the last frame's gives the damage: nothing when they are equal, else
// the box of the marks that differ, before and after.
#include <cstdint>
#include <vector>

#include "platform/core/DisplayObject.h"

namespace platform {

// Whole pixels of a frame buffer; empty when w or h is 0.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  long long area() const { return empty() ? 0 : (long long)w * h; }
  bool operator==(const PixelRect& o) const { return x == o.x && y == o.y && w == o.w && h == o.h; }
};

class FrameDamage {
 public:
  // Records the frame that `root` shows on a width by height target over `background` and
  // returns where its pixels may differ from the last recorded frame: the whole target on the
  // first frame, after reset, or when the size or background changed.
  PixelRect update(const DisplayObject& root, int width, int height, uint32_t background);
  // The next update reports the whole target.
  void reset() { valid_ = false; }
  size_t marks() const { return cur_.size(); }

 private:
  struct Box {
    double l = 0, t = 0, r = 0, b = 0;
    bool empty() const { return !(r > l) || !(b > t); }
    Box intersect(const Box& o) const;
    Box unite(const Box& o) const;
  };
  struct Mark {
    uint64_t hash = 0;
    Box box;
  };

  void walk(const DisplayObject& o, const Matrix& parentM, double alpha, bool isRoot);
  void mark(const DisplayObject& o, const Matrix& m, double alpha, int blend);
  uint64_t maskHash(const DisplayObject& o, const Matrix& m, int depth) const;
  bool isMask(const DisplayObject* o) const;
  void collectMasks(const DisplayObject& o);
  PixelRect diff() const;

  std::vector<Mark> prev_, cur_;
  std::vector<const DisplayObject*> masks_;
  Box clip_;
  int w_ = 0, h_ = 0;
  uint32_t background_ = 0;
  bool valid_ = false;
};

}  // namespace platform
