#pragma once
// Surfaces of drawn content (an object's own Graphics, a text field) as it is shown, so that a
// frame copies what did not change. Entries are found by content identity, a stamp that
// changes with the content, the shown scale and rotation, and the quarter pixel the content
// sits at; least recently used entries go when the memory cap is reached.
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
    uint64_t linearKey = 0;  // scale, rotation and skew, finely quantised
    int fx = 0, fy = 0;      // quarter-pixel offset
  };
  struct Entry {
    Key key;
    cairo_surface_t* surface = nullptr;
    double ux = 0, uy = 0;  // surface = linear part * local + (ux, uy)
    size_t bytes = 0;
    uint64_t lastFrame = 0;
  };

  explicit RasterCache(size_t limitBytes = size_t(128) << 20);
  ~RasterCache();
  RasterCache(const RasterCache&) = delete;
  RasterCache& operator=(const RasterCache&) = delete;

  // The entry for a key, or null. A stamp other than the id's last drops its old surfaces.
  const Entry* find(const Key& key);
  // After a miss: whether a surface is worth making now. Content whose scale or rotation
  // changes from frame to frame (a tween) is drawn directly until it settles.
  bool shouldCreate(const Key& key);
  // Takes ownership of the surface; may evict others.
  const Entry* insert(const Key& key, cairo_surface_t* surface, double ux, double uy);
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
    uint64_t missCur[2] = {0, 0}, missPrev[2] = {0, 0};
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
