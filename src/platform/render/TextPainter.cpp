#include "platform/render/TextPainter.h"

#include <pango/pangocairo.h>

#include <cmath>
#include <cstring>

namespace platform {

namespace {
// No hinting: glyph positions then scale linearly, so a cached label matches a direct one.
void setFontOptions(PangoContext* ctx) {
  cairo_font_options_t* fo = cairo_font_options_create();
  cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(ctx, fo);
  cairo_font_options_destroy(fo);
}
}  // namespace

TextPainter& TextPainter::shared() {
  // Never destroyed: pango's font map outlives every static that might still draw.
  static TextPainter* p = new TextPainter();
  return *p;
}

TextPainter::TextPainter() {
  PangoFontMap* map = pango_cairo_font_map_get_default();
  drawContext_ = pango_font_map_create_context(map);
  measureContext_ = pango_font_map_create_context(map);
  setFontOptions(drawContext_);
  setFontOptions(measureContext_);
  drawLayout_ = pango_layout_new(drawContext_);
  measureLayout_ = pango_layout_new(measureContext_);
  font_ = pango_font_description_new();
  pango_font_description_set_family(font_, kFamilies);
}

TextPainter::~TextPainter() {
  pango_font_description_free(font_);
  g_object_unref(drawLayout_);
  g_object_unref(measureLayout_);
  g_object_unref(drawContext_);
  g_object_unref(measureContext_);
}

void TextPainter::setUp(PangoLayout* layout, const std::string& text, double fontSize, bool bold) {
  double size = std::isfinite(fontSize) && fontSize > 0 ? std::min(fontSize, 2000.0) : 1.0;
  pango_font_description_set_absolute_size(font_, size * PANGO_SCALE);
  pango_font_description_set_weight(font_, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_layout_set_font_description(layout, font_);
  if (g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) {
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    return;
  }
  // Broken text still shows, with replacement marks, rather than upsetting pango.
  gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
  pango_layout_set_text(layout, valid, -1);
  g_free(valid);
}

void TextPainter::draw(cairo_t* cr, const TextSpec& s, bool opaque) {
  if (!s.text || s.text->empty()) return;
  const Rectangle& b = s.box;
  if (!(std::isfinite(b.x) && std::isfinite(b.y) && std::isfinite(b.width) && std::isfinite(b.height))) return;
  // The layout keeps pango's identity matrix: unhinted, it measures the same at any scale or
  // turn, and cairo draws the glyphs under the context's matrix. Telling pango of every new
  // matrix would send it through fontconfig each time something turns.
  setUp(drawLayout_, *s.text, s.fontSize, s.bold);
  double left = std::min(b.x, b.x + b.width) + s.gutter;
  double w = std::max(0.0, std::abs(b.width) - 2 * s.gutter);
  bool wrap = s.wrap && w > 0;
  pango_layout_set_width(drawLayout_, wrap ? static_cast<int>(w * PANGO_SCALE) : -1);
  pango_layout_set_wrap(drawLayout_, PANGO_WRAP_WORD_CHAR);
  PangoAlignment pa = s.align == TextAlign::Left    ? PANGO_ALIGN_LEFT
                      : s.align == TextAlign::Right ? PANGO_ALIGN_RIGHT
                                                    : PANGO_ALIGN_CENTER;
  pango_layout_set_alignment(drawLayout_, pa);
  PangoRectangle logical;
  pango_layout_get_extents(drawLayout_, nullptr, &logical);
  double lx = double(logical.x) / PANGO_SCALE, ly = double(logical.y) / PANGO_SCALE;
  double lw = double(logical.width) / PANGO_SCALE, lh = double(logical.height) / PANGO_SCALE;
  double x = left;
  if (!wrap) {
    x = s.align == TextAlign::Left ? left : s.align == TextAlign::Right ? left + w - lw : left + (w - lw) / 2;
    x -= lx;
  }
  double y = std::min(b.y, b.y + b.height) + (std::abs(b.height) - lh) / 2 - ly;

  cairo_save(cr);
  cairo_rectangle(cr, b.x, b.y, b.width, b.height);
  cairo_clip(cr);
  double a = opaque ? 1.0 : s.alpha;
  cairo_set_source_rgba(cr, ((s.rgb >> 16) & 255) / 255.0, ((s.rgb >> 8) & 255) / 255.0,
                        (s.rgb & 255) / 255.0, a);
  // Unturned text starts on a whole device pixel, so its glyphs keep their spacing wherever
  // it sits (cairo rounds each glyph's position on its own).
  cairo_matrix_t ctm;
  cairo_get_matrix(cr, &ctm);
  if (ctm.xy == 0 && ctm.yx == 0) {
    double dx = x, dy = y;
    cairo_user_to_device(cr, &dx, &dy);
    dx = std::round(dx), dy = std::round(dy);
    cairo_device_to_user(cr, &dx, &dy);
    x = dx, y = dy;
  }
  cairo_move_to(cr, x, y);
  pango_cairo_show_layout(cr, drawLayout_);
  cairo_restore(cr);
}

TextMetrics TextPainter::measure(const std::string& text, double fontSize, bool bold) {
  uint64_t key = std::hash<std::string>{}(text);
  uint64_t sizeBits;
  std::memcpy(&sizeBits, &fontSize, sizeof sizeBits);
  key ^= sizeBits * 0x9e3779b97f4a7c15ull + (bold ? 0x632be59bd9b4e019ull : 0);
  auto it = measured_.find(key);
  if (it != measured_.end() && it->second.text == text && it->second.fontSize == fontSize && it->second.bold == bold)
    return it->second.metrics;
  setUp(measureLayout_, text, fontSize, bold);
  pango_layout_set_width(measureLayout_, -1);
  PangoRectangle logical;
  pango_layout_get_extents(measureLayout_, nullptr, &logical);
  TextMetrics m{double(logical.width) / PANGO_SCALE, double(logical.height) / PANGO_SCALE};
  if (measured_.size() >= 1024) measured_.clear();
  measured_[key] = Measured{text, fontSize, bold, m};
  return m;
}

}  // namespace platform
