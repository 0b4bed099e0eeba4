/*
 * Records drawing calls as a list of items and works out from that list what the drawing covers,
 * whether it shows ink and whether a point hits it. Style calls set state that the next shape
 * copies, shape calls append an item, and path calls extend the open one. Each later change to the
 * list ends in touch(), which renews the version, drops the cached answers and tells the owner.
 * Item boxes serve both the bounds and the hit test's first filter. Text measuring stands apart,
 * behind a replaceable function.
 */
#include "platform/core/Graphics.h"

#include <algorithm>
#include <cmath>

#include "platform/core/BitmapData.h"

namespace platform {

// One counter serves all drawings, so a version number names one state of one drawing and a copy
// gets its own.
uint64_t Graphics::nextVersion_ = 1;

Graphics::Graphics() : version_(nextVersion_++) {}
Graphics::Graphics(DisplayObject* owner) : owner_(owner), version_(nextVersion_++) {}
// Takes the items only: the owner, the current style and the open path of the source stay behind.
Graphics::Graphics(const Graphics& o) : items_(o.items_), version_(nextVersion_++) {}
Graphics& Graphics::operator=(const Graphics& o) {
  items_ = o.items_;
  // The old pointer aimed into the replaced items. The owner and the current style of this drawing
  // are kept, so touch() reports to the right object.
  openPath_ = nullptr;
  touch();
  return *this;
}

void Graphics::touch() {
  version_ = nextVersion_++;
  boundsValid_ = false;
  inkValid_ = false;
  // Carries the change up the display tree, so the frame's change walk visits the owner again.
  if (owner_) owner_->changed();
}

// True when nothing in the list can leave a mark, which includes an empty list. Bitmaps count as
// ink whatever they hold, and an item's size is not considered. The answer is cached until the
// next touch().
bool Graphics::inkless() const {
  if (!inkValid_) {
    inkless_ = std::all_of(items_.begin(), items_.end(), [](const GraphicsItem& it) {
      if (it.kind == GraphicsItem::Bitmap) return false;
      if (it.kind == GraphicsItem::Text) return it.text.empty() || !(it.fillAlpha > 0);
      bool fill = it.filled && it.fillAlpha > 0;
      bool line = it.lineWidth > 0 && it.lineAlpha > 0;
      return !fill && !line;
    });
    inkValid_ = true;
  }
  return inkless_;
}

void Graphics::clear() {
  items_.clear();
  filling_ = false;
  lineWidth_ = 0;
  openPath_ = nullptr;
  touch();
}

void Graphics::beginFill(uint32_t rgb, double alpha) {
  // Ends the open path, because an item carries one style: later path calls must start a new item
  // to get the new fill.
  openPath_ = nullptr;
  filling_ = true;
  fill_ = rgb & 0xFFFFFF;
  fillAlpha_ = alpha;
}

void Graphics::endFill() {
  openPath_ = nullptr;
  filling_ = false;
}

void Graphics::lineStyle(double thickness, uint32_t rgb, double alpha) {
  openPath_ = nullptr;
  // Negative and NaN widths become 0, which the rest of the code reads as no line.
  lineWidth_ = thickness > 0 ? thickness : 0;
  line_ = rgb & 0xFFFFFF;
  lineAlpha_ = alpha;
}

GraphicsItem Graphics::current() const {
  GraphicsItem it;
  it.filled = filling_;
  it.fill = fill_;
  it.fillAlpha = fillAlpha_;
  it.lineWidth = lineWidth_;
  it.line = line_;
  it.lineAlpha = lineAlpha_;
  return it;
}

void Graphics::add(GraphicsItem item) {
  items_.push_back(std::move(item));
  // Appending can move the items in memory, so a kept pointer could dangle.
  openPath_ = nullptr;
  touch();
}

void Graphics::drawRect(double x, double y, double w, double h) {
  auto it = current();
  it.kind = GraphicsItem::Rect;
  it.x = x, it.y = y, it.w = w, it.h = h;
  add(std::move(it));
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double ew, double eh) {
  auto it = current();
  it.kind = GraphicsItem::RoundRect;
  // The corner sizes arrive as full ellipse diameters and are stored as radii. Without a positive
  // eh the corner is round: ew 20 and eh 0 give radii 10 and 10.
  it.x = x, it.y = y, it.w = w, it.h = h, it.rx = ew / 2, it.ry = (eh > 0 ? eh : ew) / 2;
  add(std::move(it));
}

void Graphics::drawCircle(double x, double y, double r) { drawEllipse(x - r, y - r, 2 * r, 2 * r); }

void Graphics::drawEllipse(double x, double y, double w, double h) {
  auto it = current();
  it.kind = GraphicsItem::Ellipse;
  it.x = x, it.y = y, it.w = w, it.h = h;
  add(std::move(it));
}

void Graphics::drawPolygon(const std::vector<Point>& pts) {
  if (pts.empty()) return;
  auto it = current();
  it.kind = GraphicsItem::Path;
  it.path.push_back({PathOp::Move, pts[0].x, pts[0].y});
  for (size_t i = 1; i < pts.size(); ++i) it.path.push_back({PathOp::Line, pts[i].x, pts[i].y});
  it.path.push_back({PathOp::Close});
  add(std::move(it));
}

void Graphics::moveTo(double x, double y) {
  // Within an open fill a move starts a sub-path of the same shape (a hole, a second part).
  if (openPath_ && filling_) {
    openPath_->path.push_back({PathOp::Move, x, y});
    touch();
    return;
  }
  auto it = current();
  it.kind = GraphicsItem::Path;
  it.path.push_back({PathOp::Move, x, y});
  add(std::move(it));
  // Must follow add(), which clears the pointer.
  openPath_ = &items_.back();
}

void Graphics::lineTo(double x, double y) {
  // A path always begins with a Move, here at the origin, and moveTo() leaves openPath_ set for
  // the next line.
  if (!openPath_) moveTo(0, 0);
  openPath_->path.push_back({PathOp::Line, x, y});
  touch();
}

void Graphics::curveTo(double cx, double cy, double ax, double ay) {
  if (!openPath_) moveTo(0, 0);
  // The end point comes before the control point, so readers find the end of every segment in x
  // and y.
  PathOp op{PathOp::Curve, ax, ay, cx, cy};
  openPath_->path.push_back(op);
  touch();
}

void Graphics::cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double ax, double ay) {
  if (!openPath_) moveTo(0, 0);
  openPath_->path.push_back({PathOp::Cubic, ax, ay, c1x, c1y, c2x, c2y});
  touch();
}

