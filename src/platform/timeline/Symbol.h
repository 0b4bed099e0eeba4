#pragma once
// A library symbol built into frame tables: its frames, labels, timeline children with their
// spans, the drawn art of each frame and the actions of each frame.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Graphics.h"
#include "platform/timeline/MovieClip.h"

namespace platform {

// One property of a child driven linearly across its span.
struct AnimatedProp {
  std::string key;  // x, y, scaleX, scaleY, rotation, alpha
  double from = 0, to = 0;
};

struct ChildDef {
  // Shape: drawn art that is its own child (named, animated, or above an instance).
  enum Kind { Shape, Text, Bitmap, Instance } kind = Shape;
  int first = 1, last = 1;  // frame span, inclusive
  std::string name;
  std::string symbol;  // Instance: the symbol (and class) to create
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
  bool visible = true;
  int stopAt = 0;  // Instance: stop at this frame (0: play)
  bool inputOff = false;
  std::vector<AnimatedProp> animated;
  // Shape: the drawing, one per language frame (the same one when no text differs).
  std::array<std::shared_ptr<const Graphics>, 3> graphics;
  // Text: a text field.
  std::array<std::string, 3> text;
  double fontSize = 24;
  uint32_t color = 0;
  TextAlign align = TextAlign::Left;
  bool bold = false;
  double boxX = 0, boxY = 0, boxW = 100, boxH = 30;
  // Bitmap.
  std::shared_ptr<BitmapData> bitmap;
  bool spans(int frame) const { return frame >= first && frame <= last; }
};

// Drawn art that merges into the clip's own graphics on the frames it spans.
struct ArtDef {
  int first = 1, last = 1;
  std::array<std::vector<GraphicsItem>, 3> items;  // per language frame
  bool byLanguage = false;
  bool spans(int frame) const { return frame >= first && frame <= last; }
};

struct FrameAction {
  enum Kind {
    Stop, Play, GotoAndStop, GotoAndPlay, ParentGotoAndStop, ParentGotoAndPlay, Dispatch, Hide,
    InputOff, RemoveSelf, LanguageFrame, Sound
  } kind = Stop;
  int frame = 0;        // goto targets by number
  std::string label;    // goto targets by label
  std::string text;     // event type or sound id
  bool bubbles = false;
};

class Symbol {
 public:
  std::string name;
  std::string file;
  int frames = 1;
  std::vector<FrameLabel> labels;  // in frame order
  std::vector<ArtDef> art;         // bottom layer, merged per frame
  std::vector<ChildDef> children;  // in depth order, above the art
  std::map<int, std::vector<FrameAction>> actions;

  // The frame's merged art for a language frame (1-3); null when the frame draws nothing.
  // Frames that draw the same items share one Graphics.
  std::shared_ptr<const Graphics> artAt(int frame, int language) const;
  int frameOfLabel(const std::string& label) const;
  // A named child on `frame` (any frame when 0), or null.
  const ChildDef* findChild(const std::string& childName, int frame = 0) const;

 private:
  mutable std::map<std::vector<int>, std::shared_ptr<const Graphics>> artCache_;
};

}  // namespace platform
