/*
 * Draws the items of a Graphics onto a Cairo context in list order, so later items land over
 * earlier ones. paint sets the line and fill rules once, then paintItem sends each item down one
 * of three routes: text to text_, bitmaps through the surfaces kept by bitmaps_, and shapes as a
 * path that is filled, stroked or both. In mask mode the source is set once to opaque black and
 * shapes and bitmap boxes are filled with it, so their own colours and alphas play no part.
 * copyOpaque stands apart from this and places a bitmap at whole device pixels.
 */
#include "platform/render/GraphicsPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/BitmapData.h"
#include "platform/render/BitmapSurfaces.h"
#include "platform/render/TextPainter.h"

namespace platform {

namespace {
constexpr double kKappa = 0.5522847498307936;  // cubic approximation of a quarter circle

bool finite(double v) { return std::isfinite(v); }

// One NaN or infinity in the box, radii, line width or any path point makes paintItem skip the
// whole item, before any of it reaches Cairo.
bool itemFinite(const GraphicsItem& it) {
  if (!(finite(it.x) && finite(it.y) && finite(it.w) && finite(it.h) && finite(it.rx) && finite(it.ry) &&
        finite(it.lineWidth)))
    return false;
  for (auto& op : it.path)
    if (!(finite(op.x) && finite(op.y) && finite(op.cx) && finite(op.cy) && finite(op.cx2) && finite(op.cy2)))
      return false;
  return true;
}

// Four cubic arcs, starting at the rightmost point; each control point lies kKappa of a radius
// along the tangent from its end point.
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  double kx = rx * kKappa, ky = ry * kKappa;
  cairo_move_to(cr, cx + rx, cy);
  cairo_curve_to(cr, cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
  cairo_curve_to(cr, cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
  cairo_curve_to(cr, cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
  cairo_curve_to(cr, cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
  cairo_close_path(cr);
}

void roundRectPath(cairo_t* cr, const GraphicsItem& it) {
  // A negative size is turned into the same box measured from its other corner: x 10 with w -4
  // gives l 6 and w 4. The clamp below needs this, since its upper bound must not be negative.
  double l = std::min(it.x, it.x + it.w), t = std::min(it.y, it.y + it.h);
  double w = std::abs(it.w), h = std::abs(it.h);
  // Radii stop at half the side, so that opposite corners meet but do not cross: on a width of 10,
  // an rx of 8 becomes 5.
  double rx = std::clamp(it.rx, 0.0, w / 2), ry = std::clamp(it.ry, 0.0, h / 2);
  if (rx <= 0 || ry <= 0) {
    cairo_rectangle(cr, l, t, w, h);
    return;
  }
  double r = l + w, b = t + h, kx = rx * kKappa, ky = ry * kKappa;
  cairo_move_to(cr, l + rx, t);
  cairo_line_to(cr, r - rx, t);
  cairo_curve_to(cr, r - rx + kx, t, r, t + ry - ky, r, t + ry);
  cairo_line_to(cr, r, b - ry);
  cairo_curve_to(cr, r, b - ry + ky, r - rx + kx, b, r - rx, b);
  cairo_line_to(cr, l + rx, b);
  cairo_curve_to(cr, l + rx - kx, b, l, b - ry + ky, l, b - ry);
  cairo_line_to(cr, l, t + ry);
  cairo_curve_to(cr, l, t + ry - ky, l + rx - kx, t, l + rx, t);
  cairo_close_path(cr);
}
}  // namespace

void GraphicsPainter::setColour(cairo_t* cr, uint32_t rgb, double alpha) {
  // The colour is packed as 0xRRGGBB and bits above those are ignored: 0x336699 gives 0.2, 0.4,
  // 0.6.
  cairo_set_source_rgba(cr, ((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0,
                        std::clamp(alpha, 0.0, 1.0));
}

void GraphicsPainter::shapePath(cairo_t* cr, const GraphicsItem& it) {
  switch (it.kind) {
    case GraphicsItem::Rect:
      cairo_rectangle(cr, it.x, it.y, it.w, it.h);
      break;
    case GraphicsItem::RoundRect:
      roundRectPath(cr, it);
      break;
    case GraphicsItem::Ellipse:
      // The signed halves find the centre whichever way the box extends, while the radii take
      // absolute values.
      ellipsePath(cr, it.x + it.w / 2, it.y + it.h / 2, std::abs(it.w) / 2, std::abs(it.h) / 2);
      break;
    case GraphicsItem::Path: {
      // The start of a curve is asked of Cairo rather than tracked here, because closing a subpath
      // moves the current point back to its beginning. A curve with no current point starts at the
      // origin.
      double px = 0, py = 0;
      for (auto& op : it.path) {
        switch (op.kind) {
          case PathOp::Move:
            cairo_move_to(cr, op.x, op.y);
            break;
          case PathOp::Line:
            cairo_line_to(cr, op.x, op.y);
            break;
          case PathOp::Curve:
            // A quadratic as the cubic with control points two thirds of the way to its own.
            if (cairo_has_current_point(cr)) cairo_get_current_point(cr, &px, &py);
            else cairo_move_to(cr, px = 0, py = 0);
            // From (0, 0) to (60, 0) with its control at (30, 60), the cubic gets controls (20,
            // 40) and (40, 40).
            cairo_curve_to(cr, px + 2.0 / 3 * (op.cx - px), py + 2.0 / 3 * (op.cy - py),
                           op.x + 2.0 / 3 * (op.cx - op.x), op.y + 2.0 / 3 * (op.cy - op.y), op.x, op.y);
            break;
          case PathOp::Cubic:
            cairo_curve_to(cr, op.cx, op.cy, op.cx2, op.cy2, op.x, op.y);
            break;
          case PathOp::Close:
            cairo_close_path(cr);
            break;
        }
      }
      break;
    }
    default:
      break;
  }
}

void GraphicsPainter::paintBitmap(cairo_t* cr, const BitmapData& bmp, const Rectangle& box, bool smoothing,
                                  double alpha) {
  cairo_surface_t* s = bitmaps_.get(bmp);
  // A zero side would make the scale below singular, which puts the Cairo context into an error
  // state.
  if (!s || box.width == 0 || box.height == 0) return;
  cairo_save(cr);
  cairo_translate(cr, box.x, box.y);
  // From here on one unit is one bitmap pixel, so the rectangle below is given in bitmap size and
  // still covers the box.
  cairo_scale(cr, box.width / bmp.width(), box.height / bmp.height());
  cairo_set_source_surface(cr, s, 0, 0);
  cairo_pattern_t* pat = cairo_get_source(cr);
  cairo_pattern_set_filter(pat, smoothing ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
  cairo_operator_t op = cairo_get_operator(cr);
  if (!isBounded(op)) {
    // An unbounded operator (Alpha) acts on the whole layer: nothing outside the bitmap.
    cairo_paint_with_alpha(cr, std::clamp(alpha, 0.0, 1.0));
  } else {
    // Padding keeps a smoothed edge sharp at the box instead of bleeding past it.
    cairo_pattern_set_extend(pat, CAIRO_EXTEND_PAD);
    cairo_rectangle(cr, 0, 0, bmp.width(), bmp.height());
    if (alpha >= 1) {
      cairo_fill(cr);
    } else {
      // cairo_fill takes no alpha, so a translucent bitmap is painted through a clip of the same
      // rectangle; the restore below lifts the clip.
      cairo_clip(cr);
      cairo_paint_with_alpha(cr, std::max(0.0, alpha));
    }
  }
  cairo_restore(cr);
}

void GraphicsPainter::copyOpaque(cairo_t* cr, const BitmapData& bmp, int x, int y, double alpha) {
  cairo_surface_t* s = bitmaps_.get(bmp);
  if (!s) return;
  cairo_save(cr);
  // x and y are device pixels: the caller's transform is set aside, so the bitmap is neither
  // scaled nor turned. With an alpha below 1 the operator stays as it was, since the pixels must
  // then blend.
  cairo_identity_matrix(cr);
  // Opaque pixels over anything are the pixels themselves: a copy, the cheapest composite.
  if (alpha >= 1 && cairo_get_operator(cr) == CAIRO_OPERATOR_OVER) cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, s, x, y);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_rectangle(cr, x, y, bmp.width(), bmp.height());
  cairo_clip(cr);
  cairo_paint_with_alpha(cr, std::clamp(alpha, 0.0, 1.0));
  cairo_restore(cr);
}

// CLEAR and SOURCE count as unbounded here too, so paintBitmap paints them without its rectangle.
bool GraphicsPainter::isBounded(cairo_operator_t op) {
  return !(op == CAIRO_OPERATOR_CLEAR || op == CAIRO_OPERATOR_SOURCE || op == CAIRO_OPERATOR_IN ||
           op == CAIRO_OPERATOR_OUT || op == CAIRO_OPERATOR_DEST_IN || op == CAIRO_OPERATOR_DEST_ATOP);
}

void GraphicsPainter::paintItem(cairo_t* cr, const GraphicsItem& it, double alpha, bool maskMode,
                                bool forceSmoothing) {
  if (!itemFinite(it)) return;
  if (it.kind == GraphicsItem::Text) {
    TextSpec spec;
    spec.text = &it.text;
    spec.box = {it.x, it.y, it.w, it.h};
    spec.fontSize = it.fontSize;
    spec.bold = it.bold;
    spec.align = it.align;
    spec.wrap = true;  // a label stays in its box
    spec.rgb = it.fill;
    spec.alpha = it.fillAlpha * alpha;
    text_.draw(cr, spec, maskMode);
    return;
  }
  if (it.kind == GraphicsItem::Bitmap) {
    if (!it.bitmap) return;
    // In a mask a bitmap counts as its full box, whatever its pixels hold.
    if (maskMode) {
      cairo_rectangle(cr, it.x, it.y, it.w, it.h);
      cairo_fill(cr);
      return;
    }
    paintBitmap(cr, *it.bitmap, {it.x, it.y, it.w, it.h}, it.smoothing || forceSmoothing, alpha);
    return;
  }
  bool stroke = it.lineWidth > 0;
  if (!it.filled && !stroke) return;
  // A path left on the context would otherwise be filled together with this one.
  cairo_new_path(cr);
  shapePath(cr, it);
  if (it.filled) {
    if (!maskMode) setColour(cr, it.fill, it.fillAlpha * alpha);
    // A plain fill consumes the path, which the stroke still needs.
    if (stroke) cairo_fill_preserve(cr);
    else cairo_fill(cr);
  }
  if (stroke) {
    if (!maskMode) setColour(cr, it.line, it.lineAlpha * alpha);
    cairo_set_line_width(cr, it.lineWidth);
    cairo_stroke(cr);
  }
}

// The alpha multiplies into each item separately, so overlapping items show through one another
// when it is below 1. The line and fill settings are not restored afterwards and stay on the
// caller's context.
void GraphicsPainter::paint(cairo_t* cr, const Graphics& g, double alpha, bool maskMode, bool forceSmoothing) {
  // Round joins and caps and even-odd fills, as the art was authored for.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  if (maskMode) cairo_set_source_rgba(cr, 0, 0, 0, 1);
  for (auto& it : g.items()) paintItem(cr, it, alpha, maskMode, forceSmoothing);
}

}  // namespace platform
