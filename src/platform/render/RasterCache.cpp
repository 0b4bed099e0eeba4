/*
 * Keeps cairo surfaces in a list ordered by last use, with a table from content id to list
 * positions, so that a lookup scans one id's surfaces. Between beginFrame and endFrame a caller
 * tries find, asks shouldCreate after a miss, and hands a newly drawn surface to insert. Apart
 * from clear, removals go through erase, which keeps list, table and byte total in step.
 */
#include "platform/render/RasterCache.h"

#include <algorithm>

namespace platform {

namespace {
// Surfaces unused this many frames are dropped even under the cap: their owners may be gone.
constexpr uint64_t kMaxIdleFrames = 1800;
}

RasterCache::RasterCache(size_t limitBytes) : limit_(limitBytes) {}

RasterCache::~RasterCache() { clear(); }

void RasterCache::clear() {
  for (auto& e : lru_) cairo_surface_destroy(e.surface);
  lru_.clear();
  ids_.clear();
  bytes_ = 0;
}

void RasterCache::setLimit(size_t bytes) {
  limit_ = bytes;
  evictTo(limit_);
}

// The position leaves the id's vector first, since erasing the list node invalidates it. The id's
// record stays even with no surfaces left, and with it the miss history.
void RasterCache::erase(List::iterator it) {
  auto pid = ids_.find(it->key.id);
  if (pid != ids_.end()) {
    auto& v = pid->second.entries;
    v.erase(std::remove(v.begin(), v.end(), it), v.end());
  }
  bytes_ -= it->bytes;
  cairo_surface_destroy(it->surface);
  lru_.erase(it);
}

void RasterCache::evictTo(size_t bytes) {
  while (bytes_ > bytes && !lru_.empty()) {
    erase(std::prev(lru_.end()));
    ++stats_.evictions;
  }
}

const RasterCache::Entry* RasterCache::find(const Key& key) {
  PerId& p = ids_[key.id];
  p.lastSeen = frame_;
  if (p.stamp != key.stamp) {
    while (!p.entries.empty()) erase(p.entries.back());
    p.stamp = key.stamp;
  }
  for (auto it : p.entries) {
    const Key& k = it->key;
    if (k.linearKey == key.linearKey && k.fx == key.fx && k.fy == key.fy) {
      it->lastFrame = frame_;
      // Splicing relinks the node without invalidating iterators, so the positions stored per id
      // still hold.
      lru_.splice(lru_.begin(), lru_, it);
      ++stats_.hits;
      return &*it;
    }
  }
  return nullptr;
}

bool RasterCache::shouldCreate(const Key& key) {
  PerId& p = ids_[key.id];
  if (p.missFrame != frame_) {
    bool lastFrame = p.missFrame + 1 == frame_;
    p.nPrev = lastFrame ? p.nCur : 0;
    std::copy(p.missCur, p.missCur + 2, p.missPrev);
    p.nCur = 0;
    p.missFrame = frame_;
  }
  // True if the id missed nothing in the frame before, or missed this same scale then. After a
  // quiet frame 9, missing A in 10, B in 11 and B in 12 answers true, false, true.
  bool create = p.nPrev == 0;
  for (int i = 0; i < p.nPrev; ++i) create = create || p.missPrev[i] == key.linearKey;
  bool known = false;
  for (int i = 0; i < p.nCur; ++i) known = known || p.missCur[i] == key.linearKey;
  if (!known && p.nCur < 2) p.missCur[p.nCur++] = key.linearKey;
  return create;
}

const RasterCache::Entry* RasterCache::insert(const Key& key, cairo_surface_t* surface, double ux, double uy) {
  size_t bytes = size_t(cairo_image_surface_get_stride(surface)) * size_t(cairo_image_surface_get_height(surface));
  // Room is made before the new entry joins the list, so it cannot be evicted here itself. With a
  // cap of 100 bytes and a surface of 30, the older ones shrink to 70 or less.
  evictTo(limit_ > bytes ? limit_ - bytes : 0);
  Entry e;
  e.key = key;
  e.surface = surface;
  e.ux = ux, e.uy = uy;
  e.bytes = bytes;
  e.lastFrame = frame_;
  lru_.push_front(e);
  bytes_ += bytes;
  PerId& p = ids_[key.id];
  if (p.stamp != key.stamp) {
    while (!p.entries.empty()) erase(p.entries.back());
    p.stamp = key.stamp;
  }
  p.entries.push_back(lru_.begin());
  p.lastSeen = frame_;
  ++stats_.misses;
  return &lru_.front();
}

void RasterCache::beginFrame() { ++frame_; }

void RasterCache::endFrame() {
  while (!lru_.empty() && lru_.back().lastFrame + kMaxIdleFrames < frame_) erase(std::prev(lru_.end()));
  if (frame_ % 256 == 0) {
    for (auto it = ids_.begin(); it != ids_.end();) {
      // The margin spares records seen in the last two frames, whose misses shouldCreate may still
      // compare with.
      if (it->second.entries.empty() && it->second.lastSeen + 2 < frame_) it = ids_.erase(it);
      else ++it;
    }
  }
}

CacheStats RasterCache::stats() const {
  CacheStats s = stats_;
  s.entries = lru_.size();
  s.bytes = bytes_;
  return s;
}

void RasterCache::resetStats() { stats_ = {}; }

}  // namespace platform
