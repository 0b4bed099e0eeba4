#include "platform/render/FrameDamage.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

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


namespace {
template <class B>
B deviceBox(const Matrix& m, const Rectangle& r) {
  auto bx = m.transformBox(r.x, r.y, r.width, r.height);
  return {bx.l - draw::kEdgePad, bx.t - draw::kEdgePad, bx.r + draw::kEdgePad, bx.b + draw::kEdgePad};
}
}  // namespace

namespace {
PixelRect unite(const PixelRect& a, const PixelRect& b) {
  int l = std::min(a.x, b.x), t = std::min(a.y, b.y);
  return {l, t, std::max(a.x + a.w, b.x + b.w) - l, std::max(a.y + a.h, b.y + b.h) - t};
}
}  // namespace

long long Damage::area() const {
  long long a = 0;
  for (auto& r : rects) a += r.area();
  return a;
}

PixelRect Damage::bounds() const {
  if (rects.empty()) return {};
  PixelRect u = rects[0];
  for (auto& p : rects) u = unite(u, p);
  return u;
}

Damage FrameDamage::update(const DisplayObject& root, int width, int height, uint32_t background) {
  bool same = valid_ && width == w_ && height == h_ && background == background_;
  // Changes from here on are new to the next walk.
  walkSince_ = epoch_;
  epoch_ = DisplayObject::nextChangeEpoch();
  bool trusted = same && root_ == &root && allChanges_ == DisplayObject::allChanges();
  root_ = &root;
  allChanges_ = DisplayObject::allChanges();
  bool untouched = trusted && root.changedAt() < walkSince_;
  if (untouched) {
    // Nothing recorded a change: unless something watched is there, the last frame stands.
    auto it = entries_.find(&root);
    if (it != entries_.end() && it->second.gen == gen_ && !it->second.watched) return {};
  }
  std::swap(prevFrame_, curFrame_);
  curFrame_.marks.clear();
  curFrame_.layers.clear();
  // Which objects are masks changes only with a recorded change; when it changed, nothing of
  // the last frame is taken over.
  bool masksKept = untouched;
  if (!untouched) {
    std::vector<const DisplayObject*> before;
    before.swap(masks_);
    collectMasks(root);
    std::sort(masks_.begin(), masks_.end());
    masksKept = masks_ == before;
  }
  reuse_ = trusted && masksKept && !entries_.empty();
  ++gen_;
  w_ = width, h_ = height, background_ = background;
  valid_ = true;
  clip_ = {0, 0, double(width), double(height)};
  layerClip_ = clip_;
  layer_ = -1;
  groups_ = 0;
  walk(root, Matrix{}, 1, true);
  // Only this frame's entries can serve the next one; the others (objects gone, or inside a
  // part taken over) are dropped once they have come to outnumber those kept last time.
  if (entries_.size() > 2 * keptEntries_ + 4096) {
    std::erase_if(entries_, [&](auto& e) { return e.second.gen != gen_; });
    keptEntries_ = entries_.size();
  }
  if (!same) return {0, 0, {{0, 0, width, height}}};
  return diff();
}

namespace {
// Damaged rectangles, kept few: one that would not grow a neighbour by more than itself joins it.
class Region {
 public:
  Region(int w, int h) : w_(w), h_(h) {}
  template <class B>
  void add(const B& b) {
    double l = std::max(b.l, 0.0), t = std::max(b.t, 0.0), r = std::min(b.r, double(w_)), bt = std::min(b.b, double(h_));
    if (!(r > l) || !(bt > t)) return;
    int x = int(std::floor(l)), y = int(std::floor(t));
    add(PixelRect{x, y, int(std::ceil(r)) - x, int(std::ceil(bt)) - y});
  }
  void add(PixelRect p) {
    if (p.empty()) return;
    for (size_t k = 0; k < rects_.size();) {
      if (unite(p, rects_[k]).area() <= p.area() + rects_[k].area()) {
        p = unite(p, rects_[k]);
        rects_.erase(rects_.begin() + long(k));
        k = 0;
      } else {
        ++k;
      }
    }
    rects_.push_back(p);
    if (rects_.size() > kMost) joinCheapestPair();
  }
  std::vector<PixelRect> take() { return std::move(rects_); }

