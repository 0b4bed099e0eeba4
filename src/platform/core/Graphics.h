#pragma once
// Vector drawing of a display object: filled and stroked rectangles, ellipses, polygons and
// paths, plus text labels and bitmaps so that one list can hold a whole frame of stand-in art.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Geom.h"

namespace platform {

class BitmapData;
class DisplayObject;

enum class TextAlign { Left, Center, Right };

struct PathOp {
  enum Kind { Move, Line, Curve, Cubic, Close } kind;
  double x = 0, y = 0, cx = 0, cy = 0, cx2 = 0, cy2 = 0;
};

struct GraphicsItem {
  enum Kind { Rect, RoundRect, Ellipse, Path, Text, Bitmap } kind = Rect;
  // Rect, RoundRect, Ellipse, Text and Bitmap boxes.
  double x = 0, y = 0, w = 0, h = 0, rx = 0, ry = 0;
  std::vector<PathOp> path;
  bool filled = false;
  uint32_t fill = 0;  // 0xRRGGBB
  double fillAlpha = 1;
  double lineWidth = 0;  // 0: no stroke
  uint32_t line = 0;
  double lineAlpha = 1;
  // Text: drawn in the box, centred vertically, aligned horizontally.
  std::string text;
  double fontSize = 20;
  bool bold = false;
  TextAlign align = TextAlign::Center;
  // Bitmap: drawn into the box.
  std::shared_ptr<BitmapData> bitmap;
  bool smoothing = true;
};

class Graphics {
 public:
  void clear();
  void beginFill(uint32_t rgb, double alpha = 1);
  void endFill();
  // thickness 0 or less turns the stroke off.
  void lineStyle(double thickness = 0, uint32_t rgb = 0, double alpha = 1);
  void drawRect(double x, double y, double w, double h);
  void drawRoundRect(double x, double y, double w, double h, double ellipseW, double ellipseH);
  void drawCircle(double x, double y, double r);
  void drawEllipse(double x, double y, double w, double h);
  void drawPolygon(const std::vector<Point>& pts);
  void moveTo(double x, double y);
  void lineTo(double x, double y);
  void curveTo(double cx, double cy, double ax, double ay);
  void cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double ax, double ay);
  void drawText(const std::string& text, const Rectangle& box, double fontSize, uint32_t rgb,
                TextAlign align = TextAlign::Center, bool bold = false);
  void drawBitmap(std::shared_ptr<BitmapData> bmp, const Rectangle& box, bool smoothing = true);
  void add(GraphicsItem item);

  const std::vector<GraphicsItem>& items() const { return items_; }
  bool empty() const { return items_.empty(); }
  // Bounds of everything drawn, strokes included, in the owner's space.
  Rectangle bounds() const;
  // Whether a point in the owner's space lies on a filled shape, a stroke, a text or a bitmap.
  bool hit(const Point& p) const;
  // Whether nothing of it shows: every fill and stroke fully transparent (an invisible hit
  // area), no text and no bitmap.
  bool inkless() const;
  // Changes whenever the drawing changes: the raster cache keys on it.
  uint64_t version() const { return version_; }

 private:
  GraphicsItem current() const;
  void touch();
  std::vector<GraphicsItem> items_;
  bool filling_ = false;
  uint32_t fill_ = 0;
  double fillAlpha_ = 1;
  double lineWidth_ = 0;
  uint32_t line_ = 0;
  double lineAlpha_ = 1;
  GraphicsItem* openPath_ = nullptr;
  // The display object that draws it, told of every change; kept by assignment, not copied.
  DisplayObject* owner_ = nullptr;
  uint64_t version_;
  static uint64_t nextVersion_;
  mutable bool boundsValid_ = false;
  mutable bool inkValid_ = false, inkless_ = false;
  mutable Rectangle bounds_;

 public:
  Graphics();
  explicit Graphics(DisplayObject* owner);
  Graphics(const Graphics& o);
  Graphics& operator=(const Graphics& o);
};

// Estimated or measured size of a line of text; the renderer installs pango's measurement.
struct TextMetrics {
  double width = 0, height = 0;
};
using TextMeasureFn = TextMetrics (*)(const std::string& text, double fontSize, bool bold);
void setTextMeasurer(TextMeasureFn fn);
TextMetrics measureText(const std::string& text, double fontSize, bool bold);

}  // namespace platform
