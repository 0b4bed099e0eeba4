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
//
// The walk skips what did not change: a subtree with no change recorded since the last frame
// (DisplayObject::changed) that is walked in the same setting as then (matrix, alpha, clips,
// scroll layer) leaves the same marks as then, which are taken over without looking inside.
// Pictures, texts and masks record no changes of their own (a BitmapData may be shown by many
// Bitmaps), so the subtrees that hold them are looked into every frame, down to them.
#include <cstdint>
#include <unordered_map>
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
  void reset() {
    valid_ = false;
    entries_.clear();
    keptEntries_ = 0;
  }
  size_t marks() const { return curFrame_.marks.size(); }

 private:
  struct Box {
    double l = 0, t = 0, r = 0, b = 0;
    bool operator==(const Box&) const = default;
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
  // A hash of all that a subtree's walk takes from around it, as the marks' hashes are.
  using Setting = uint64_t;
  // What a subtree left in the frame of generation `gen`.
  struct Entry {
    Setting setting = 0;
    uint64_t gen = 0;
    uint32_t first = 0, count = 0;            // its marks
    uint32_t layerFirst = 0, layerCount = 0;  // the scroll layers opened inside it
    int layerIn = -1;                         // the scroll layer it was walked in
    size_t layerParts = 0;                    // the parts it counted to that layer
    bool watched = false;                     // holds what records no changes: looked into every frame
  };

  // Walks a subtree, or takes over what it left last frame; true when it must be watched.
  bool walk(const DisplayObject& o, const Matrix& parentM, double alpha, bool isRoot);
  bool visit(const DisplayObject& o, const Matrix& parentM, double alpha, bool isRoot);
  Setting setting(const Matrix& parentM, double alpha, bool isRoot) const;
  void takeOver(const Entry& e);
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
  std::unordered_map<const DisplayObject*, Entry> entries_;
  size_t keptEntries_ = 0;  // entries left by the last clean-up
  uint64_t gen_ = 0;        // the frame last recorded
  uint64_t epoch_ = 0;      // started by the last update: changes from it on are new to the next
  uint64_t walkSince_ = 0;  // the same for the walk under way
  uint64_t allChanges_ = 0;
  const DisplayObject* root_ = nullptr;
  bool reuse_ = false;      // whether this walk may take over last frame's marks
};

}  // namespace platform