 private:
  static constexpr size_t kMost = 24;
  void joinCheapestPair() {
    size_t bi = 0, bj = 1;
    long long best = -1;
    for (size_t i = 0; i < rects_.size(); ++i)
      for (size_t j = i + 1; j < rects_.size(); ++j) {
        long long grow = unite(rects_[i], rects_[j]).area() - rects_[i].area() - rects_[j].area();
        if (best < 0 || grow < best) best = grow, bi = i, bj = j;
      }
    PixelRect u = unite(rects_[bi], rects_[bj]);
    rects_.erase(rects_.begin() + long(bj));
    rects_.erase(rects_.begin() + long(bi));
    add(u);
  }
  int w_, h_;
  std::vector<PixelRect> rects_;
};

// Which of the pairs (in order of the second) keep their order in the first: the longest run
// increasing in `first`; the others moved against their neighbours.
std::vector<char> keptInOrder(const std::vector<int>& first) {
  std::vector<int> tails, tailAt, before(first.size(), -1);
  for (size_t k = 0; k < first.size(); ++k) {
    auto pos = size_t(std::lower_bound(tails.begin(), tails.end(), first[k]) - tails.begin());
    if (pos == tails.size()) tails.push_back(first[k]), tailAt.push_back(int(k));
    else tails[pos] = first[k], tailAt[pos] = int(k);
    before[k] = pos > 0 ? tailAt[pos - 1] : -1;
  }
  std::vector<char> kept(first.size(), 0);
  for (int k = tailAt.empty() ? -1 : tailAt.back(); k >= 0; k = before[size_t(k)]) kept[size_t(k)] = 1;
  return kept;
}
}  // namespace

Damage FrameDamage::diff() const {
  // Most frames of a still scene: the same marks in the same order.
  const auto& prev = prevFrame_.marks;
  const auto& cur = curFrame_.marks;
  if (prev.size() == cur.size() &&
      std::equal(prev.begin(), prev.end(), cur.begin(), [](const Mark& a, const Mark& b) { return a.hash == b.hash; }))
    return {};
  Damage best;
  diffShifted(0, 0, best);
  // The scroll layer with the most parts that moved by whole pixels offers a shift.
  const Layer* mover = nullptr;
  int dx = 0, dy = 0;
  for (auto& c : curFrame_.layers)
    for (auto& p : prevFrame_.layers)
      if (p.obj == c.obj && (p.x != c.x || p.y != c.y) && (!mover || c.marks > mover->marks)) {
        mover = &c;
        dx = int(c.x - p.x), dy = int(c.y - p.y);
      }
  if (!mover) return best;
  Damage shifted;
  // Moving the pixels costs about as much as drawing an eighth of the frame again.
  if (diffShifted(dx, dy, shifted) && shifted.area() + (long long)w_ * h_ / 8 < best.area()) return shifted;
  return best;
}