void Graphics::drawText(const std::string& text, const Rectangle& box, double fontSize,
                        uint32_t rgb, TextAlign align, bool bold) {
  // Starts from a blank item instead of current(), so the fill and line styles in force do not
  // affect text.
  GraphicsItem it;
  it.kind = GraphicsItem::Text;
  it.x = box.x, it.y = box.y, it.w = box.width, it.h = box.height;
  it.text = text;
  it.fontSize = fontSize;
  it.fill = rgb & 0xFFFFFF;
  it.filled = true;
  it.align = align;
  it.bold = bold;
  add(std::move(it));
}

void Graphics::drawBitmap(std::shared_ptr<BitmapData> bmp, const Rectangle& box, bool smoothing) {
  GraphicsItem it;
  it.kind = GraphicsItem::Bitmap;
  it.x = box.x, it.y = box.y, it.w = box.width, it.h = box.height;
  it.bitmap = std::move(bmp);
  it.smoothing = smoothing;
  add(std::move(it));
}

// Control points are included, so the box may exceed the curve but never cuts it. A curve from
// (0,0) to (100,0) with control (50,100) gets height 100 though it only reaches 50.
static Rectangle pathBounds(const std::vector<PathOp>& ops) {
  bool any = false;
  double l = 0, t = 0, r = 0, b = 0;
  auto grow = [&](double px, double py) {
    if (!any) {
      l = r = px, t = b = py, any = true;
    } else {
      l = std::min(l, px), r = std::max(r, px), t = std::min(t, py), b = std::max(b, py);
    }
  };
  for (auto& op : ops) {
    if (op.kind == PathOp::Close) continue;
    grow(op.x, op.y);
    if (op.kind == PathOp::Curve || op.kind == PathOp::Cubic) grow(op.cx, op.cy);
    if (op.kind == PathOp::Cubic) grow(op.cx2, op.cy2);
  }
  return any ? Rectangle{l, t, r - l, b - t} : Rectangle{};
}

static Rectangle itemBounds(const GraphicsItem& it) {
  Rectangle r = it.kind == GraphicsItem::Path ? pathBounds(it.path) : Rectangle{it.x, it.y, it.w, it.h};
  // Turns a negative size into the same area with a positive one: x 10 with width -4 becomes x 6
  // with width 4.
  if (r.width < 0) r = {r.x + r.width, r.y, -r.width, r.height};
  if (r.height < 0) r = {r.x, r.y + r.height, r.width, -r.height};
  if (it.lineWidth > 0 && it.kind != GraphicsItem::Text && it.kind != GraphicsItem::Bitmap)
    r.inflate(it.lineWidth / 2, it.lineWidth / 2);
  return r;
}

Rectangle Graphics::bounds() const {
  if (boundsValid_) return bounds_;
  Rectangle out;
  bool any = false;
  for (auto& it : items_) {
    Rectangle r = itemBounds(it);
    // The first item replaces the default rectangle; a union with it would drag the origin into
    // the bounds.
    if (!any) {
      out = r;
      any = true;
    } else {
      double l = std::min(out.x, r.x), t = std::min(out.y, r.y);
      out = {l, t, std::max(out.right(), r.right()) - l, std::max(out.bottom(), r.bottom()) - t};
    }
  }
  bounds_ = out;
  boundsValid_ = true;
  return out;
}

