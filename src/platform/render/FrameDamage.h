#pragma once
// What changed on the screen since the last frame. Each frame the tree is walked as the
// painter walks it (visibility, alpha, transforms, scroll rects, masks, groups) and every part
// that would put pixels on the target leaves a mark: a hash of all that decides its pixels
// (content stamp, Graphics and bitmap versions, text, matrix, alpha, blend, clip) and the
// device box it covers. Parts wholly off the target leave none, so their changes cost nothing.
// Comparing the marks with the last frame's gives the damage: nothing when they are equal, else
// the boxes of the marks that differ, before and after.
//
// A scroll layer (DisplayObject::scrollLayer) that moved by whole pixels with nothing inside it
// changed lets the damage start from the last frame shifted by that much: then only what the
// shift uncovers, what changed within the layer and what does not pan with it (drawn over or
// under it) is drawn again.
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

// How to bring the last frame's pixels to this frame's: move them all by (dx, dy), then draw
// the rectangles again.
struct Damage {
  int dx = 0, dy = 0;
  std::vector<PixelRect> rects;
  bool shifted() const { return dx != 0 || dy != 0; }
  bool empty() const { return !shifted() && rects.empty(); }
  long long area() const;
  PixelRect bounds() const;
};

class FrameDamage {
 public:
  // Records the frame that `root` shows on a width by height target over `background` and
  // returns how the last recorded frame becomes it: the whole target on the first frame, after
  // reset, or when the size or background changed.
  Damage update(const DisplayObject& root, int width, int height, uint32_t background);
  // The next update reports the whole target.
  void reset() { valid_ = false; }
  size_t marks() const { return curFrame_.marks.size(); }

 private:
  struct Box {
    double l = 0, t = 0, r = 0, b = 0;
    bool empty() const { return !(r > l) || !(b > t); }
    Box intersect(const Box& o) const;
    Box moved(double dx, double dy) const { return {l + dx, t + dy, r + dx, b + dy}; }
  };
  struct Mark {
    uint64_t hash = 0;  // everything, the screen position included
    uint64_t rel = 0;   // the same within its scroll layer, the layer's position left out
    Box box;
    int layer = -1;
  };
  struct Layer {
    const DisplayObject* obj = nullptr;
    double x = 0, y = 0;  // whole device pixels
    size_t marks = 0;
  };
  struct Frame {
    std::vector<Mark> marks;
    std::vector<Layer> layers;
  };

  void walk(const DisplayObject& o, const Matrix& parentM, double alpha, bool isRoot);
  void mark(const DisplayObject& o, const Matrix& m, double alpha, int blend);
  // A part's hash within the current scroll layer.
  uint64_t placed(uint64_t h, const Matrix& m, double alpha) const;
  uint64_t maskHash(const DisplayObject& o, const Matrix& m, int depth) const;
  bool isMask(const DisplayObject* o) const;
  void collectMasks(const DisplayObject& o);
  Damage diff() const;
  // The damage when the last frame's pixels first move by (dx, dy) with the layers that moved
  // so; false when a shift cannot serve.
  bool diffShifted(int dx, int dy, Damage& out) const;

  Frame prevFrame_, curFrame_;
  std::vector<const DisplayObject*> masks_;
  Box clip_;
  Box layerClip_;      // the clips set inside the current scroll layer, in device space
  int layer_ = -1;     // the scroll layer being walked
  int groups_ = 0;     // groups being walked (a layer inside one is not shifted)
  int w_ = 0, h_ = 0;
  uint32_t background_ = 0;
  bool valid_ = false;
};

}  // namespace platform
