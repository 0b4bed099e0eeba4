/*
 * Small value types for 2D placement, with the arithmetic kept inline. Rectangle combines and
 * tests areas through its derived edges, and treats a size that is not positive as empty. Matrix
 * maps points by its six numbers; scale() and rotate() are built on then(), so they act after what
 * the matrix already does.
 */
#pragma once
// Points, rectangles (never normalised: a rectangle made corner to corner may have negative
// size) and 2D affine matrices.
#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

struct Point {
  double x = 0, y = 0;
  Point() = default;
  Point(double px, double py) : x(px), y(py) {}
  double length() const { return std::hypot(x, y); }
  static double distance(const Point& a, const Point& b) { return std::hypot(a.x - b.x, a.y - b.y); }
  Point operator+(const Point& o) const { return {x + o.x, y + o.y}; }
  Point operator-(const Point& o) const { return {x - o.x, y - o.y}; }
  bool operator==(const Point& o) const { return x == o.x && y == o.y; }
};

struct Rectangle {
  double x = 0, y = 0, width = 0, height = 0;
  Rectangle() = default;
  Rectangle(double rx, double ry, double w, double h) : x(rx), y(ry), width(w), height(h) {}
  double left() const { return x; }
  double top() const { return y; }
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  Point topLeft() const { return {x, y}; }
  Point bottomRight() const { return {right(), bottom()}; }
  // Written as negated comparisons so that a NaN size also counts as empty, besides zero and
  // negative ones.
  bool isEmpty() const { return !(width > 0) || !(height > 0); }
  // Half-open like the runtime: the right and bottom edges are outside.
  bool contains(double px, double py) const {
    return px >= x && px < x + width && py >= y && py < y + height;
  }
  bool containsPoint(const Point& p) const { return contains(p.x, p.y); }
  bool containsRect(const Rectangle& r) const {
    // Shared edges are allowed here, unlike in contains(), but an empty r is refused even when its
    // corner lies inside.
    return !r.isEmpty() && r.x >= x && r.y >= y && r.right() <= right() && r.bottom() <= bottom();
  }
  bool intersects(const Rectangle& r) const { return !intersection(r).isEmpty(); }
  Rectangle intersection(const Rectangle& r) const {
    double l = std::max(x, r.x), t = std::max(y, r.y);
    double rr = std::min(right(), r.right()), b = std::min(bottom(), r.bottom());
    // Rectangles that only touch do not intersect: spans 0 to 10 and 10 to 20 give l = 10 and rr =
    // 10. The result is then all zeros and keeps no position.
    if (rr <= l || b <= t) return {};
    return {l, t, rr - l, b - t};
  }
  Rectangle unionWith(const Rectangle& r) const {
    // An empty operand is dropped along with its position, so a default rectangle can start a
    // running union without pulling in the origin.
    if (isEmpty()) return r;
    if (r.isEmpty()) return *this;
    double l = std::min(x, r.x), t = std::min(y, r.y);
    return {l, t, std::max(right(), r.right()) - l, std::max(bottom(), r.bottom()) - t};
  }
  void offset(double dx, double dy) {
    x += dx;
    y += dy;
  }
  void inflate(double dx, double dy) {
    x -= dx;
    width += 2 * dx;
    y -= dy;
    height += 2 * dy;
  }
  bool operator==(const Rectangle& o) const {
    return x == o.x && y == o.y && width == o.width && height == o.height;
  }
};

// | a c tx |
// | b d ty |
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Matrix() = default;
  Matrix(double ma, double mb, double mc, double md, double mtx, double mty)
      : a(ma), b(mb), c(mc), d(md), tx(mtx), ty(mty) {}
  Point transformPoint(const Point& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Point deltaTransformPoint(const Point& p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
  // this then m: the result maps a point by this first and by m afterwards.
  Matrix then(const Matrix& m) const {
    // Order matters: moving by 3 and then scaling by 2 gives tx = 3 * 2 = 6, while scaling first
    // leaves tx = 3.
    return {a * m.a + b * m.c, a * m.b + b * m.d, c * m.a + d * m.c,
            c * m.b + d * m.d, tx * m.a + ty * m.c + m.tx, tx * m.b + ty * m.d + m.ty};
  }
  Matrix inverted() const {
    double det = a * d - b * c;
    // A matrix that flattens the plane has no inverse. The result sends every point to (-tx, -ty)
    // instead of dividing by zero.
    if (det == 0 || !std::isfinite(det)) return {0, 0, 0, 0, -tx, -ty};
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The offset is undone in the inverted space: scale 2 with tx = 10 gives ia = 0.5 and tx = -5,
    // so 10 maps back to 0.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  void translate(double dx, double dy) {
    tx += dx;
    ty += dy;
  }
  void scale(double sx, double sy) { *this = then({sx, 0, 0, sy, 0, 0}); }
  void rotate(double radians) {
    double cs = std::cos(radians), sn = std::sin(radians);
    *this = then({cs, sn, -sn, cs, 0, 0});
  }
  // The box that holds the transformed rectangle.
  struct Box {
    double l, t, r, b;
  };
  Box transformBox(double x, double y, double w, double h) const {
    // All four corners are needed, since a rotation or a flip can put any of them at an extreme.
    Point p[4] = {transformPoint({x, y}), transformPoint({x + w, y}), transformPoint({x, y + h}),
                  transformPoint({x + w, y + h})};
    Box bx{p[0].x, p[0].y, p[0].x, p[0].y};
    for (auto& q : p) {
      bx.l = std::min(bx.l, q.x);
      bx.t = std::min(bx.t, q.y);
      bx.r = std::max(bx.r, q.x);
      bx.b = std::max(bx.b, q.y);
    }
    return bx;
  }
  bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
};

}  // namespace platform
