#pragma once
// What the painter and the frame damage must agree on: hashes of what an object's own content
// draws (the raster cache redraws a surface when its stamp changes, the damage repaints where
// one changed) and the rules for what is drawn at all and what is drawn as a group.
#include <cstdint>
#include <cmath>
#include <cstring>
#include <functional>
#include <string_view>

#include "platform/core/BitmapData.h"
#include "platform/core/Graphics.h"
#include "platform/core/TextField.h"

namespace platform::stamp {

inline uint64_t mix(uint64_t h, uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h;
}

inline uint64_t bitsOf(double d) {
  uint64_t u;
  static_assert(sizeof u == sizeof d);
  std::memcpy(&u, &d, sizeof u);
  return u;
}

inline uint64_t ofBitmap(const BitmapData* b) {
  return b ? mix(reinterpret_cast<uintptr_t>(b), b->version()) : 0;
}

// The Graphics version does not see the pixels of the bitmaps it draws change.
inline uint64_t ofGraphics(const Graphics& g) {
  uint64_t h = g.version();
  for (auto& it : g.items())
    if (it.kind == GraphicsItem::Bitmap && it.bitmap) h = mix(h, ofBitmap(it.bitmap.get()));
  return h;
}

inline uint64_t ofText(const TextField& tf) {
  uint64_t h = std::hash<std::string_view>{}(tf.text);
  h = mix(h, tf.textColor);
  h = mix(h, bitsOf(tf.fontSize));
  h = mix(h, bitsOf(tf.boxWidth));
  h = mix(h, bitsOf(tf.boxHeight));
  h = mix(h, uint64_t(tf.bold) | uint64_t(tf.autoSize) << 1 | uint64_t(tf.wordWrap) << 2 |
                 uint64_t(static_cast<int>(tf.align)) << 3);
  return h;
}

}  // namespace platform::stamp

namespace platform::draw {

// Whether an object draws anything of its own (its children aside).
inline bool hasOwnContent(const DisplayObject& o) {
  switch (o.kind()) {
    case DisplayKind::Bitmap: {
      auto* b = dynamic_cast<const Bitmap*>(&o);
      return b && b->bitmapData && b->bitmapData->width() > 0 && b->bitmapData->height() > 0;
    }
    case DisplayKind::Text: {
      auto* t = dynamic_cast<const TextField*>(&o);
      return t && !t->text.empty();
    }
    default: {
      // Transparent shapes (hit areas) put no pixels down, unless they clear what they sit on.
      const Graphics* g = o.ownGraphics();
      return g && !g->empty() && (!g->inkless() || o.blendMode() == BlendMode::Alpha);
    }
  }
}

// A matrix that can be drawn with: finite and not flattened to a line.
inline bool usable(const Matrix& m) {
  double det = m.a * m.d - m.b * m.c;
  return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) &&
         std::isfinite(m.tx) && std::isfinite(m.ty) && std::abs(det) > 1e-12;
}

// The whole pixel content placed at whole pixels goes to: halves always up, so that pictures
// side by side (the beach's overlapping strips) move together on either side of the screen's
// origin; rounding halves away from zero would part them by a pixel there.
inline double wholePixel(double v) { return std::floor(v + 0.5); }

// A scroll layer, unturned, goes on at whole pixels: everything in it then keeps its place
// within the pixel grid however far it pans.
inline void placeLayer(const DisplayObject& o, Matrix& m) {
  if (o.scrollLayer() && m.b == 0 && m.c == 0) {
    m.tx = wholePixel(m.tx);
    m.ty = wholePixel(m.ty);
  }
}

// Antialiased edges reach a little past the measured bounds.
constexpr double kEdgePad = 2;

// Whether the painter composites the object and its children as one group first: a mask, a
// blend that needs a layer, or overlapping parts that share an alpha or a blend.
inline bool drawsAsGroup(BlendMode blend, bool masked, bool own, int parts, double alpha) {
  bool special = blend == BlendMode::Invert || blend == BlendMode::Subtract;
  bool plainBlend = blend == BlendMode::Normal;
  return masked || special || blend == BlendMode::Layer || (parts >= 2 && (alpha < 1 || !plainBlend)) ||
         (!plainBlend && !own);
}

}  // namespace platform::draw