// Even-odd crossing test over a path flattened to lines (curves by their control polygon's
// subdivision).
static bool pathContains(const std::vector<PathOp>& ops, const Point& p) {
  std::vector<Point> poly;
  bool inside = false;
  auto flush = [&]() {
    size_t n = poly.size();
    // Starting j at the last point closes the outline implicitly, which is why Close needs no
    // work. Fewer than three points enclose nothing.
    for (size_t i = 0, j = n - 1; n > 2 && i < n; j = i++) {
      const Point &a = poly[i], &b = poly[j];
      // The first test skips horizontal edges, so the division never meets zero. Parity runs on
      // across sub-paths: for a square 0 to 10 with a hole 3 to 7, point (5,5) crosses x 10 and x
      // 7 and ends outside.
      if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
        inside = !inside;
    }
    poly.clear();
  };
  Point last;
  for (auto& op : ops) {
    switch (op.kind) {
      case PathOp::Move:
        flush();
        poly.push_back({op.x, op.y});
        last = {op.x, op.y};
        break;
      case PathOp::Line:
        poly.push_back({op.x, op.y});
        last = {op.x, op.y};
        break;
      case PathOp::Curve:
        // Starts at k = 1 because the segment's start point is already in the outline.
        for (int k = 1; k <= 8; ++k) {
          double t = k / 8.0, u = 1 - t;
          poly.push_back({u * u * last.x + 2 * u * t * op.cx + t * t * op.x,
                          u * u * last.y + 2 * u * t * op.cy + t * t * op.y});
        }
        last = {op.x, op.y};
        break;
      case PathOp::Cubic:
        for (int k = 1; k <= 12; ++k) {
          double t = k / 12.0, u = 1 - t;
          poly.push_back({u * u * u * last.x + 3 * u * u * t * op.cx + 3 * u * t * t * op.cx2 + t * t * t * op.x,
                          u * u * u * last.y + 3 * u * u * t * op.cy + 3 * u * t * t * op.cy2 + t * t * t * op.y});
        }
        last = {op.x, op.y};
        break;
      case PathOp::Close:
        break;
    }
  }
  flush();
  return inside;
}

static bool itemHit(const GraphicsItem& it, const Point& p) {
  Rectangle box = itemBounds(it);
  // Edges count as inside, so a point on a stroke's outer line or a shape's far side hits.
  if (!(p.x >= box.x && p.x <= box.right() && p.y >= box.y && p.y <= box.bottom())) return false;
  switch (it.kind) {
    case GraphicsItem::Rect:
    case GraphicsItem::Text:
    case GraphicsItem::Bitmap:
      return true;
    case GraphicsItem::RoundRect: {
      double l = std::min(it.x, it.x + it.w), t = std::min(it.y, it.y + it.h);
      double w = std::abs(it.w), h = std::abs(it.h);
      double rx = std::min(it.rx, w / 2), ry = std::min(it.ry, h / 2);
      // Distance past the straight middle part, zero within it, so only corners can fail. In a 100
      // by 50 box with radii 10, point (2,2) gives 8 and 8, sum 1.28, a miss; (5,5) gives 0.5, a
      // hit.
      double dx = std::max({l + rx - p.x, 0.0, p.x - (l + w - rx)});
      double dy = std::max({t + ry - p.y, 0.0, p.y - (t + h - ry)});
      if (rx <= 0 || ry <= 0) return true;
      return (dx * dx) / (rx * rx) + (dy * dy) / (ry * ry) <= 1.0 + 1e-9;
    }
    case GraphicsItem::Ellipse: {
      // Half the line width widens the radii, so the outer half of the stroke hits too.
      double rx = std::abs(it.w) / 2 + it.lineWidth / 2, ry = std::abs(it.h) / 2 + it.lineWidth / 2;
      if (rx <= 0 || ry <= 0) return false;
      double cx = it.x + it.w / 2, cy = it.y + it.h / 2;
      double nx = (p.x - cx) / rx, ny = (p.y - cy) / ry;
      return nx * nx + ny * ny <= 1.0;
    }
    case GraphicsItem::Path:
      if (it.filled) return pathContains(it.path, p);
      return it.lineWidth > 0;  // strokes hit by their box
  }
  return false;
}

// Alpha plays no part here, so a fully transparent fill still catches a point.
bool Graphics::hit(const Point& p) const {
  for (auto& it : items_)
    if (itemHit(it, p)) return true;
  return false;
}

static TextMetrics estimateText(const std::string& text, double fontSize, bool) {
  // Rough: count code points, wide ones (CJK) as one em, others as 0.55 em.
  double w = 0;
  for (size_t i = 0; i < text.size();) {
    unsigned char c = text[i];
    // The lead byte of a UTF-8 sequence tells its length. "Aé日" counts 0.55 + 0.55 + 1 = 2.1 em,
    // so at size 20 it measures 42 wide and 25 high.
    int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    w += len >= 3 ? 1.0 : 0.55;
    i += len;
  }
  return {w * fontSize, fontSize * 1.25};
}

static TextMeasureFn gMeasure = &estimateText;
// Null brings the estimate back, so gMeasure is never null and measureText() can call it
// unchecked.
void setTextMeasurer(TextMeasureFn fn) { gMeasure = fn ? fn : &estimateText; }
TextMetrics measureText(const std::string& text, double fontSize, bool bold) {
  return gMeasure(text, fontSize, bold);
}

}  // namespace platform
