#include "platform/render/TreePainter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

#include "platform/core/BitmapData.h"
#include "platform/core/TextField.h"
#include "platform/render/BitmapSurfaces.h"
#include "platform/render/ContentStamp.h"
#include "platform/render/RasterCache.h"
#include "platform/render/TextPainter.h"

namespace platform {

namespace {
using draw::usable;
using stamp::mix;
constexpr double kPad = draw::kEdgePad;
// Largest side of a cached surface; bigger content is drawn directly.
constexpr int kMaxCacheSide = 4096;
// Content at least this many pixels on each side is cached at whole pixels only.
constexpr double kWholePixelSide = 96;
using draw::wholePixel;

void setMatrix(cairo_t* cr, const Matrix& m) {
  cairo_matrix_t cm;
  cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
  cairo_set_matrix(cr, &cm);
}

cairo_operator_t operatorFor(BlendMode b) {
  switch (b) {
    case BlendMode::Add: return CAIRO_OPERATOR_ADD;
    case BlendMode::Multiply: return CAIRO_OPERATOR_MULTIPLY;
    case BlendMode::Screen: return CAIRO_OPERATOR_SCREEN;
    case BlendMode::Lighten: return CAIRO_OPERATOR_LIGHTEN;
    case BlendMode::Darken: return CAIRO_OPERATOR_DARKEN;
    case BlendMode::Difference: return CAIRO_OPERATOR_DIFFERENCE;
    case BlendMode::Overlay: return CAIRO_OPERATOR_OVERLAY;
    case BlendMode::HardLight: return CAIRO_OPERATOR_HARD_LIGHT;
    case BlendMode::Erase: return CAIRO_OPERATOR_DEST_OUT;
    case BlendMode::Alpha: return CAIRO_OPERATOR_DEST_IN;
    default: return CAIRO_OPERATOR_OVER;
  }
}

const DisplayObject* topOf(const DisplayObject* o) {
  while (o->parent()) o = o->parent();
  return o;
}

// Whether a surface of this content beats drawing it again, and the stamp that changes with it.
bool worthCaching(const Graphics& g, double deviceArea, uint64_t& stamp) {
  bool text = false, bitmapsOnly = true, plainRects = true;
  stamp = stamp::ofGraphics(g);
  for (auto& it : g.items()) {
    switch (it.kind) {
      case GraphicsItem::Text:
        text = true;
        bitmapsOnly = false;
        break;
      case GraphicsItem::Bitmap:
        break;
      case GraphicsItem::Rect:
        bitmapsOnly = false;
        plainRects = plainRects && !(it.lineWidth > 0);
        break;
      default:
        bitmapsOnly = false;
        plainRects = false;
        break;
    }
  }
  // A bitmap is a blit already, and a few plain rectangles fill as fast as they blit.
  if (bitmapsOnly) return false;
  if (text) return true;
  size_t n = g.items().size();
  if (plainRects && n <= 4) return false;
  return n >= 3 || deviceArea >= 256;
}

TextSpec specOf(const TextField& tf, const Rectangle& box, double alpha) {
  TextSpec s;
  s.text = &tf.text;
  s.box = box;
  s.fontSize = tf.fontSize;
  s.bold = tf.bold;
  s.align = tf.align;
  s.wrap = tf.wordWrap;
  s.gutter = 2;
  s.rgb = tf.textColor;
  s.alpha = alpha;
  return s;
}
}  // namespace

TreePainter::Box TreePainter::Box::intersect(const Box& o) const {
  return {std::max(l, o.l), std::max(t, o.t), std::min(r, o.r), std::min(b, o.b)};
}

TreePainter::Box TreePainter::deviceBox(const Matrix& m, const Rectangle& r) {
  auto bx = m.transformBox(r.x, r.y, r.width, r.height);
  return {bx.l - kPad, bx.t - kPad, bx.r + kPad, bx.b + kPad};
}

TreePainter::TreePainter(TextPainter& text, BitmapSurfaces& bitmaps, RasterCache* cache)
    : text_(text), cache_(cache), graphics_(text, bitmaps) {}

void TreePainter::paint(cairo_t* cr, int width, int height, const DisplayObject& root, const Matrix& base,
                        bool rootProps, const uint32_t* background, const PixelRect* region) {
  cr_ = cr;
  root_ = &root;
  rootTop_ = topOf(&root);
  rootProps_ = rootProps;
  rootToDevice_ = rootProps ? root.matrix().then(base) : base;
  clip_ = {0, 0, double(width), double(height)};
  cairo_save(cr);
  if (region) {
    cairo_identity_matrix(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, region->x, region->y, region->w, region->h);
    cairo_clip(cr);
    clip_ = clip_.intersect({double(region->x), double(region->y), double(region->x + region->w),
                             double(region->y + region->h)});
  }
  masks_.clear();
  collectMasks(root);
  std::sort(masks_.begin(), masks_.end());
  if (background) {
    PixelRect area = region ? *region : PixelRect{0, 0, width, height};
    std::vector<PixelRect> bare{area};
    if (rootProps && base.isIdentity()) bare = bareUnderOpaque(root, area);
    uint32_t bg = *background;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, ((bg >> 16) & 255) / 255.0, ((bg >> 8) & 255) / 255.0, (bg & 255) / 255.0,
                          (bg >> 24) / 255.0);
    for (auto& b : bare) cairo_rectangle(cr, b.x, b.y, b.w, b.h);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  paintNode(root, base, 1, false, true);
  cairo_restore(cr);
  cairo_restore(cr);
  cr_ = nullptr;
}

namespace {
// The parts of `area` that whole-pixel boxes leave bare, as columns of rectangles.
std::vector<PixelRect> bareParts(const std::vector<PixelRect>& boxes, const PixelRect& area) {
  std::vector<int> xs{area.x, area.x + area.w};
  for (auto& b : boxes)
    for (int x : {b.x, b.x + b.w})
      if (x > area.x && x < area.x + area.w) xs.push_back(x);
  std::sort(xs.begin(), xs.end());
  std::vector<PixelRect> bare;
  std::vector<std::pair<int, int>> spans;
  for (size_t i = 0; i + 1 < xs.size(); ++i) {
    int l = xs[i], r = xs[i + 1];
    if (l == r) continue;
    spans.clear();
    for (auto& b : boxes)
      if (b.x <= l && b.x + b.w >= r) spans.push_back({b.y, b.y + b.h});
    std::sort(spans.begin(), spans.end());
    int y = area.y, bottom = area.y + area.h;
    for (auto& [t, bt] : spans) {
      if (t > y) bare.push_back({l, y, r - l, std::min(t, bottom) - y});
      y = std::max(y, bt);
      if (y >= bottom) break;
    }
    if (y < bottom) bare.push_back({l, y, r - l, bottom - y});
  }
  return bare;
}
}  // namespace

// Opaque pictures at their own size drawn before anything else (a backdrop, or the beach's
// strips side by side), each within the windows of the containers above it, as the whole
// pixels they fill; false once something else would be drawn first.
bool TreePainter::leadingOpaque(const DisplayObject& o, const Matrix& parentM, Box clip, bool isRoot,
                                std::vector<PixelRect>& out, int depth) const {
  if (depth > 64) return false;
  if (!o.visible() || (!isRoot && isMask(&o)) || o.alpha() <= 0) return true;  // draws nothing
  if (o.alpha() < 1 || o.blendMode() != BlendMode::Normal || o.mask() || o.cacheAsBitmap()) return false;
  Matrix m = o.matrix().then(parentM);
  draw::placeLayer(o, m);
  if (m.b != 0 || m.c != 0 || !(m.a > 0) || !(m.d > 0) || !usable(m)) return false;
  if (o.scrollRect()) {
    // The window exactly, without the padding deviceBox adds for anti-aliased edges.
    auto w = m.transformBox(o.scrollRect()->x, o.scrollRect()->y, o.scrollRect()->width, o.scrollRect()->height);
    for (double v : {w.l, w.t, w.r, w.b})
      if (!std::isfinite(v)) return false;
    clip = clip.intersect({w.l, w.t, w.r, w.b});
  }
  if (o.kind() == DisplayKind::Bitmap) {
    auto* b = dynamic_cast<const Bitmap*>(&o);
    if (!b || !b->bitmapData) return true;
    const BitmapData& bd = *b->bitmapData;
    if (bd.transparent() || std::abs(m.a - 1) >= 1e-9 || std::abs(m.d - 1) >= 1e-9) return false;
    // Where paintOwn copies it, trimmed to the pixels the clips leave whole.
    double x = wholePixel(m.tx), y = wholePixel(m.ty);
    int l = int(std::max(x, std::ceil(clip.l))), t = int(std::max(y, std::ceil(clip.t)));
    int r = int(std::min(x + bd.width(), std::floor(clip.r))), bt = int(std::min(y + bd.height(), std::floor(clip.b)));
    if (r > l && bt > t) out.push_back({l, t, r - l, bt - t});
    return true;
  }
  if (o.kind() != DisplayKind::Plain || hasOwnContent(o)) return false;
  if (auto* c = o.asContainer())
    for (auto& ch : c->children())
      if (!leadingOpaque(*ch, m, clip, false, out, depth + 1)) return false;
  return true;
}

// What of `area` the opaque pictures drawn first leave bare: only that needs clearing to the
// background first.
std::vector<PixelRect> TreePainter::bareUnderOpaque(const DisplayObject& root, const PixelRect& area) const {
  std::vector<PixelRect> boxes;
  Box all{double(area.x), double(area.y), double(area.x + area.w), double(area.y + area.h)};
  leadingOpaque(root, Matrix{}, all, true, boxes, 0);
  if (boxes.empty()) return {area};
  return bareParts(boxes, area);
}

void TreePainter::collectMasks(const DisplayObject& o) {
  if (o.mask()) masks_.push_back(o.mask().get());
  if (auto* c = o.asContainer())
    for (auto& ch : c->children()) collectMasks(*ch);
}

bool TreePainter::isMask(const DisplayObject* o) const {
  return !masks_.empty() && std::binary_search(masks_.begin(), masks_.end(), o);
}

bool TreePainter::hasOwnContent(const DisplayObject& o) const { return draw::hasOwnContent(o); }

bool TreePainter::putsPixels(const DisplayObject& o, int depth) const {
  if (hasOwnContent(o)) return true;
  if (depth > 64) return true;  // too deep to tell: drawn as ever
  if (auto* c = o.asContainer())
    for (auto& ch : c->children())
      if (ch->visible() && ch->alpha() > 0 && !isMask(ch.get()) && putsPixels(*ch, depth + 1)) return true;
  return false;
}

void TreePainter::clipLocal(const Matrix& m, const Rectangle& r) {
  setMatrix(cr_, m);
  cairo_new_path(cr_);
  cairo_rectangle(cr_, r.x, r.y, r.width, r.height);
  cairo_clip(cr_);
  auto bx = m.transformBox(r.x, r.y, r.width, r.height);
  clip_ = clip_.intersect({bx.l, bx.t, bx.r, bx.b});
}

void TreePainter::clipDevice(const Box& b) {
  cairo_identity_matrix(cr_);
  cairo_new_path(cr_);
  double l = std::floor(b.l), t = std::floor(b.t);
  cairo_rectangle(cr_, l, t, std::ceil(b.r) - l, std::ceil(b.b) - t);
  cairo_clip(cr_);
  clip_ = clip_.intersect(b);
}

void TreePainter::paintNode(const DisplayObject& o, const Matrix& parentM, double inherited, bool inLayer,
                            bool isRoot) {
  bool props = !isRoot || rootProps_;
  double alpha = inherited;
  Matrix m = parentM;
  BlendMode blend = BlendMode::Normal;
  const Rectangle* scroll = nullptr;
  const DisplayObject* mask = nullptr;
  if (props) {
    if (!o.visible()) return;
    if (!isRoot && isMask(&o)) return;
    alpha *= o.alpha();
    m = o.matrix().then(parentM);
    draw::placeLayer(o, m);
    blend = o.blendMode();
    if (o.scrollRect()) scroll = &*o.scrollRect();
    if (o.mask() && o.mask().get() != &o) mask = o.mask().get();
  }
  if (!(alpha > 0) || !usable(m)) return;
  alpha = std::min(alpha, 1.0);
  // Alpha and Erase act on the layer they sit in; with none they would punch through the frame.
  if ((blend == BlendMode::Alpha || blend == BlendMode::Erase) && !inLayer) blend = BlendMode::Normal;

  const auto* cont = o.asContainer();
  bool own = hasOwnContent(o);
  int kids = 0;
  if (cont)
    for (auto& ch : cont->children()) {
      if (ch->visible() && !isMask(ch.get())) ++kids;
      if (kids >= 2) break;
    }
  int parts = (own ? 1 : 0) + kids;
  if (parts == 0) return;

  // One part takes the alpha or the operator itself; several overlap, so they are composited
  // as one group first.
  if (draw::drawsAsGroup(blend, mask != nullptr, own, parts, alpha)) {
    // A group costs a surface of its area: none for one that would composite nothing (a night
    // layer: a transparent rectangle and hidden children).
    if (putsPixels(o, 0)) paintGroup(o, m, parentM, alpha, blend, scroll, mask);
    return;
  }

  Box saved = clip_;
  if (scroll) {
    cairo_save(cr_);
    clipLocal(m, *scroll);
  }
  if (!clip_.empty()) {
    if (own) paintOwn(o, m, alpha, operatorFor(blend));
    if (cont)
      paintChildren(*cont, m, alpha, false);
  }
  if (scroll) cairo_restore(cr_);
  clip_ = saved;
}

// An opaque picture scaled unturned covers whole pixels only: it starts at a whole pixel and
// its width and height on the screen are rounded up to whole pixels, the same wherever it
// lies. An edge part way into a pixel would let what lies under it show there (by night the
// day strip under a night strip, a seam), whichever picture came on last.
Matrix TreePainter::wholePixelCover(const Matrix& m, int w, int h) {
  auto whole = [](double v) { return std::max(1.0, std::ceil(v - 1e-6)); };
  return {whole(w * m.a) / w, 0, 0, whole(h * m.d) / h, wholePixel(m.tx), wholePixel(m.ty)};
}

// Where an opaque picture at its own size, fully shown, is copied: it hides all under it there.
bool TreePainter::opaqueCover(const DisplayObject& o, const Matrix& parentM, double alpha, Box& at) {
  if (o.kind() != DisplayKind::Bitmap || !o.visible() || alpha * o.alpha() < 1 || o.blendMode() != BlendMode::Normal ||
      o.mask() || o.scrollRect())
    return false;
  auto* b = static_cast<const Bitmap*>(&o);
  if (!b->bitmapData || b->bitmapData->transparent()) return false;
  Matrix m = o.matrix().then(parentM);
  if (m.b != 0 || m.c != 0 || std::abs(m.a - 1) >= 1e-9 || std::abs(m.d - 1) >= 1e-9 || !usable(m)) return false;
  double x = wholePixel(m.tx), y = wholePixel(m.ty);
  at = {x, y, x + b->bitmapData->width(), y + b->bitmapData->height()};
  return true;
}

void TreePainter::paintChildren(const DisplayObjectContainer& c, const Matrix& m, double alpha, bool inLayer) {
  const auto& kids = c.children();
  // A picture wholly under an opaque picture drawn after it (a day strip under its night
  // strip) is not drawn.
  size_t coverAt = kids.size();
  Box cover;
  if (kids.size() >= 2)
    for (size_t i = kids.size(); i-- > 1;)
      if (!isMask(kids[i].get()) && opaqueCover(*kids[i], m, alpha, cover)) {
        coverAt = i;
        break;
      }
  for (size_t i = 0; i < kids.size(); ++i) {
    const DisplayObject& ch = *kids[i];
    if (i < coverAt && ch.kind() == DisplayKind::Bitmap && ch.blendMode() == BlendMode::Normal) {
      auto* b = static_cast<const Bitmap*>(&ch);
      Matrix cm = ch.matrix().then(m);
      if (b->bitmapData && !ch.mask() && cm.b == 0 && cm.c == 0) {
        // Unturned, it reaches no pixel beyond its box rounded outwards.
        auto bx = cm.transformBox(0, 0, b->bitmapData->width(), b->bitmapData->height());
        if (std::floor(bx.l) >= cover.l && std::floor(bx.t) >= cover.t && std::ceil(bx.r) <= cover.r &&
            std::ceil(bx.b) <= cover.b)
          continue;
      }
    }
    paintNode(ch, m, alpha, inLayer, false);
  }
}

void TreePainter::paintGroup(const DisplayObject& o, const Matrix& m, const Matrix& parentM, double alpha,
                             BlendMode blend, const Rectangle* scroll, const DisplayObject* mask) {
  // The group surface is as large as the clip, so clip to what the object can cover first.
  Rectangle lb = o.localBounds();
  Box area = deviceBox(m, lb).intersect(clip_);
  Matrix mm;
  if (mask) {
    mm = maskMatrix(*mask, parentM);
    if (!usable(mm)) return;
    area = area.intersect(deviceBox(mm, mask->localBounds()));
  }
  if (area.empty()) return;
  Box saved = clip_;
  cairo_save(cr_);
  clipDevice(area);
  if (scroll) clipLocal(m, *scroll);
  if (!clip_.empty()) {
    cairo_identity_matrix(cr_);
    cairo_push_group(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
    if (hasOwnContent(o)) paintOwn(o, m, 1, CAIRO_OPERATOR_OVER);
    if (auto* cont = o.asContainer())
      paintChildren(*cont, m, 1, true);
    cairo_pattern_t* content = cairo_pop_group(cr_);
    cairo_pattern_t* maskPat = nullptr;
    if (mask) {
      cairo_push_group_with_content(cr_, CAIRO_CONTENT_ALPHA);
      cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
      cairo_set_source_rgba(cr_, 0, 0, 0, 1);
      paintMaskTree(*mask, mm, true);
      maskPat = cairo_pop_group(cr_);
    }
    cairo_identity_matrix(cr_);
    composite(content, maskPat, alpha, blend);
    cairo_pattern_destroy(content);
    if (maskPat) cairo_pattern_destroy(maskPat);
  }
  cairo_restore(cr_);
  clip_ = saved;
}

void TreePainter::composite(cairo_pattern_t* content, cairo_pattern_t* mask, double alpha, BlendMode blend) {
  cairo_operator_t op = operatorFor(blend);
  bool special = blend == BlendMode::Invert || blend == BlendMode::Subtract;
  if (!special) {
    if (mask && alpha < 1) {
      cairo_push_group(cr_);
      cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
      cairo_set_source(cr_, content);
      cairo_mask(cr_, mask);
      cairo_pop_group_to_source(cr_);
      cairo_set_operator(cr_, op);
      cairo_paint_with_alpha(cr_, alpha);
    } else {
      cairo_set_operator(cr_, op);
      cairo_set_source(cr_, content);
      if (mask) cairo_mask(cr_, mask);
      else if (alpha < 1) cairo_paint_with_alpha(cr_, alpha);
      else cairo_paint(cr_);
    }
    cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
    return;
  }
  // Cairo has neither operator. Invert flips what lies under the object's coverage;
  // Subtract is invert, add, invert (1 - ((1 - b) + s) = b - s, clamped at 0).
  cairo_pattern_t* cover = cairo_pattern_reference(content);
  if (mask || alpha < 1) {
    cairo_push_group(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
    cairo_set_source(cr_, content);
    if (mask) cairo_mask(cr_, mask);
    else cairo_paint(cr_);
    cairo_pattern_t* masked = cairo_pop_group(cr_);
    cairo_pattern_destroy(cover);
    cairo_push_group(cr_);
    cairo_set_source(cr_, masked);
    cairo_paint_with_alpha(cr_, alpha);
    cover = cairo_pop_group(cr_);
    cairo_pattern_destroy(masked);
  }
  auto invert = [&] {
    cairo_set_operator(cr_, CAIRO_OPERATOR_DIFFERENCE);
    cairo_set_source_rgb(cr_, 1, 1, 1);
    cairo_mask(cr_, cover);
  };
  invert();
  if (blend == BlendMode::Subtract) {
    cairo_set_operator(cr_, CAIRO_OPERATOR_ADD);
    cairo_set_source(cr_, cover);
    cairo_paint(cr_);
    invert();
  }
  cairo_pattern_destroy(cover);
  cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
}

Matrix TreePainter::maskMatrix(const DisplayObject& mask, const Matrix& maskedParentM) const {
  // A mask on the same tree clips where it stands; a loose one stands beside the masked object.
  if (topOf(&mask) == rootTop_) return mask.matrixTo(root_).then(rootToDevice_);
  return mask.matrix().then(maskedParentM);
}

void TreePainter::paintMaskTree(const DisplayObject& o, const Matrix& parentM, bool isRoot) {
  if (!isRoot && (!o.visible() || isMask(&o))) return;
  Matrix m = isRoot ? parentM : o.matrix().then(parentM);
  if (!usable(m)) return;
  bool scroll = o.scrollRect().has_value();
  Box saved = clip_;
  cairo_save(cr_);
  if (scroll) clipLocal(m, *o.scrollRect());
  if (!clip_.empty()) {
    setMatrix(cr_, m);
    cairo_set_source_rgba(cr_, 0, 0, 0, 1);
    switch (o.kind()) {
      case DisplayKind::Bitmap:
        if (auto* b = dynamic_cast<const Bitmap*>(&o); b && b->bitmapData) {
          cairo_rectangle(cr_, 0, 0, b->bitmapData->width(), b->bitmapData->height());
          cairo_fill(cr_);
        }
        break;
      case DisplayKind::Text:
        if (auto* t = dynamic_cast<const TextField*>(&o)) text_.draw(cr_, specOf(*t, t->contentBounds(), 1), true);
        break;
      default:
        if (const Graphics* g = o.ownGraphics()) graphics_.paint(cr_, *g, 1, true);
        break;
    }
    if (auto* cont = o.asContainer())
      for (auto& ch : cont->children()) paintMaskTree(*ch, m, false);
  }
  cairo_restore(cr_);
  clip_ = saved;
}

void TreePainter::paintOwn(const DisplayObject& o, const Matrix& m, double alpha, cairo_operator_t op) {
  switch (o.kind()) {
    case DisplayKind::Bitmap: {
      auto* b = dynamic_cast<const Bitmap*>(&o);
      if (!b || !b->bitmapData) return;
      const BitmapData& bd = *b->bitmapData;
      Rectangle box{0, 0, double(bd.width()), double(bd.height())};
      if (deviceBox(m, box).intersect(clip_).empty()) return;
      bool smooth = b->smoothing || forceSmoothing_;
      Matrix at = m;
      if (!bd.transparent() && m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0) {
        // An opaque picture goes on at whole pixels: at its own size that is a plain copy
        // without filtering and without shimmer while it pans; scaled, it is made at the
        // screen's scale once and then copied the same way.
        bool unscaled = std::abs(m.a - 1) < 1e-9 && std::abs(m.d - 1) < 1e-9;
        if (unscaled && GraphicsPainter::isBounded(op)) {
          cairo_save(cr_);
          cairo_set_operator(cr_, op);
          graphics_.copyOpaque(cr_, bd, int(wholePixel(m.tx)), int(wholePixel(m.ty)), alpha);
          cairo_restore(cr_);
          return;
        }
        at = wholePixelCover(m, bd.width(), bd.height());
        if (!unscaled && cache_ &&
            blitCached(&bd, stamp::mix(stamp::ofBitmap(&bd), smooth), at, box, alpha, op,
                       [&](cairo_t* c) { graphics_.paintBitmap(c, bd, box, smooth, 1); }, true))
          return;
      }
      cairo_save(cr_);
      setMatrix(cr_, at);
      cairo_set_operator(cr_, op);
      graphics_.paintBitmap(cr_, bd, box, smooth, alpha);
      cairo_restore(cr_);
      return;
    }
    case DisplayKind::Text:
      if (auto* t = dynamic_cast<const TextField*>(&o)) paintTextField(*t, m, alpha, op);
      return;
    default:
      if (const Graphics* g = o.ownGraphics(); g && !g->empty()) paintGraphics(*g, m, alpha, op);
      return;
  }
}

void TreePainter::paintGraphics(const Graphics& g, const Matrix& m, double alpha, cairo_operator_t op) {
  Rectangle bounds = g.bounds();
  Box box = deviceBox(m, bounds);
  Box visible = box.intersect(clip_);
  if (visible.empty()) return;
  if (cache_) {
    uint64_t stamp = 0;
    double area = (box.r - box.l) * (box.b - box.t);
    if (worthCaching(g, area, stamp) &&
        blitCached(&g, stamp, m, bounds, alpha, op,
                   [this, &g](cairo_t* c) { graphics_.paint(c, g, 1, false, forceSmoothing_); }))
      return;
    cache_->noteDirect();
  }
  cairo_save(cr_);
  if ((alpha < 1 || op != CAIRO_OPERATOR_OVER) && g.items().size() > 1) {
    // Overlapping items take the alpha together, as a cached surface would.
    clipDevice(visible);
    cairo_push_group(cr_);
    setMatrix(cr_, m);
    cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
    graphics_.paint(cr_, g, 1, false, forceSmoothing_);
    cairo_pop_group_to_source(cr_);
    cairo_identity_matrix(cr_);
    cairo_set_operator(cr_, op);
    cairo_paint_with_alpha(cr_, alpha);
  } else {
    setMatrix(cr_, m);
    cairo_set_operator(cr_, op);
    graphics_.paint(cr_, g, alpha, false, forceSmoothing_);
  }
  cairo_restore(cr_);
}

void TreePainter::paintTextField(const TextField& tf, const Matrix& m, double alpha, cairo_operator_t op) {
  if (tf.text.empty()) return;
  Rectangle box = tf.contentBounds();
  if (deviceBox(m, box).intersect(clip_).empty()) return;
  if (cache_) {
    if (blitCached(&tf, stamp::ofText(tf), m, box, alpha, op,
                   [this, &tf, &box](cairo_t* c) { text_.draw(c, specOf(tf, box, 1)); }))
      return;
    cache_->noteDirect();
  }
  cairo_save(cr_);
  setMatrix(cr_, m);
  cairo_set_operator(cr_, op);
  text_.draw(cr_, specOf(tf, box, alpha));
  cairo_restore(cr_);
}

bool TreePainter::blitCached(const void* id, uint64_t stamp, const Matrix& m, const Rectangle& bounds,
                             double alpha, cairo_operator_t op, DrawRef draw, bool wholePixels) {
  if (bounds.isEmpty()) return false;
  // The surface holds the content under the object's scale, rotation and skew, so a blit is a
  // one to one copy of pixels. Resampling a turned surface would cost more than drawing it
  // (pixman's rotated bilinear path is slow), so changing turns draw directly instead.
  RasterCache::Key key;
  key.id = id;
  key.stamp = stamp;
  uint64_t lk = 0;
  for (double v : {m.a, m.b, m.c, m.d}) lk = mix(lk, uint64_t(std::llround(v * 8192)));
  key.linearKey = lk;
  // The surface is drawn at the quarter pixel the content sits at, or at whole pixels where
  // the quarters would not show: opaque pictures, and content large on the screen, whose
  // edges a quarter pixel does not visibly move. One surface then serves instead of sixteen.
  Matrix lin0{m.a, m.b, m.c, m.d, 0, 0};
  auto shown = lin0.transformBox(bounds.x, bounds.y, bounds.width, bounds.height);
  wholePixels = wholePixels || std::min(shown.r - shown.l, shown.b - shown.t) >= kWholePixelSide;
  double fx = m.tx - std::floor(m.tx), fy = m.ty - std::floor(m.ty);
  key.fx = wholePixels ? 0 : int(std::llround(fx * 4)) & 3;
  key.fy = wholePixels ? 0 : int(std::llround(fy * 4)) & 3;
  fx = key.fx / 4.0;
  fy = key.fy / 4.0;
  const RasterCache::Entry* e = cache_->find(key);
  if (!e) {
    Matrix lin{m.a, m.b, m.c, m.d, 0, 0};
    auto bx = lin.transformBox(bounds.x, bounds.y, bounds.width, bounds.height);
    double nx = std::floor(bx.l + fx) - kPad, ny = std::floor(bx.t + fy) - kPad;
    double w = std::ceil(bx.r + fx) + kPad - nx, h = std::ceil(bx.b + fy) + kPad - ny;
    if (!(w > 0 && h > 0 && w <= kMaxCacheSide && h <= kMaxCacheSide)) return false;
    if (w * h * 4 > double(cache_->limit()) / 4) return false;
    if (!cache_->shouldCreate(key)) return false;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(w), int(h));
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(s);
      return false;
    }
    cairo_t* c = cairo_create(s);
    setMatrix(c, {m.a, m.b, m.c, m.d, fx - nx, fy - ny});
    draw(c);
    cairo_destroy(c);
    cairo_surface_flush(s);
    e = cache_->insert(key, s, fx - nx, fy - ny);
  }
  // device = surface + (t - u): a whole-pixel shift, within an eighth of a pixel of the truth.
  cairo_save(cr_);
  cairo_identity_matrix(cr_);
  cairo_set_operator(cr_, op);
  cairo_set_source_surface(cr_, e->surface, wholePixel(m.tx - e->ux), wholePixel(m.ty - e->uy));
  cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_NEAREST);
  if (alpha < 1) cairo_paint_with_alpha(cr_, alpha);
  else cairo_paint(cr_);
  cairo_restore(cr_);
  return true;
}

}  // namespace platform
