#pragma once
// Walks a display tree and draws it into a cairo context: transforms, visibility, alpha,
// scrollRect and mask clipping, blend modes, and the raster cache for each object's content.
#include <cairo.h>

#include <cstdint>
#include <vector>

#include "platform/core/DisplayObject.h"
#include "platform/render/FrameDamage.h"
#include "platform/render/GraphicsPainter.h"

namespace platform {

class BitmapSurfaces;
class RasterCache;
class TextField;
class TextPainter;

// A borrowed drawing callback: no allocation, valid for the call it is passed to.
class DrawRef {
 public:
  template <class F>
  DrawRef(const F& f)  // NOLINT: implicit on purpose, like a function reference
      : obj_(&f), call_([](const void* o, cairo_t* c) { (*static_cast<const F*>(o))(c); }) {}
  void operator()(cairo_t* c) const { call_(obj_, c); }

 private:
  const void* obj_;
  void (*call_)(const void*, cairo_t*);
};

class TreePainter {
 public:
  // A null cache draws everything directly.
  TreePainter(TextPainter& text, BitmapSurfaces& bitmaps, RasterCache* cache);

  // Smooths every bitmap, whatever its own setting.
  void setForceSmoothing(bool on) { forceSmoothing_ = on; }

  // Draws `root` into a width by height target. With rootProps the root's matrix, visibility,
  // alpha, blend mode, scrollRect and mask apply (a frame of the stage); without them only its
  // content and children are drawn, mapped by `base` (drawing into a bitmap). A background
  // (0xAARRGGBB) replaces the target's pixels first. With a region, only the pixels inside
  // it are touched (and only what reaches it is drawn).
  void paint(cairo_t* cr, int width, int height, const DisplayObject& root, const Matrix& base, bool rootProps,
             const uint32_t* background = nullptr, const PixelRect* region = nullptr);

 private:
  struct Box {
    double l = 0, t = 0, r = 0, b = 0;
    bool empty() const { return !(r > l) || !(b > t); }
    Box intersect(const Box& o) const;
  };
  static Box deviceBox(const Matrix& m, const Rectangle& r);
  static Matrix wholePixelCover(const Matrix& m, int w, int h);
  static bool opaqueCover(const DisplayObject& o, const Matrix& parentM, double alpha, Box& at);

  void collectMasks(const DisplayObject& o);
  std::vector<PixelRect> bareUnderOpaque(const DisplayObject& root, const PixelRect& area) const;
  bool leadingOpaque(const DisplayObject& o, const Matrix& parentM, Box clip, bool isRoot,
                     std::vector<PixelRect>& out, int depth) const;
  bool isMask(const DisplayObject* o) const;
  bool hasOwnContent(const DisplayObject& o) const;
  // Whether the subtree has anything to draw at all.
  bool putsPixels(const DisplayObject& o, int depth) const;
  void paintNode(const DisplayObject& o, const Matrix& parentM, double inherited, bool inLayer, bool isRoot);
  void paintChildren(const DisplayObjectContainer& c, const Matrix& m, double alpha, bool inLayer);
  void paintGroup(const DisplayObject& o, const Matrix& m, const Matrix& parentM, double alpha, BlendMode blend,
                  const Rectangle* scroll, const DisplayObject* mask);
  void composite(cairo_pattern_t* content, cairo_pattern_t* mask, double alpha, BlendMode blend);
  void paintOwn(const DisplayObject& o, const Matrix& m, double alpha, cairo_operator_t op);
  void paintGraphics(const Graphics& g, const Matrix& m, double alpha, cairo_operator_t op);
  void paintTextField(const TextField& tf, const Matrix& m, double alpha, cairo_operator_t op);
  // Blits content from the cache, making the surface first when that pays; false means
  // "draw it directly". With wholePixels one surface serves every sub-pixel offset.
  bool blitCached(const void* id, uint64_t stamp, const Matrix& m, const Rectangle& bounds, double alpha,
                  cairo_operator_t op, DrawRef draw, bool wholePixels = false);
  Matrix maskMatrix(const DisplayObject& mask, const Matrix& maskedParentM) const;
  void paintMaskTree(const DisplayObject& o, const Matrix& m, bool isRoot);
  void clipLocal(const Matrix& m, const Rectangle& r);
  void clipDevice(const Box& b);

  TextPainter& text_;
  RasterCache* cache_;
  GraphicsPainter graphics_;
  bool forceSmoothing_ = false;

  cairo_t* cr_ = nullptr;
  const DisplayObject* root_ = nullptr;
  const DisplayObject* rootTop_ = nullptr;
  bool rootProps_ = true;
  Matrix rootToDevice_;
  Box clip_;
  std::vector<const DisplayObject*> masks_;  // sorted: objects that mask others, not drawn
};

}  // namespace platform
