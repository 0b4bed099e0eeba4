#pragma once
// Draws the items of a Graphics under a cairo context's current matrix and operator.
#include <cairo.h>

#include "platform/core/Graphics.h"

namespace platform {

class BitmapData;
class BitmapSurfaces;
class TextPainter;

class GraphicsPainter {
 public:
  GraphicsPainter(TextPainter& text, BitmapSurfaces& bitmaps) : text_(text), bitmaps_(bitmaps) {}

  // `alpha` multiplies every colour. In mask mode every shape is opaque and a bitmap counts
  // by its box. forceSmoothing smooths every bitmap.
  void paint(cairo_t* cr, const Graphics& g, double alpha, bool maskMode = false, bool forceSmoothing = false);
  void paintItem(cairo_t* cr, const GraphicsItem& it, double alpha, bool maskMode, bool forceSmoothing);
  // A bitmap scaled into a box (the box is the bitmap's size for a Bitmap object).
  void paintBitmap(cairo_t* cr, const BitmapData& bmp, const Rectangle& box, bool smoothing, double alpha);
  // An opaque bitmap copied unscaled with its top left at whole device pixel (x, y).
  void copyOpaque(cairo_t* cr, const BitmapData& bmp, int x, int y, double alpha);

  static void setColour(cairo_t* cr, uint32_t rgb, double alpha);
  // Whether an operator leaves pixels outside the drawn shape alone.
  static bool isBounded(cairo_operator_t op);

 private:
  void shapePath(cairo_t* cr, const GraphicsItem& it);
  TextPainter& text_;
  BitmapSurfaces& bitmaps_;
};

}  // namespace platform
