#include "platform/render/FrameDamage.h"

#include <algorithm>
#include <cmath>

#include "platform/render/ContentStamp.h"

namespace platform {

namespace {
using stamp::bitsOf;
using stamp::mix;

uint64_t mixMatrix(uint64_t h, const Matrix& m) {
  for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) h = mix(h, bitsOf(v));
  return h;
}

const DisplayObject* topOf(const DisplayObject* o) {
  while (o->parent()) o = o->parent();
  return o;
}

// What the object's own content draws, and its bounds in its own space.
uint64_t ownStamp(const DisplayObject& o, Rectangle& bounds) {
  switch (o.kind()) {
    case DisplayKind::Bitmap: {
      auto* b = dynamic_cast<const Bitmap*>(&o);
      if (!b || !b->bitmapData) return 0;
      bounds = b->bitmapData->rect();
      return mix(stamp::ofBitmap(b->bitmapData.get()), b->smoothing);
    }
    case DisplayKind::Text: {
      auto* t = dynamic_cast<const TextField*>(&o);
      if (!t) return 0;
      bounds = t->contentBounds();
      return stamp::ofText(*t);
    }
    default: {
      const Graphics* g = o.ownGraphics();
      if (!g) return 0;
      bounds = g->bounds();
      return stamp::ofGraphics(*g);
    }
  }
}
}  // namespace

FrameDamage::Box FrameDamage::Box::intersect(const Box& o) const {
  return {std::max(l, o.l), std::max(t, o.t), std::min(r, o.r), std::min(b, o.b)};
}

FrameDamage::Box FrameDamage::Box::unite(const Box& o) const {
  if (empty()) return o;
  if (o.empty()) return *this;
  return {std::min(l, o.l), std::min(t, o.t), std::max(r, o.r), std::max(b, o.b)};
}

namespace {
template <class B>
B deviceBox(const Matrix& m, const Rectangle& r) {
  auto bx = m.transformBox(r.x, r.y, r.width, r.height);
  return {bx.l - draw::kEdgePad, bx.t - draw::kEdgePad, bx.r + draw::kEdgePad, bx.b + draw::kEdgePad};
}
}  // namespace

PixelRect FrameDamage::update(const DisplayObject& root, int width, int height, uint32_t background) {
  std::swap(prev_, cur_);
  cur_.clear();
  masks_.clear();
  collectMasks(root);
  std::sort(masks_.begin(), masks_.end());
  clip_ = {0, 0, double(width), double(height)};
  walk(root, Matrix{}, 1, true);
  bool same = valid_ && width == w_ && height == h_ && background == background_;
  w_ = width, h_ = height, background_ = background;
  valid_ = true;
  if (!same) return {0, 0, width, height};
  return diff();
}

PixelRect FrameDamage::diff() const {
  Box d;
  size_t np = prev_.size(), nc = cur_.size();
  if (np == nc) {
    for (size_t i = 0; i < nc; ++i)
      if (prev_[i].hash != cur_[i].hash) d = d.unite(prev_[i].box).unite(cur_[i].box);
  } else {
    // Something came or went: what lies between the common start and the common end changed.
    size_t n = std::min(np, nc), p = 0, s = 0;
    while (p < n && prev_[p].hash == cur_[p].hash) ++p;
    while (s < n - p && prev_[np - 1 - s].hash == cur_[nc - 1 - s].hash) ++s;
    for (size_t i = p; i < np - s; ++i) d = d.unite(prev_[i].box);
    for (size_t i = p; i < nc - s; ++i) d = d.unite(cur_[i].box);
  }
  d = d.intersect({0, 0, double(w_), double(h_)});
  if (d.empty()) return {};
  int l = int(std::floor(d.l)), t = int(std::floor(d.t));
  return {l, t, int(std::ceil(d.r)) - l, int(std::ceil(d.b)) - t};
}

void FrameDamage::collectMasks(const DisplayObject& o) {
  if (o.mask) masks_.push_back(o.mask.get());
  if (auto* c = o.asContainer())
    for (auto& ch : c->children()) collectMasks(*ch);
}

