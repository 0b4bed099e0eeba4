#pragma once
// Surfaces of drawn content (an object's own Graphics, a text field) at the scale it is
// shown, so that a frame blits what did not change. Entries are found by content identity,
// a stamp that changes with the content, the scale and (for unrotated blits) the sub-pixel
// offset; least recently used entries go when the memory cap is reached.
#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>
#include <vector>

#include "platform/render/Renderer.h"

namespace platform {

class RasterCache {
 public:
  struct Key {
    const void* id = nullptr;
    uint64_t stamp = 0;
    int64_t scaleKey = 0;  // both scales, finely quantised
    int fx = 0, fy = 0;    // quarter-pixel offset, or -1 for rotated blits
  };
  struct Entry {
    Key key;
    cairo_surface_t* surface = nullptr;
    double sx = 1, sy = 1;  // scale the surface was drawn at
    double ux = 0, uy = 0;  // surface = local * scale + (ux, uy)
    size_t bytes = 0;
    uint64_t lastFrame = 0;
  };

  explicit RasterCache(size_t limitBytes = size_t(128) << 20);
  ~RasterCache();
  RasterCache(const RasterCache&) = delete;
  RasterCache& operator=(const RasterCache&) = delete;

  // The entry for a key, or null. A stamp other than the id's last drops its old surfaces.
  const Entry* find(const Key& key);
  // After a miss: whether a surface is worth making now. Content whose scale changes from
  // frame to frame (a tween) is drawn directly until it settles.
  bool shouldCreate(const Key& key);
  // Takes ownership of the surface; may evict others.
  const Entry* insert(const Key& key, cairo_surface_t* surface, double sx, double sy, double ux, double uy);
  void noteDirect() { ++stats_.direct; }

  void beginFrame();
  void endFrame();
  void clear();
  void setLimit(size_t bytes);
  size_t limit() const { return limit_; }
  CacheStats stats() const;
  void resetStats();

 private:
  using List = std::list<Entry>;
  struct PerId {
    uint64_t stamp = 0;
    std::vector<List::iterator> entries;
    // Scales missed in the current and the previous frame, for shouldCreate.
    uint64_t missFrame = 0;
    int64_t missCur[2] = {0, 0}, missPrev[2] = {0, 0};
    int nCur = 0, nPrev = 0;
    uint64_t lastSeen = 0;
  };
  void erase(List::iterator it);
  void evictTo(size_t bytes);
  List lru_;  // most recent first
  std::unordered_map<const void*, PerId> ids_;
  size_t limit_;
  size_t bytes_ = 0;
  uint64_t frame_ = 1;
  CacheStats stats_;
};

}  // namespace platform
