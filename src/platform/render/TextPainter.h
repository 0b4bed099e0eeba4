#pragma once
// Text through pango: one reused layout for drawing and one unhinted context for measuring,
// so that a label measures and draws alike at every scale.
#include <cairo.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/core/Graphics.h"

typedef struct _PangoContext PangoContext;
typedef struct _PangoLayout PangoLayout;
typedef struct _PangoFontDescription PangoFontDescription;

namespace platform {

struct TextSpec {
  const std::string* text = nullptr;
  Rectangle box;  // the text is centred vertically and aligned horizontally in it
  double fontSize = 20;
  bool bold = false;
  TextAlign align = TextAlign::Center;
  bool wrap = false;  // wrap at the box width
  double gutter = 0;  // inner margin left and right; the clip stays the whole box
  uint32_t rgb = 0;
  double alpha = 1;
};

class TextPainter {
 public:
  // The one instance of the program (pango objects are costly to make).
  static TextPainter& shared();
  TextPainter();
  ~TextPainter();
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;

  // Draws under cr's current matrix, clipped to the box; opaque draws at full alpha (masks).
  void draw(cairo_t* cr, const TextSpec& spec, bool opaque = false);
  TextMetrics measure(const std::string& text, double fontSize, bool bold);

  static constexpr const char* kFamilies = "DejaVu Sans,WenQuanYi Micro Hei";

 private:
  void setUp(PangoLayout* layout, const std::string& text, double fontSize, bool bold);
  PangoContext* drawContext_ = nullptr;
  PangoLayout* drawLayout_ = nullptr;
  PangoContext* measureContext_ = nullptr;
  PangoLayout* measureLayout_ = nullptr;
  PangoFontDescription* font_ = nullptr;
  // Recent measurements: autoSize fields and layout code ask for the same texts every frame.
  struct Measured {
    std::string text;
    double fontSize;
    bool bold;
    TextMetrics metrics;
  };
  std::unordered_map<uint64_t, Measured> measured_;
};

}  // namespace platform