bool FrameDamage::diffShifted(int dx, int dy, Damage& out) const {
  out = {};
  if (std::abs(dx) >= w_ || std::abs(dy) >= h_) return false;
  const auto& prev = prevFrame_.marks;
  const auto& cur = curFrame_.marks;
  // The layers that moved by the shift; their parts compare by their place in the layer. The
  // rest compares by its place on the screen, which a shift has moved away from it.
  auto movers = [&](const std::vector<Layer>& mine, const std::vector<Layer>& other, int sign) {
    std::vector<char> moving(mine.size(), 0);
    for (size_t i = 0; i < mine.size(); ++i)
      for (auto& o : other)
        if (o.obj == mine[i].obj && (o.x - mine[i].x) * sign == dx && (o.y - mine[i].y) * sign == dy) moving[i] = 1;
    return moving;
  };
  std::vector<char> prevMoving = movers(prevFrame_.layers, curFrame_.layers, 1);
  std::vector<char> curMoving = movers(curFrame_.layers, prevFrame_.layers, -1);
  bool shift = dx != 0 || dy != 0;
  auto key = [&](const Mark& m, const std::vector<char>& moving, uint64_t& k) {
    if (m.layer >= 0 && moving[size_t(m.layer)]) return k = m.rel, true;
    return k = m.hash, !shift;
  };
  std::unordered_map<uint64_t, int> at;
  at.reserve(prev.size());
  uint64_t k = 0;
  for (size_t i = 0; i < prev.size(); ++i)
    if (key(prev[i], prevMoving, k)) at.emplace(k, int(i));
  std::vector<int> order, orderAt;
  std::vector<char> used(prev.size(), 0);
  for (size_t j = 0; j < cur.size(); ++j) {
    if (!key(cur[j], curMoving, k)) continue;
    auto it = at.find(k);
    if (it == at.end() || used[size_t(it->second)]) continue;
    used[size_t(it->second)] = 1;
    order.push_back(it->second);
    orderAt.push_back(int(j));
  }
  std::vector<char> kept = keptInOrder(order);
  std::vector<char> prevKept(prev.size(), 0), curKept(cur.size(), 0);
  for (size_t n = 0; n < order.size(); ++n)
    if (kept[n]) prevKept[size_t(order[n])] = 1, curKept[size_t(orderAt[n])] = 1;
  Region region(w_, h_);
  if (dx > 0) region.add(PixelRect{0, 0, dx, h_});
  if (dx < 0) region.add(PixelRect{w_ + dx, 0, -dx, h_});
  if (dy > 0) region.add(PixelRect{0, 0, w_, dy});
  if (dy < 0) region.add(PixelRect{0, h_ + dy, w_, -dy});
  for (size_t i = 0; i < prev.size(); ++i)
    if (!prevKept[i]) region.add(prev[i].box.moved(dx, dy));
  for (size_t j = 0; j < cur.size(); ++j)
    if (!curKept[j]) region.add(cur[j].box);
  out.dx = dx, out.dy = dy;
  out.rects = region.take();
  return true;
}

void FrameDamage::collectMasks(const DisplayObject& o) {
  if (o.mask()) masks_.push_back(o.mask().get());
  if (auto* c = o.asContainer())
    for (auto& ch : c->children()) collectMasks(*ch);
}

bool FrameDamage::isMask(const DisplayObject* o) const {
  return !masks_.empty() && std::binary_search(masks_.begin(), masks_.end(), o);
}

namespace {
// A place within a scroll layer, steady against the rounding noise of the layer's position.
uint64_t steady(double v) {
  if (!std::isfinite(v) || std::abs(v) > 1e12) return bitsOf(v);
  return uint64_t(std::llround(v * 4096));
}

uint64_t mixPlace(uint64_t h, const Matrix& m, double x, double y) {
  for (double v : {m.a, m.b, m.c, m.d}) h = mix(h, bitsOf(v));
  return mix(mix(h, steady(m.tx - x)), steady(m.ty - y));
}
}  // namespace

uint64_t FrameDamage::placed(uint64_t h, const Matrix& m, double alpha) const {
  const Layer& l = curFrame_.layers[size_t(layer_)];
  h = mix(mixPlace(mix(h, reinterpret_cast<uintptr_t>(l.obj)), m, l.x, l.y), bitsOf(alpha));
  for (double v : {layerClip_.l - l.x, layerClip_.t - l.y, layerClip_.r - l.x, layerClip_.b - l.y}) h = mix(h, steady(v));
  return h;
}

void FrameDamage::mark(const DisplayObject& o, const Matrix& m, double alpha, int blend) {
  Rectangle bounds;
  uint64_t content = ownStamp(o, bounds);
  Box box = deviceBox<Box>(m, bounds).intersect(clip_);
  if (box.empty()) return;
  uint64_t base = mix(mix(reinterpret_cast<uintptr_t>(&o), content), uint64_t(blend));
  uint64_t h = mix(mixMatrix(base, m), bitsOf(alpha));
  for (double v : {clip_.l, clip_.t, clip_.r, clip_.b}) h = mix(h, bitsOf(v));
  uint64_t rel = h;
  if (layer_ >= 0) {
    rel = placed(base, m, alpha);
    ++curFrame_.layers[size_t(layer_)].marks;
  }
  curFrame_.marks.push_back({h, rel, box, layer_});
}

