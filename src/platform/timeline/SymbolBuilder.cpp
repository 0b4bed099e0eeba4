/*
 * Turns the parsed description of one library symbol into a Symbol, checking values on the way.
 * Small readers convert a value or throw a FieldError naming the field; the nearest catch reports
 * it and drops that label, child or action, while a fault in the symbol's own fields drops the
 * symbol. build settles the frame count first, then labels, children and actions, because spans
 * are checked against the count and actions look up labels. parseChild merges a drawing into the
 * bottom art or keeps it as a child, and a flag passed between children holds the stacking order.
 */
#include "platform/timeline/SymbolBuilder.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <sstream>

#include "platform/core/BitmapData.h"
#include "platform/core/Log.h"
#include "platform/timeline/ArtBitmaps.h"

namespace platform {

namespace {

// Why a downloaded file may not read the picture `name` (empty when it may): only a plain
// relative name inside the folder of the download's own pictures is read.
std::string downloadedPictureRefusal(const std::string& name, const std::string& dir) {
  auto refuse = [&](const char* why) { return "picture \"" + name + "\" refused: " + why; };
  if (name.empty()) return refuse("no name");
  // A leading slash, backslash or tilde, or a colon anywhere (a drive letter or a URL scheme),
  // marks a name that is not plainly relative.
  if (name[0] == '/' || name[0] == '\\' || name[0] == '~' || name.find(':') != std::string::npos)
    return refuse("a downloaded file names no local path");
  std::stringstream parts(name);
  // Parts are compared whole, so "a/../b.png" is refused while "a..b.png" passes. A backslash is
  // refused in any part, since it separates folders on Windows.
  for (std::string part; std::getline(parts, part, '/');)
    if (part == ".." || part.find('\\') != std::string::npos) return refuse("a downloaded file names no local path");
  if (dir.empty()) return refuse("the download brought no pictures");
  return "";
}

// Thrown by the readers below and caught in build and parseActions. It does not derive from
// std::exception, so a handler for that type would not catch it. The field is often relative to
// the child being read; the catch in build puts "children[i]" in front.
struct FieldError {
  std::string field, what;
};

// True for an empty string as well, so callers test for that before std::stoi. The unsigned char
// parameter matters: std::isdigit is undefined for negative char values, which UTF-8 bytes can be.
bool allDigits(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

std::string join(const std::string& a, const std::string& b) { return a.empty() ? b : a + "." + b; }

double number(const Value& v, const std::string& f) {
  if (!v.is_number()) throw FieldError{f, "expected a number, got " + v.dump()};
  double d = v.get<double>();
  if (!std::isfinite(d)) throw FieldError{f, "expected a finite number"};
  return d;
}

int integer(const Value& v, const std::string& f) {
  double d = number(v, f);
  // Works on the double, so 3.0 is accepted as 3 and 2.5 is refused. The 1e9 limit keeps the cast
  // within the range of a 32-bit int.
  if (d != std::floor(d) || std::abs(d) > 1e9) throw FieldError{f, "expected a whole number, got " + v.dump()};
  return static_cast<int>(d);
}

bool boolean(const Value& v, const std::string& f) {
  if (!v.is_boolean()) throw FieldError{f, "expected true or false, got " + v.dump()};
  return v.get<bool>();
}

std::string string(const Value& v, const std::string& f) {
  if (!v.is_string()) throw FieldError{f, "expected a string, got " + v.dump()};
  return v.get<std::string>();
}

// Both bounds are inclusive. A bad element is reported under its own index, such as "at[1]",
// because the index is added to the field name before number() checks it.
std::vector<double> numbers(const Value& v, const std::string& f, size_t lo, size_t hi) {
  if (!v.is_array() || v.size() < lo || v.size() > hi) {
    std::string want = lo == hi ? std::to_string(lo) : std::to_string(lo) + " to " + std::to_string(hi);
    throw FieldError{f, "expected an array of " + want + " numbers, got " + v.dump()};
  }
  std::vector<double> out;
  for (size_t i = 0; i < v.size(); ++i) out.push_back(number(v[i], f + "[" + std::to_string(i) + "]"));
  return out;
}

// "#rgb", "#rrggbb", 0xRRGGBB as a number; "none" is no paint.
std::optional<uint32_t> colour(const Value& v, const std::string& f) {
  // The mask keeps the low 24 bits, so a number with an alpha byte on top, such as 0xFF3AA0FF,
  // gives 0x3AA0FF.
  if (v.is_number_integer() || v.is_number_unsigned()) return static_cast<uint32_t>(v.get<int64_t>()) & 0xFFFFFF;
  if (v.is_string()) {
    std::string s = v.get<std::string>();
    if (s == "none" || s == "transparent") return std::nullopt;
    if (s.size() > 1 && s[0] == '#' &&
        std::all_of(s.begin() + 1, s.end(), [](unsigned char c) { return std::isxdigit(c); })) {
      std::string hex = s.substr(1);
      // Short form doubles each digit: "#3af" becomes "33aaff". Any length other than 3 or 6
      // digits falls through to the error at the end.
      if (hex.size() == 3) hex = {hex[0], hex[0], hex[1], hex[1], hex[2], hex[2]};
      if (hex.size() == 6) return static_cast<uint32_t>(std::stoul(hex, nullptr, 16));
    }
  }
  throw FieldError{f, "expected a colour like \"#3aa0ff\" or \"none\", got " + v.dump()};
}

// One text per language frame: a string, {"en", "zh-CN", "zh-TW"}, or an array of three.
std::array<std::string, 3> texts(const Value& v, const std::string& f) {
  if (v.is_string()) {
    auto s = v.get<std::string>();
    return {s, s, s};
  }
  if (v.is_array() && v.size() == 3) {
    return {string(v[0], f + "[0]"), string(v[1], f + "[1]"), string(v[2], f + "[2]")};
  }
  if (v.is_object()) {
    for (auto& [k, x] : v.items())
      if (k != "en" && k != "zh-CN" && k != "zh-TW") throw FieldError{f + "." + k, "languages are en, zh-CN and zh-TW"};
    auto get = [&](const char* k) -> std::optional<std::string> {
      if (!v.contains(k)) return std::nullopt;
      return string(v[k], f + "." + k);
    };
    // A missing language borrows from another one. English falls back to zh-CN, then zh-TW; zh-CN
    // falls back to the English result; zh-TW falls back to the zh-CN result. With only "en" and
    // "zh-CN" given, the third text is the zh-CN one; with only "zh-TW", all three are that text.
    // An empty object gives three empty texts.
    auto en = get("en"), cn = get("zh-CN"), tw = get("zh-TW");
    std::string e = en ? *en : cn ? *cn : tw ? *tw : "";
    std::string c = cn ? *cn : e;
    return {e, c, tw ? *tw : c};
  }
  throw FieldError{f, "expected a text, {\"en\", \"zh-CN\", \"zh-TW\"} or an array of three, got " + v.dump()};
}

TextAlign alignment(const Value& v, const std::string& f) {
  std::string s = string(v, f);
  if (s == "left") return TextAlign::Left;
  if (s == "center" || s == "centre") return TextAlign::Center;
  if (s == "right") return TextAlign::Right;
  throw FieldError{f, "expected left, center or right, got " + v.dump()};
}

// "M x y L x y Q cx cy x y C c1x c1y c2x c2y x y Z" (commas allowed).
std::vector<PathOp> parsePath(const std::string& text, const std::string& f) {
  std::string s = text;
  std::replace(s.begin(), s.end(), ',', ' ');
  std::istringstream in(s);
  std::vector<PathOp> ops;
  std::string tok;
  auto num = [&](void) {
    double d;
    if (!(in >> d)) throw FieldError{f, "a path command lacks its numbers in \"" + text + "\""};
    return d;
  };
  while (in >> tok) {
    if (tok.size() != 1) throw FieldError{f, "unknown path command \"" + tok + "\" (M, L, Q, C, Z)"};
    switch (tok[0]) {
      case 'M': { double x = num(), y = num(); ops.push_back({PathOp::Move, x, y}); break; }
      case 'L': { double x = num(), y = num(); ops.push_back({PathOp::Line, x, y}); break; }
      case 'Q': {
        // The numbers are read into variables first because declarators are evaluated left to
        // right, while the order of function arguments is not fixed. The text gives control points
        // before the end point; PathOp takes the end point first.
        double cx = num(), cy = num(), x = num(), y = num();
        ops.push_back({PathOp::Curve, x, y, cx, cy});
        break;
      }
      case 'C': {
        double c1x = num(), c1y = num(), c2x = num(), c2y = num(), x = num(), y = num();
        ops.push_back({PathOp::Cubic, x, y, c1x, c1y, c2x, c2y});
        break;
      }
      case 'Z': ops.push_back({PathOp::Close}); break;
      default: throw FieldError{f, "unknown path command \"" + tok + "\" (M, L, Q, C, Z)"};
    }
  }
  if (ops.empty() || ops[0].kind != PathOp::Move) throw FieldError{f, "a path starts with M"};
  return ops;
}

const char* const kShapeKeys[] = {"rect", "roundRect", "ellipse", "circle", "polygon", "path"};

// Returns the one shape key the child has, or null when it has none. Two shape keys throw even if
// the child also has a symbol or text, because parseChild calls this before it picks the kind.
const char* shapeKey(const Value& c) {
  const char* found = nullptr;
  for (auto* k : kShapeKeys)
    if (c.contains(k)) {
      if (found) throw FieldError{k, std::string("a child has one shape; it has both ") + found + " and " + k};
      found = k;
    }
  return found;
}

// Fits a label into a box: small enough for both its width and its height.
double labelSize(const std::string& text, const Rectangle& box) {
  size_t chars = 0;
  // Counts characters rather than bytes: UTF-8 continuation bytes have the form 10xxxxxx and are
  // skipped, so a three-byte Chinese character counts once.
  for (unsigned char ch : text)
    if ((ch & 0xC0) != 0x80) ++chars;
  double byWidth = chars ? box.width / (0.62 * double(chars)) : 28;
  // The smaller of the two limits wins, held within 7 to 28. Ten characters in a box 62 wide and
  // 40 high give 62 / 6.2 = 10 by width and 18 by height, so the size is 10. For an empty text
  // only the height counts.
  return std::clamp(std::min(box.height * 0.45, byWidth), 7.0, 28.0);
}

// Bakes a child's position and alpha into its items, since merged art has no display object to
// carry them. Control points move along with the end points; otherwise curves would change shape.
void translate(std::vector<GraphicsItem>& items, double dx, double dy, double alpha) {
  for (auto& it : items) {
    it.x += dx, it.y += dy;
    for (auto& op : it.path) op.x += dx, op.y += dy, op.cx += dx, op.cy += dy, op.cx2 += dx, op.cy2 += dy;
    it.fillAlpha *= alpha;
    it.lineAlpha *= alpha;
  }
}

// The drawing of one child while it is being parsed, with index 0 to 2 standing for language
// frames 1 to 3. Items are kept without the child's position, which is applied later in one of two
// ways.
struct Drawn {
  std::array<std::vector<GraphicsItem>, 3> items;
  bool byLanguage = false;
};

}  // namespace

std::string SymbolBuilder::message(const std::string& file, const std::string& symbol, const std::string& field,
                                   const std::string& what) {
  std::string s = "[SymbolLibrary] " + file;
  if (!symbol.empty()) s += ": symbol \"" + symbol + "\"";
  if (!field.empty()) s += ": field " + field;
  return s + ": " + what;
}

// Counts every message, including those where the symbol is kept, such as an unknown field or a
// span that was cut. A nonzero error count therefore does not mean that build returned null.
void SymbolBuilder::report(const std::string& file, const std::string& field, const std::string& what) {
  ++errors_;
  trace(message(file, name_, field, what));
}

std::shared_ptr<Symbol> SymbolBuilder::build(const Value& body) {
  auto s = std::make_shared<Symbol>();
  s->name = name_;
  s->file = file_;
  try {
    for (auto& [k, v] : body.items()) {
      static const char* const known[] = {"frames", "labels", "children", "actions", "params", "base", "addChildren"};
      // The init-capture is there because a lambda in C++17 cannot capture a structured binding by
      // its name.
      if (std::none_of(std::begin(known), std::end(known), [&key = k](const char* n) { return key == n; }))
        report(file_, k, "unknown field (ignored)");
    }
    // Zero means that no count was given. A given count below 1 throws, so the two cases cannot be
    // confused.
    int explicitFrames = 0;
    if (body.contains("frames")) {
      explicitFrames = integer(body["frames"], "frames");
      if (explicitFrames < 1) throw FieldError{"frames", "a symbol has at least 1 frame"};
    }
    // Stands in for an absent section. It has a name so that the references below stay valid for
    // the whole function.
    const Value empty = Value::object();
    const Value& labels = body.contains("labels") ? body["labels"] : empty;
    if (!labels.is_object()) throw FieldError{"labels", "expected an object of label: frame"};
    const Value& actions = body.contains("actions") ? body["actions"] : empty;
    if (!actions.is_object()) throw FieldError{"actions", "expected an object of frame: actions"};
    const Value emptyList = Value::array();
    const Value& children = body.contains("children") ? body["children"] : emptyList;
    if (!children.is_array()) throw FieldError{"children", "expected an array of children"};

    // Without an explicit count the symbol is as long as its last span, label or action.
    int frames = std::max(explicitFrames, 1);
    if (!explicitFrames) {
      // This pass only measures. Spans of the wrong type are skipped here and reported by
      // parseChild. With a child on [1, 20], a label at 25 and an action on "30", the symbol gets
      // 30 frames. The "frame" of an instance is where it stops, not a span, so it does not count.
      for (auto& c : children) {
        if (!c.is_object()) continue;
        const Value* span = c.contains("frames") ? &c["frames"] : (!c.contains("symbol") && c.contains("frame")) ? &c["frame"] : nullptr;
        if (span && span->is_number_integer()) frames = std::max(frames, span->get<int>());
        if (span && span->is_array() && span->size() == 2 && (*span)[1].is_number_integer())
          frames = std::max(frames, (*span)[1].get<int>());
      }
      for (auto& [k, v] : labels.items())
        if (v.is_number_integer()) frames = std::max(frames, v.get<int>());
      // Keys that are labels or "last" add nothing, as they depend on frames found elsewhere. The
      // limit of 8 digits keeps std::stoi from overflowing.
      for (auto& [k, v] : actions.items())
        if (!k.empty() && allDigits(k) && k.size() < 9) frames = std::max(frames, std::stoi(k));
    }
    s->frames = frames;

    for (auto& [k, v] : labels.items()) {
      // Each label has its own try, so a bad one is dropped and the others stay.
      try {
        int f = integer(v, "labels." + k);
        if (f < 1 || f > frames)
          throw FieldError{"labels." + k, "frame " + std::to_string(f) + " is outside 1.." + std::to_string(frames)};
        s->labels.push_back({k, f});
      } catch (const FieldError& e) {
        report(file_, e.field, e.what);
      }
    }
    // Labels must be in frame order, as Symbol states. The stable sort keeps labels that share a
    // frame in the order they were read.
    std::stable_sort(s->labels.begin(), s->labels.end(), [](auto& a, auto& b) { return a.frame < b.frame; });

    // Set by parseChild once a child becomes an object of its own. It has to outlive the loop
    // body, because it decides how all later drawings are stored.
    bool seenObject = false;
    for (size_t i = 0; i < children.size(); ++i) {
      const Value& c = children[i];
      std::string field = "children[" + std::to_string(i) + "]";
      // A child may name the file it came from in "_file"; errors are then reported against that
      // file instead of the symbol's.
      std::string file = c.is_object() && c.contains("_file") && c["_file"].is_string() ? c["_file"].get<std::string>() : file_;
      try {
        parseChild(*s, c, field, seenObject);
      } catch (const FieldError& e) {
        // Joins the two paths: "at.from[0]" in the third child is reported as
        // "children[2].at.from[0]".
        report(file, join(field, e.field), e.what + " (child skipped)");
      }
    }
    // Runs after the labels are stored, since action keys may be label names.
    parseActions(*s, actions);
  } catch (const FieldError& e) {
    report(file_, e.field, e.what + " (symbol skipped)");
    return nullptr;
  }
  return s;
}

// Reads one child and adds it to s.children or s.art as its last step, so a FieldError thrown on
// the way leaves no half-built child in the symbol. Needs s.frames to be final, because spans are
// checked and cut against it.
void SymbolBuilder::parseChild(Symbol& s, const Value& c, const std::string& field, bool& seenObject) {
  (void)field;
  if (!c.is_object()) throw FieldError{"", "a child is an object, got " + c.dump()};
  ChildDef d;
  const char* shape = shapeKey(c);
  // The order of the tests decides between keys: symbol, then text, then shape, then bitmap. A
  // child with both a shape and a bitmap is thus a Shape, with the picture drawn in its place when
  // it loads.
  if (c.contains("symbol")) {
    d.kind = ChildDef::Instance;
    d.symbol = string(c["symbol"], "symbol");
    if (d.symbol.empty()) throw FieldError{"symbol", "names no symbol"};
    if (c.contains("frame")) {
      d.stopAt = integer(c["frame"], "frame");
      if (d.stopAt < 1) throw FieldError{"frame", "frames count from 1"};
    }
  } else if (c.contains("text")) {
    d.kind = ChildDef::Text;
  } else if (shape) {
    d.kind = ChildDef::Shape;
  } else if (c.contains("bitmap")) {
    d.kind = ChildDef::Bitmap;
  } else {
    throw FieldError{"", "a child needs a shape (rect, roundRect, ellipse, circle, polygon, path), a text, a bitmap or a symbol"};
  }

  // Span.
  int first = 1, last = s.frames;
  // Without a span the child lasts the whole timeline. "frames" may be a pair or a single frame,
  // so 5 means 5..5. A plain "frame" means the same for drawings, but for an instance it was
  // already read as the stop frame.
  const Value* span = c.contains("frames") ? &c["frames"] : (d.kind != ChildDef::Instance && c.contains("frame")) ? &c["frame"] : nullptr;
  if (span) {
    std::string sf = c.contains("frames") ? "frames" : "frame";
    if (span->is_array()) {
      // numbers() checks the shape of the pair; passing each value back through integer() also
      // refuses fractions, as in [1, 2.5].
      auto v = numbers(*span, sf, 2, 2);
      first = integer(Value(v[0]), sf + "[0]"), last = integer(Value(v[1]), sf + "[1]");
    } else {
      first = last = integer(*span, sf);
    }
    // In a symbol of 10 frames, [8, 12] is cut to 8..10 with a message, while [11, 12] throws
    // because none of it would show.
    if (first < 1 || last < first || first > s.frames)
      throw FieldError{sf, "span " + span->dump() + " is not within 1.." + std::to_string(s.frames)};
    if (last > s.frames) {
      report(c.value("_file", file_), join(field, sf), "span ends after the last frame " + std::to_string(s.frames) + " (cut)");
      last = s.frames;
    }
  }
  d.first = first, d.last = last;

  if (c.contains("name")) d.name = string(c["name"], "name");
  // Reads a plain number, or {from, to} as an animation across the span. An animated property also
  // starts at its "from" value. An absent key leaves the default alone.
  auto prop = [&](const char* key, double& target) {
    if (!c.contains(key)) return;
    const Value& v = c[key];
    if (v.is_object()) {
      if (!v.contains("from") || !v.contains("to")) throw FieldError{key, "an animated value has from and to"};
      double a = number(v["from"], std::string(key) + ".from"), b = number(v["to"], std::string(key) + ".to");
      d.animated.push_back({key, a, b});
      target = a;
    } else {
      target = number(v, key);
    }
  };
  // "at" is short for x and y together. It is read before them, so a plain "x" next to a plain
  // "at" replaces only the x.
  if (c.contains("at")) {
    const Value& at = c["at"];
    if (at.is_object()) {
      if (!at.contains("from") || !at.contains("to")) throw FieldError{"at", "an animated value has from and to"};
      auto a = numbers(at["from"], "at.from", 2, 2), b = numbers(at["to"], "at.to", 2, 2);
      d.animated.push_back({"x", a[0], b[0]});
      d.animated.push_back({"y", a[1], b[1]});
      d.x = a[0], d.y = a[1];
    } else {
      auto v = numbers(at, "at", 2, 2);
      d.x = v[0], d.y = v[1];
    }
  }
  prop("x", d.x);
  prop("y", d.y);
  if (c.contains("scale")) {
    const Value& v = c["scale"];
    if (v.is_object()) {
      // prop() records the animation under "scale", which is not an animated property, so the
      // entry is renamed to scaleX and copied for scaleY. {from 1, to 2} gives two animations from
      // 1 to 2, and both scales start at 1. back() is that entry because prop() either pushed it
      // or threw.
      prop("scale", d.scaleX);
      d.animated.back().key = "scaleX";
      d.animated.push_back({"scaleY", d.animated.back().from, d.animated.back().to});
      d.scaleY = d.scaleX;
    } else {
      d.scaleX = d.scaleY = number(v, "scale");
    }
  }
  prop("scaleX", d.scaleX);
  prop("scaleY", d.scaleY);
  prop("rotation", d.rotation);
  prop("alpha", d.alpha);
  if (c.contains("visible")) d.visible = boolean(c["visible"], "visible");
  if (c.contains("inputOff")) d.inputOff = boolean(c["inputOff"], "inputOff");

  // An instance has no drawing of its own, so it is finished here. Everything after it in the list
  // must lie above it.
  if (d.kind == ChildDef::Instance) {
    seenObject = true;
    s.children.push_back(std::move(d));
    return;
  }

  std::string dir = c.value("_dir", std::string("."));
  const bool downloaded = c.value("_downloaded", false);
  // With quietMissing set, a picture that cannot be used gives null and the caller draws its shape
  // instead; otherwise it throws and the child is skipped. A refused name is reported in both
  // cases.
  auto bitmapOf = [&](bool quietMissing) -> std::shared_ptr<BitmapData> {
    std::string rel = string(c["bitmap"], "bitmap");
    if (downloaded) {
      // A file from the web reads only the pictures its download brought, never a local one.
      std::string refused = downloadedPictureRefusal(rel, dir);
      if (!refused.empty()) {
        if (!quietMissing) throw FieldError{"bitmap", refused};
        report(c.value("_file", file_), "bitmap", refused + " (the shape is drawn instead)");
        return nullptr;
      }
    }
    // For files that were not downloaded, a name starting with a slash is used as it is; other
    // names are taken from the folder in "_dir", or the current folder by default.
    std::string path = !rel.empty() && rel[0] == '/' ? rel : dir + "/" + rel;
    std::string err;
    auto bmp = loadArtBitmap(path, err);
    if (!bmp && !quietMissing) throw FieldError{"bitmap", err};
    return bmp;
  };

  // The drawing, per language frame.
  Drawn drawn;
  double alpha = d.alpha;
  // Only plain drawings can merge into the bottom art, where position and alpha are all that
  // translate() can bake in. A name, animation, scale, rotation, hidden state or inputOff needs a
  // child object. So does anything after the first such child, since merged art lies below all
  // children and would end up under it.
  bool art = d.name.empty() && d.animated.empty() && d.scaleX == 1 && d.scaleY == 1 && d.rotation == 0 &&
             d.visible && !d.inputOff && !seenObject;
  if (d.kind == ChildDef::Shape) {
    // Plain std::optional here trips a false maybe-uninitialized warning in GCC.
    bool hasFill = true, hasStroke = false;
    uint32_t fillRgb = 0xCCCCCC, strokeRgb = 0;
    // With neither fill nor stroke the shape gets the default grey. A stroke alone turns the fill
    // off, so an outline needs no "fill": "none".
    if (c.contains("fill")) {
      auto f = colour(c["fill"], "fill");
      hasFill = f.has_value();
      fillRgb = f.value_or(0);
    } else if (c.contains("stroke")) {
      hasFill = false;
    }
    if (c.contains("stroke")) {
      auto st = colour(c["stroke"], "stroke");
      hasStroke = st.has_value();
      strokeRgb = st.value_or(0);
    }
    double sw = c.contains("strokeWidth") ? number(c["strokeWidth"], "strokeWidth") : 2;
    Graphics g;
    std::string key = shape;
    const Value& v = c[key];
    Rectangle box;
    std::vector<PathOp> path;
    if (key == "rect" || key == "ellipse") {
      auto r = numbers(v, key, 4, 4);
      box = {r[0], r[1], r[2], r[3]};
    } else if (key == "roundRect") {
      auto r = numbers(v, key, 5, 6);
      box = {r[0], r[1], r[2], r[3]};
    } else if (key == "circle") {
      auto r = numbers(v, key, 3, 3);
      // Turns centre and radius into a box: [50, 40, 10] becomes x 40, y 30, width 20, height 20.
      box = {r[0] - r[2], r[1] - r[2], 2 * r[2], 2 * r[2]};
    } else if (key == "polygon") {
      std::vector<double> flat;
      // Points may be pairs, [[0, 0], [10, 0], [5, 8]], or one flat list of the same numbers. Both
      // end up flat, and the check below then covers an odd count and fewer than three points.
      if (v.is_array() && !v.empty() && v[0].is_array()) {
        for (size_t i = 0; i < v.size(); ++i) {
          auto p = numbers(v[i], key + "[" + std::to_string(i) + "]", 2, 2);
          flat.insert(flat.end(), p.begin(), p.end());
        }
      } else {
        flat = numbers(v, key, 6, 100000);
      }
      if (flat.size() % 2 || flat.size() < 6) throw FieldError{key, "a polygon has at least three x, y points"};
      for (size_t i = 0; i < flat.size(); i += 2) path.push_back({i ? PathOp::Line : PathOp::Move, flat[i], flat[i + 1]});
      path.push_back({PathOp::Close});
    } else {
      path = parsePath(string(v, key), key);
    }
    std::shared_ptr<BitmapData> bmp = c.contains("bitmap") ? bitmapOf(true) : nullptr;
    if (bmp) {
      // Real art in place of the stand-in shape: the picture fills the shape's box.
      if (!path.empty()) {
        // Polygons and paths have no box yet, so a temporary drawing measures the path.
        Graphics tmp;
        GraphicsItem it;
        it.kind = GraphicsItem::Path;
        it.path = path;
        tmp.add(it);
        box = tmp.bounds();
      }
      g.drawBitmap(bmp, box, true);
    } else {
      if (hasFill) g.beginFill(fillRgb, 1);
      if (hasStroke) g.lineStyle(sw, strokeRgb, 1);
      if (key == "rect") g.drawRect(box.x, box.y, box.width, box.height);
      else if (key == "ellipse" || key == "circle") g.drawEllipse(box.x, box.y, box.width, box.height);
      else if (key == "roundRect") {
        // The file gives corner radii and the call gets them doubled: a radius of 8 is passed as
        // 16. The optional sixth number is the vertical radius, which otherwise equals the
        // horizontal one.
        auto r = numbers(v, key, 5, 6);
        g.drawRoundRect(box.x, box.y, box.width, box.height, 2 * r[4], 2 * (r.size() > 5 ? r[5] : r[4]));
      } else {
        GraphicsItem it;
        it.kind = GraphicsItem::Path;
        it.path = path;
        it.filled = hasFill;
        it.fill = fillRgb;
        it.lineWidth = hasStroke ? sw : 0;
        it.line = strokeRgb;
        g.add(it);
        // The path's bounds become the box in which a label is centred and sized.
        box = g.bounds();
      }
      g.endFill();
    }
    // All languages start from the same shape; a label then adds one text to each. When a picture
    // was drawn, the label is left out.
    for (auto& items : drawn.items) items = g.items();
    if (c.contains("label") && !bmp) {
      auto labels = texts(c["label"], "label");
      uint32_t lc = c.contains("labelColor") ? colour(c["labelColor"], "labelColor").value_or(0) : 0x202020;
      drawn.byLanguage = labels[0] != labels[1] || labels[1] != labels[2];
      for (int l = 0; l < 3; ++l) {
        // A fitted size is worked out per language, so a short Chinese label may be larger than
        // the English one in the same box.
        double size = c.contains("labelSize") ? number(c["labelSize"], "labelSize") : labelSize(labels[l], box);
        Graphics t;
        t.drawText(labels[l], box, size, lc, TextAlign::Center, false);
        drawn.items[l].push_back(t.items()[0]);
      }
    }
  } else if (d.kind == ChildDef::Text) {
    d.text = texts(c["text"], "text");
    // "lang" replaces all three texts rather than filling gaps in "text", which still has to be
    // valid because it is read first.
    if (c.contains("lang")) d.text = texts(c["lang"], "lang");
    if (c.contains("size")) d.fontSize = number(c["size"], "size");
    if (c.contains("color")) d.color = colour(c["color"], "color").value_or(0);
    if (c.contains("colour")) d.color = colour(c["colour"], "colour").value_or(0);
    if (c.contains("bold")) d.bold = boolean(c["bold"], "bold");
    d.align = c.contains("align") ? alignment(c["align"], "align") : TextAlign::Center;
    if (c.contains("box")) {
      auto b = numbers(c["box"], "box", 4, 4);
      d.boxX = b[0], d.boxY = b[1], d.boxW = b[2], d.boxH = b[3];
    } else {
      // Aligned to "at": left starts there, center centres on it, right ends there. The
      // symbol may be built before the renderer's measurement is installed, so the box is
      // roomy rather than exact: a text never wraps for want of width.
      double w = 0;
      // The widest of the three texts sets the width, because one box serves all languages.
      for (auto& t : d.text) w = std::max(w, measureText(t, d.fontSize, d.bold).width);
      // A widest text of 100 at size 20 gives a box 145 wide and 30 high. It starts at x 0 for
      // left, -72.5 for center and -145 for right, and at y -15, so the text is centred vertically
      // on "at".
      w = w * 1.25 + d.fontSize;
      d.boxW = w, d.boxH = d.fontSize * 1.5;
      d.boxX = d.align == TextAlign::Left ? 0 : d.align == TextAlign::Center ? -w / 2 : -w;
      d.boxY = -d.boxH / 2;
    }
    drawn.byLanguage = d.text[0] != d.text[1] || d.text[1] != d.text[2];
    for (int l = 0; l < 3; ++l) {
      Graphics t;
      t.drawText(d.text[l], {d.boxX, d.boxY, d.boxW, d.boxH}, d.fontSize, d.color, d.align, d.bold);
      drawn.items[l] = t.items();
    }
  } else {
    // Never null here: with quietMissing false, bitmapOf throws instead, so the size can be read
    // without a check.
    d.bitmap = bitmapOf(false);
    Rectangle box{0, 0, double(d.bitmap->width()), double(d.bitmap->height())};
    if (c.contains("box")) {
      auto b = numbers(c["box"], "box", 4, 4);
      box = {b[0], b[1], b[2], b[3]};
    }
    d.boxX = box.x, d.boxY = box.y, d.boxW = box.width, d.boxH = box.height;
    Graphics g;
    g.drawBitmap(d.bitmap, box, !c.contains("smoothing") || boolean(c["smoothing"], "smoothing"));
    for (auto& items : drawn.items) items = g.items();
  }

  if (art) {
    ArtDef a;
    a.first = d.first, a.last = d.last;
    for (int l = 0; l < 3; ++l) {
      a.items[l] = drawn.items[l];
      // Position and alpha go into the items, as the clip draws merged art without any child to
      // place it.
      translate(a.items[l], d.x, d.y, alpha);
    }
    a.byLanguage = drawn.byLanguage;
    s.art.push_back(std::move(a));
    return;
  }
  // Its own child: named, animated or transformed art, or art lying above an instance.
  if (d.kind == ChildDef::Shape || (d.kind == ChildDef::Text && d.name.empty()) ||
      (d.kind == ChildDef::Bitmap && d.name.empty())) {
    // Drawings that code cannot look up by name become plain shapes. A named text or bitmap keeps
    // its kind along with its text or picture fields. The items stay untranslated here, since x, y
    // and alpha remain in the ChildDef.
    d.kind = ChildDef::Shape;
    auto g0 = std::make_shared<Graphics>();
    for (auto& it : drawn.items[0]) g0->add(it);
    // Without differing texts, all languages share one Graphics; otherwise the second and third
    // get their own.
    d.graphics = {g0, g0, g0};
    if (drawn.byLanguage)
      for (int l = 1; l < 3; ++l) {
        auto g = std::make_shared<Graphics>();
        for (auto& it : drawn.items[l]) g->add(it);
        d.graphics[l] = g;
      }
  }
  seenObject = true;
  s.children.push_back(std::move(d));
}

void SymbolBuilder::parseActions(Symbol& s, const Value& actions) {
  for (auto& [key, list] : actions.items()) {
    std::string base = "actions." + key;
    int frame = 0;
    // Digits are tried first, then "last", then labels, so a label named "last" or "12" cannot be
    // reached by its name here. An unknown label gives 0, which fails the range check below.
    if (!key.empty() && key.size() < 9 && allDigits(key)) frame = std::stoi(key);
    else if (key == "last") frame = s.frames;
    else frame = s.frameOfLabel(key);
    if (frame < 1 || frame > s.frames) {
      report(file_, base, "no frame " + key + " in 1.." + std::to_string(s.frames) + " (actions skipped)");
      continue;
    }
    // A single action is wrapped in a list so that one loop handles both forms. Error paths carry
    // an index only when the file really had a list.
    const Value one = Value::array({list});
    const Value& items = list.is_array() ? list : one;
    for (size_t i = 0; i < items.size(); ++i) {
      const Value& a = items[i];
      std::string f = list.is_array() ? base + "[" + std::to_string(i) + "]" : base;
      try {
        FrameAction act;
        if (a.is_string()) {
          static const std::pair<const char*, FrameAction::Kind> plain[] = {
              {"stop", FrameAction::Stop},           {"play", FrameAction::Play},
              {"hide", FrameAction::Hide},           {"inputOff", FrameAction::InputOff},
              {"removeSelf", FrameAction::RemoveSelf}, {"languageFrame", FrameAction::LanguageFrame}};
          auto s2 = a.get<std::string>();
          auto it = std::find_if(std::begin(plain), std::end(plain), [&](auto& p) { return s2 == p.first; });
          if (it == std::end(plain)) throw FieldError{f, "unknown action \"" + s2 + "\""};
          act.kind = it->second;
        } else if (a.is_object()) {
          static const std::pair<const char*, FrameAction::Kind> gotos[] = {
              {"gotoAndStop", FrameAction::GotoAndStop},
              {"gotoAndPlay", FrameAction::GotoAndPlay},
              {"parentGotoAndStop", FrameAction::ParentGotoAndStop},
              {"parentGotoAndPlay", FrameAction::ParentGotoAndPlay}};
          bool found = false;
          for (auto& [name, kind] : gotos)
            if (a.contains(name)) {
              act.kind = kind;
              const Value& t = a[name];
              // A string target is kept as a label and resolved when the action runs; a number
              // only has to be whole. The range is not checked here, and a parent goto refers to
              // another timeline's frames.
              if (t.is_string()) act.label = t.get<std::string>();
              else act.frame = integer(t, f + "." + name);
              found = true;
            }
          // A goto takes precedence over "dispatch", and "dispatch" over "sound": an object yields
          // one action, and the remaining keys are ignored.
          if (!found && a.contains("dispatch")) {
            act.kind = FrameAction::Dispatch;
            act.text = string(a["dispatch"], f + ".dispatch");
            if (a.contains("bubbles")) act.bubbles = boolean(a["bubbles"], f + ".bubbles");
            found = true;
          }
          if (!found && a.contains("sound")) {
            act.kind = FrameAction::Sound;
            act.text = string(a["sound"], f + ".sound");
            found = true;
          }
          if (!found) throw FieldError{f, "unknown action " + a.dump()};
        } else {
          throw FieldError{f, "an action is a name or an object, got " + a.dump()};
        }
        // Appends, so actions keep their list order and several keys can feed one frame: in a
        // symbol of 10 frames, "10" and "last" both add to frame 10. A faulty action is skipped
        // without losing those around it.
        s.actions[frame].push_back(std::move(act));
      } catch (const FieldError& e) {
        report(file_, e.field, e.what + " (action skipped)");
      }
    }
  }
}

}  // namespace platform
