#pragma once
// A text box: one string in a colour, size and alignment, drawn by pango, CJK included.
#include "platform/core/DisplayObject.h"

namespace platform {

class TextField : public DisplayObject {
 public:
  TextField() = default;
  std::string text;
  uint32_t textColor = 0x000000;
  double fontSize = 24;
  bool bold = false;
  TextAlign align = TextAlign::Left;
  // The box; the text is vertically centred in it. An autoSize box follows the text.
  double boxWidth = 100, boxHeight = 30;
  bool autoSize = false;
  bool wordWrap = false;
  bool selectable = false;
  DisplayKind kind() const override { return DisplayKind::Text; }
  Rectangle contentBounds() const override;
  bool contentHit(const Point& p) const override;
  double textWidth() const;
  double textHeight() const;
  bool getNumber(std::string_view key, double& out) const override;
  bool setNumber(std::string_view key, double value) override;
};

}  // namespace platform