bool FrameDamage::isMask(const DisplayObject* o) const {
  return !masks_.empty() && std::binary_search(masks_.begin(), masks_.end(), o);
}

void FrameDamage::mark(const DisplayObject& o, const Matrix& m, double alpha, int blend) {
  Rectangle bounds;
  uint64_t content = ownStamp(o, bounds);
  Box box = deviceBox<Box>(m, bounds).intersect(clip_);
  if (box.empty()) return;
  uint64_t h = mix(mix(reinterpret_cast<uintptr_t>(&o), content), uint64_t(blend));
  h = mix(mixMatrix(h, m), bitsOf(alpha));
  for (double v : {clip_.l, clip_.t, clip_.r, clip_.b}) h = mix(h, bitsOf(v));
  cur_.push_back({h, box});
}

// Everything of a mask that shapes what it lets through, whatever its visibility on screen.
uint64_t FrameDamage::maskHash(const DisplayObject& o, const Matrix& m, int depth) const {
  Rectangle unused;
  uint64_t h = mix(mixMatrix(reinterpret_cast<uintptr_t>(&o), m), ownStamp(o, unused));
  h = mix(h, uint64_t(o.visible));
  if (o.scrollRect)
    for (double v : {o.scrollRect->x, o.scrollRect->y, o.scrollRect->width, o.scrollRect->height})
      h = mix(h, bitsOf(v));
  if (depth < 64)
    if (auto* c = o.asContainer())
      for (auto& ch : c->children()) h = mix(h, maskHash(*ch, ch->matrix().then(m), depth + 1));
  return h;
}

void FrameDamage::walk(const DisplayObject& o, const Matrix& parentM, double inherited, bool isRoot) {
  if (!o.visible || (!isRoot && isMask(&o))) return;
  double alpha = inherited * o.alpha;
  Matrix m = o.matrix().then(parentM);
  if (!(alpha > 0) || !draw::usable(m)) return;
  alpha = std::min(alpha, 1.0);
  const auto* cont = o.asContainer();
  bool own = draw::hasOwnContent(o);
  int kids = 0;
  if (cont)
    for (auto& ch : cont->children()) {
      if (ch->visible && !isMask(ch.get())) ++kids;
      if (kids >= 2) break;
    }
  if (!own && kids == 0) return;
  const DisplayObject* mask = o.mask && o.mask.get() != &o ? o.mask.get() : nullptr;
  Box saved = clip_;
  bool group = draw::drawsAsGroup(o.blendMode, mask != nullptr, own, (own ? 1 : 0) + kids, alpha);
  size_t first = cur_.size();
  uint64_t groupHash = 0;
  if (group) {
    // A group puts its parts on the screen together: one mark for all of them, over its area.
    clip_ = clip_.intersect(deviceBox<Box>(m, o.localBounds()));
    if (mask) {
      Matrix mm = topOf(mask) == topOf(&o) ? mask->matrixTo(nullptr) : mask->matrix().then(parentM);
      clip_ = clip_.intersect(deviceBox<Box>(mm, mask->localBounds()));
      groupHash = maskHash(*mask, mm, 0);
    }
  }
  if (o.scrollRect) {
    const Rectangle& r = *o.scrollRect;
    auto bx = m.transformBox(r.x, r.y, r.width, r.height);
    clip_ = clip_.intersect({bx.l, bx.t, bx.r, bx.b});
  }
  Box area = clip_;
  if (!clip_.empty()) {
    double partAlpha = group ? 1 : alpha;
    if (own) mark(o, m, partAlpha, group ? 0 : int(o.blendMode));
    if (cont)
      for (auto& ch : cont->children()) walk(*ch, m, partAlpha, false);
  }
  clip_ = saved;
  if (!group || cur_.size() == first) return;
  uint64_t h = mix(mix(groupHash, reinterpret_cast<uintptr_t>(&o)), uint64_t(o.blendMode));
  h = mix(h, bitsOf(alpha));
  for (size_t i = first; i < cur_.size(); ++i) h = mix(h, cur_[i].hash);
  cur_.resize(first);
  cur_.push_back({h, area});
}

}  // namespace platform