// Everything of a mask that shapes what it lets through, whatever its visibility on screen.
uint64_t FrameDamage::maskHash(const DisplayObject& o, const Matrix& m, int depth) const {
  Rectangle unused;
  uint64_t h = mix(mixMatrix(reinterpret_cast<uintptr_t>(&o), m), ownStamp(o, unused));
  h = mix(h, uint64_t(o.visible()));
  if (o.scrollRect())
    for (double v : {o.scrollRect()->x, o.scrollRect()->y, o.scrollRect()->width, o.scrollRect()->height})
      h = mix(h, bitsOf(v));
  if (depth < 64)
    if (auto* c = o.asContainer())
      for (auto& ch : c->children()) h = mix(h, maskHash(*ch, ch->matrix().then(m), depth + 1));
  return h;
}

FrameDamage::Setting FrameDamage::setting(const Matrix& parentM, double alpha, bool isRoot) const {
  uint64_t h = mixMatrix(uint64_t(isRoot) | uint64_t(groups_ > 0) << 1 | uint64_t(layer_ >= 0) << 2, parentM);
  for (double v : {alpha, clip_.l, clip_.t, clip_.r, clip_.b, layerClip_.l, layerClip_.t, layerClip_.r, layerClip_.b})
    h = mix(h, bitsOf(v));
  if (layer_ >= 0) {
    const Layer& l = curFrame_.layers[size_t(layer_)];
    h = mix(mix(mix(h, reinterpret_cast<uintptr_t>(l.obj)), bitsOf(l.x)), bitsOf(l.y));
  }
  return h;
}

void FrameDamage::takeOver(const Entry& e) {
  auto base = uint32_t(curFrame_.layers.size());
  for (uint32_t k = 0; k < e.layerCount; ++k) curFrame_.layers.push_back(prevFrame_.layers[e.layerFirst + k]);
  for (uint32_t k = 0; k < e.count; ++k) {
    Mark mk = prevFrame_.marks[e.first + k];
    if (mk.layer >= 0) mk.layer = mk.layer == e.layerIn ? layer_ : int(uint32_t(mk.layer) - e.layerFirst + base);
    curFrame_.marks.push_back(mk);
  }
  if (layer_ >= 0) curFrame_.layers[size_t(layer_)].marks += e.layerParts;
}

namespace {
// Content whose changes are not recorded on the object: pictures (a BitmapData is touched, not
// its Bitmaps), texts, and masks (the mask may sit anywhere in the tree).
bool unrecorded(const DisplayObject& o) {
  if (o.kind() != DisplayKind::Plain || o.mask()) return true;
  if (const Graphics* g = o.ownGraphics())
    for (auto& it : g->items())
      if (it.kind == GraphicsItem::Bitmap) return true;
  return false;
}
}  // namespace

bool FrameDamage::walk(const DisplayObject& o, const Matrix& parentM, double inherited, bool isRoot) {
  Setting s = setting(parentM, inherited, isRoot);
  auto found = entries_.find(&o);
  // Stays valid while the walk below adds entries.
  Entry* old = found != entries_.end() ? &found->second : nullptr;
  Entry e;
  e.setting = s;
  e.gen = gen_;
  e.first = uint32_t(curFrame_.marks.size());
  e.layerFirst = uint32_t(curFrame_.layers.size());
  e.layerIn = layer_;
  size_t parts = layer_ >= 0 ? curFrame_.layers[size_t(layer_)].marks : 0;
  if (reuse_ && old && old->gen + 1 == gen_ && !old->watched && old->setting == s && o.changedAt() < walkSince_) {
    takeOver(*old);
    e.layerParts = old->layerParts;
  } else {
    e.watched = visit(o, parentM, inherited, isRoot);
    if (layer_ >= 0) e.layerParts = curFrame_.layers[size_t(layer_)].marks - parts;
  }
  e.count = uint32_t(curFrame_.marks.size()) - e.first;
  e.layerCount = uint32_t(curFrame_.layers.size()) - e.layerFirst;
  if (old) *old = e;
  else entries_.emplace(&o, e);
  return e.watched;
}

bool FrameDamage::visit(const DisplayObject& o, const Matrix& parentM, double inherited, bool isRoot) {
  if (!o.visible() || (!isRoot && isMask(&o))) return false;
  double alpha = inherited * o.alpha();
  Matrix m = o.matrix().then(parentM);
  draw::placeLayer(o, m);
  if (!(alpha > 0) || !draw::usable(m)) return false;
  alpha = std::min(alpha, 1.0);
  const auto* cont = o.asContainer();
  bool own = draw::hasOwnContent(o);
  int kids = 0;
  if (cont)
    for (auto& ch : cont->children()) {
      if (ch->visible() && !isMask(ch.get())) ++kids;
      if (kids >= 2) break;
    }
  bool watched = unrecorded(o);
  if (!own && kids == 0) return watched;
  const DisplayObject* mask = o.mask() && o.mask().get() != &o ? o.mask().get() : nullptr;
  Box saved = clip_, savedLayerClip = layerClip_;
  int savedLayer = layer_;
  bool group = draw::drawsAsGroup(o.blendMode(), mask != nullptr, own, (own ? 1 : 0) + kids, alpha);
  // A layer pans under nothing but the screen's edges; inside a group or a window it is drawn
  // again as anything else. A layer may be a group itself (a night layer is one).
  bool whole = clip_.l <= 0 && clip_.t <= 0 && clip_.r >= w_ && clip_.b >= h_;
  constexpr double inf = std::numeric_limits<double>::infinity();
  bool opens = layer_ < 0 && groups_ == 0 && o.scrollLayer() && m.b == 0 && m.c == 0 && whole;
  if (opens) {
    layer_ = int(curFrame_.layers.size());
    curFrame_.layers.push_back({&o, m.tx, m.ty, 0});
    layerClip_ = {-inf, -inf, inf, inf};
  }
  // The clips around this object within its layer.
  Box outerLayerClip = layerClip_;
  size_t first = curFrame_.marks.size();
  uint64_t groupHash = 0;
  if (group) {
    ++groups_;
    // A group puts its parts on the screen together: one mark for all of them, over its area.
    Box lb = deviceBox<Box>(m, o.localBounds());
    clip_ = clip_.intersect(lb);
    layerClip_ = layerClip_.intersect(lb);
    if (mask) {
      Matrix mm = topOf(mask) == topOf(&o) ? mask->matrixTo(nullptr) : mask->matrix().then(parentM);
      Box mb = deviceBox<Box>(mm, mask->localBounds());
      clip_ = clip_.intersect(mb);
      layerClip_ = layerClip_.intersect(mb);
      groupHash = maskHash(*mask, mm, 0);
    }
  }
  if (o.scrollRect()) {
    const Rectangle& r = *o.scrollRect();
    auto bx = m.transformBox(r.x, r.y, r.width, r.height);
    Box sb{bx.l, bx.t, bx.r, bx.b};
    clip_ = clip_.intersect(sb);
    layerClip_ = layerClip_.intersect(sb);
  }
  Box area = clip_;
  if (!clip_.empty()) {
    double partAlpha = group ? 1 : alpha;
    if (own) mark(o, m, partAlpha, group ? 0 : int(o.blendMode()));
    if (cont)
      for (auto& ch : cont->children()) watched = walk(*ch, m, partAlpha, false) || watched;
  } else if (cont) {
    // Children not walked leave no word of what they hold; the group's bounds may still
    // depend on it.
    watched = true;
  }
  if (group) --groups_;
  clip_ = saved;
  auto& marks = curFrame_.marks;
  if (group && marks.size() > first) {
    uint64_t base = mix(mix(groupHash, reinterpret_cast<uintptr_t>(&o)), uint64_t(o.blendMode()));
    uint64_t h = mix(base, bitsOf(alpha)), rel = base;
    for (size_t i = first; i < marks.size(); ++i) h = mix(h, marks[i].hash), rel = mix(rel, marks[i].rel);
    marks.resize(first);
    // A mask is placed as it stands, not at whole pixels with the layer: a masked group
    // compares by its place on the screen.
    if (layer_ >= 0 && !mask) {
      layerClip_ = outerLayerClip;
      rel = placed(rel, m, alpha);
    } else {
      rel = h;
    }
    marks.push_back({h, rel, area, layer_});
  }
  layerClip_ = savedLayerClip;
  layer_ = savedLayer;
  return watched;
}

}  // namespace platform
