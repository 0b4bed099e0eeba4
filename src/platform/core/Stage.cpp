/*
 * Routes pointer input to the display tree as mouse and touch events, and holds the bodies of the
 * text field, bitmap and pixel store. Each pointer call passes onStage, which holds the point to
 * the stage, then hitTarget finds the object under it, updateOver reports a change of target and
 * send delivers the event itself. Between calls the state of each pointer stays in pointers_,
 * beside the primary finger. Listeners run in the middle of these calls and may change that state,
 * so the order of writes and sends matters. Pixels are kept premultiplied and converted as they go
 * in and out.
 */
#include "platform/core/Stage.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/BitmapData.h"
#include "platform/core/TextField.h"

namespace platform {

namespace {
Stage* gStage = nullptr;

// Topmost object under a local point that takes pointer input, or null.
// `p` is in o's own space.
DisplayObject* findTarget(DisplayObject* o, const Point& p) {
  if (!o->visible()) return nullptr;
  if (o->scrollRect() && !o->scrollRect()->contains(p.x, p.y)) return nullptr;
  if (o->mask()) {
    // The mask may sit elsewhere in the tree, so the point goes through global space into the
    // mask's own.
    Point sp = o->localToGlobal(p);
    DisplayObject* m = o->mask().get();
    if (!m->shapeHit(m->globalToLocal(sp))) return nullptr;
  }
  auto* cont = dynamic_cast<DisplayObjectContainer*>(o);
  // The hit area is asked before the children: a hit ends the search with the sprite itself, even
  // where a child lies in front, or with null if the sprite takes no input. A miss ends it too,
  // unless this is a container whose children take input.
  if (auto* sp = dynamic_cast<Sprite*>(o); sp && sp->hitArea) {
    DisplayObject* ha = sp->hitArea.get();
    Point hp = ha->globalToLocal(o->localToGlobal(p));
    if (ha->shapeHit(hp)) return o->mouseEnabled ? o : nullptr;
    if (!cont || !cont->mouseChildren) return nullptr;
  }
  if (cont) {
    auto& kids = cont->children();
    // Later children are drawn in front, so the walk runs from the end: three children are tried
    // as 2, 1, 0, and with none the body is skipped.
    for (size_t i = kids.size(); i-- > 0;) {
      DisplayObject* c = kids[i].get();
      if (c == o->mask().get() || !c->visible()) continue;
      Point cp = c->matrix().inverted().transformPoint(p);
      if (cont->mouseChildren) {
        if (DisplayObject* t = findTarget(c, cp)) return t;
      } else if (c->shapeHit(cp)) {
        // The container stands for its children; one that takes no input lets the point through.
        return o->mouseEnabled ? o : nullptr;
      }
    }
  }
  // An object's own content lies behind its children, so it is tried last.
  if (o->mouseEnabled && o->contentHit(p)) return o;
  return nullptr;
}
}  // namespace

Stage::Stage() { gStage = this; setStageRecursive(this); }
Stage::~Stage() {
  // A stage made later may have taken the slot; the end of an older one must leave it alone.
  if (gStage == this) gStage = nullptr;
}
Stage* Stage::current() { return gStage; }

void Stage::resize(int w, int h) {
  if (w == width_ && h == height_) return;
  width_ = w;
  height_ = h;
  Event e(Event::RESIZE);
  dispatchEvent(e);
}

void Stage::activate() {
  if (active_) return;
  active_ = true;
  Event e(Event::ACTIVATE);
  dispatchEvent(e);
}

void Stage::deactivate() {
  if (!active_) return;
  // Presses end first, so their release events go out while active() is still true and ahead of
  // DEACTIVATE.
  releaseAll();
  active_ = false;
  Event e(Event::DEACTIVATE);
  dispatchEvent(e);
}

bool Stage::getNumber(std::string_view key, double& out) const {
  if (key == "stageWidth") out = width_;
  else if (key == "stageHeight") out = height_;
  else if (key == "frameRate") out = frameRate;
  else return DisplayObjectContainer::getNumber(key, out);
  return true;
}

// The result is never null, which pointerDown and pointerMove rely on.
DisplayObject* Stage::hitTarget(double x, double y) {
  // The stage-wide input switch: with mouseChildren off everything lands on the stage.
  if (!mouseChildren) return this;
  for (size_t i = children().size(); i-- > 0;) {
    DisplayObject* c = children()[i].get();
    if (!c->visible()) continue;
    if (DisplayObject* t = findTarget(c, c->matrix().inverted().transformPoint({x, y}))) return t;
  }
  return this;
}

// primaryTouch_ keeps its old id after the finger lifts, so hasPrimary_ has to be asked as well.
bool Stage::isPrimary(int id) const { return hasPrimary_ && id == primaryTouch_; }

int Stage::pressedCount() const {
  int n = 0;
  for (auto& [id, st] : pointers_) n += st.down ? 1 : 0;
  return n;
}

void Stage::send(DisplayObject* target, const char* mouseType, const char* touchType, int id,
                 double x, double y, bool bubbles, DisplayObject* related) {
  if (!target) return;
  // A listener of the touch event may drop the last reference to the target, which is still needed
  // for the mouse event below. With touch supported the first finger sends both, a second finger
  // touch only, and a hovering mouse only the mouse event.
  auto keep = target->weak_from_this().lock();
  const bool isMouse = id == MOUSE_POINTER_ID;
  // Where touch is supported the mouse stands in for a finger too (with its own id), so a game
  // that listens for touches still answers the mouse on a desktop.
  const bool isTouch = touchSupported && (!isMouse || mouseAsFinger_);
  if (isTouch && touchType) {
    TouchEvent e(touchType, bubbles, id, x, y);
    e.isPrimaryTouchPoint = isPrimary(id);
    e.relatedObject = related;
    e.buttonDown = isPressed(id);
    target->dispatchEvent(e);
  }
  // The mouse, the first finger and (without touch support) every finger act as the mouse.
  if (mouseType && (isMouse || !touchSupported || isPrimary(id))) {
    MouseEvent e(mouseType, bubbles, id, x, y);
    e.relatedObject = related;
    e.buttonDown = isPressed(id);
    target->dispatchEvent(e);
  }
}

void Stage::updateOver(int id, PointerState& st, DisplayObject* target) {
  auto oldKeep = st.overTarget.lock();
  // The raw address counts only while the weak pointer still locks, or when it is this stage,
  // which may have no shared owner.
  DisplayObject* oldRaw = (oldKeep || st.overRaw == this) ? st.overRaw : nullptr;
  if (oldRaw == target) return;
  struct Holder {
    std::shared_ptr<Object> keep;
    DisplayObject* raw;
    DisplayObject* get() const { return raw; }
    explicit operator bool() const { return raw != nullptr; }
    DisplayObject* operator->() const { return raw; }
  } old{oldKeep, oldRaw};
  // The new target is stored before any event goes out, so a listener that moves the pointer again
  // is compared with it and not with the old one.
  st.overTarget = target ? target->weak_from_this() : std::weak_ptr<Object>();
  st.overRaw = target;
  // Roll events go to each object entered or left, not to their common ancestors.
  std::vector<DisplayObject*> oldChain, newChain;
  // Moving from button A to button B in one panel rolls out of A and over B; the panel and the
  // stage are in both chains and hear no roll event.
  for (DisplayObject* o = old.get(); o; o = o->parent()) oldChain.push_back(o);
  for (DisplayObject* o = target; o; o = o->parent()) newChain.push_back(o);
  auto inChain = [](const std::vector<DisplayObject*>& ch, DisplayObject* o) {
    return std::find(ch.begin(), ch.end(), o) != ch.end();
  };
  if (old && old->isOnStage()) {
    send(old.get(), MouseEvent::MOUSE_OUT, TouchEvent::TOUCH_OUT, id, st.x, st.y, true, target);
    for (DisplayObject* o : oldChain)
      if (!inChain(newChain, o))
        send(o, MouseEvent::ROLL_OUT, TouchEvent::TOUCH_ROLL_OUT, id, st.x, st.y, false, target);
  }
  if (target) {
    send(target, MouseEvent::MOUSE_OVER, TouchEvent::TOUCH_OVER, id, st.x, st.y, true, old.get());
    // Roll over runs from the outermost object inwards, the reverse of roll out.
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it)
      if (!inChain(oldChain, *it))
        send(*it, MouseEvent::ROLL_OVER, TouchEvent::TOUCH_ROLL_OVER, id, st.x, st.y, false, old.get());
  }
  if (id == MOUSE_POINTER_ID || isPrimary(id) || !touchSupported) {
    handCursor_ = false;
    for (DisplayObject* o = target; o; o = o->parent())
      if (o->wantsHandCursor()) {
        handCursor_ = true;
        break;
      }
  }
}

// A pointer past the stage's edge (a captured drag, a broken driver) counts as at the edge:
// nothing the game places may follow it far outside. A point that is not a number is dropped.
bool Stage::onStage(double& x, double& y) const {
  // The clamp below would let NaN through, as each comparison with it is false.
  if (std::isnan(x) || std::isnan(y)) return false;
  x = std::clamp(x, 0.0, double(std::max(width_, 0)));
  y = std::clamp(y, 0.0, double(std::max(height_, 0)));
  return true;
}

void Stage::pointerDown(int id, double x, double y) {
  if (!onStage(x, y)) return;
  auto& st = pointers_[id];
  // Pressed again without a release: the earlier press ends where it last was. For a finger that
  // erases the map entry, so st is dead afterwards and the entry is looked up anew.
  if (st.down) pointerUp(id, st.x, st.y);
  // A second finger is not promoted when the first lifts; the next finger pressed after that
  // becomes primary.
  if (id != MOUSE_POINTER_ID && !hasPrimary_) {
    hasPrimary_ = true;
    primaryTouch_ = id;
  }
  auto& s = pointers_[id];
  s.down = true;
  if (id == MOUSE_POINTER_ID) mouseAsFinger_ = true;
  s.x = x;
  s.y = y;
  DisplayObject* t = hitTarget(x, y);
  updateOver(id, s, t);
  // Stored before the press is sent, so a listener that releases the pointer at once still finds
  // what was pressed.
  s.pressTarget = t->weak_from_this();
  s.pressRaw = t;
  send(t, MouseEvent::MOUSE_DOWN, TouchEvent::TOUCH_BEGIN, id, x, y, true);
}

void Stage::pointerMove(int id, double x, double y) {
  if (!onStage(x, y)) return;
  auto& st = pointers_[id];
  st.x = x;
  st.y = y;
  // A finger that is not down does not exist; the mouse hovers.
  if (!st.down && id != MOUSE_POINTER_ID) return;
  DisplayObject* t = hitTarget(x, y);
  updateOver(id, st, t);
  send(t, MouseEvent::MOUSE_MOVE, TouchEvent::TOUCH_MOVE, id, x, y, true);
}

void Stage::pointerUp(int id, double x, double y) {
  if (!onStage(x, y)) return;
  auto it = pointers_.find(id);
  if (it == pointers_.end() || !it->second.down) return;
  auto& st = it->second;
  st.x = x;
  st.y = y;
  // Cleared before the sends, so the release events carry buttonDown false and a nested release of
  // this pointer returns early.
  st.down = false;
  DisplayObject* t = hitTarget(x, y);
  auto pressedKeep = st.pressTarget.lock();
  DisplayObject* pressed = (pressedKeep || st.pressRaw == this) ? st.pressRaw : nullptr;
  st.pressTarget.reset();
  st.pressRaw = nullptr;
  // Still primary while its release is delivered.
  send(t, MouseEvent::MOUSE_UP, TouchEvent::TOUCH_END, id, x, y, true);
  // Press on A and release over B: B gets MOUSE_UP, A gets RELEASE_OUTSIDE, and nobody gets CLICK.
  if (pressed && pressed == t) send(t, MouseEvent::CLICK, TouchEvent::TOUCH_TAP, id, x, y, true);
  else if (pressed && pressed->isOnStage())
    send(pressed, MouseEvent::RELEASE_OUTSIDE, nullptr, id, x, y, true);
  if (id == MOUSE_POINTER_ID) mouseAsFinger_ = false;
  if (id != MOUSE_POINTER_ID) {
    // Listeners may have changed the map during the sends, so the entry is searched for again. A
    // finger does not hover: it leaves its target, then its entry goes. It stays primary until
    // after that, so its out events still reach mouse listeners.
    auto again = pointers_.find(id);
    if (again != pointers_.end()) {
      updateOver(id, again->second, nullptr);
      pointers_.erase(again);
    }
    if (isPrimary(id)) hasPrimary_ = false;
  }
}

void Stage::releaseAll() {
  // pointerUp erases finger entries, which would break a loop over the map itself, so the ids are
  // copied first.
  std::vector<int> ids;
  for (auto& [id, st] : pointers_)
    if (st.down) ids.push_back(id);
  for (int id : ids) {
    auto& st = pointers_[id];
    pointerUp(id, st.x, st.y);
  }
}

// ---- pointer events ----

double PointerEvent::localX() const {
  // The answer follows the current target, so it can differ from one listener to the next as the
  // event bubbles.
  if (auto* d = currentTargetAs<DisplayObject>()) return d->globalToLocal({stageX, stageY}).x;
  return stageX;
}
double PointerEvent::localY() const {
  if (auto* d = currentTargetAs<DisplayObject>()) return d->globalToLocal({stageX, stageY}).y;
  return stageY;
}

// ---- text ----

Rectangle TextField::contentBounds() const {
  if (autoSize) {
    double w = textWidth() + 4, h = textHeight() + 4;
    // With boxWidth 100 and a text 56 wide, w is 60 and left is 0, 20 or 40 for left, centre and
    // right. A text wider than the box gives a negative left in the last two.
    double left = align == TextAlign::Left ? 0 : align == TextAlign::Center ? (boxWidth - w) / 2 : boxWidth - w;
    return {left, 0, w, h};
  }
  return {0, 0, boxWidth, boxHeight};
}

bool TextField::contentHit(const Point& p) const { return contentBounds().contains(p.x, p.y); }
double TextField::textWidth() const { return measureText(text, fontSize, bold).width; }
double TextField::textHeight() const { return measureText(text, fontSize, bold).height; }

bool TextField::getNumber(std::string_view key, double& out) const {
  if (key == "textColor") out = textColor;
  else if (key == "fontSize") out = fontSize;
  else return DisplayObject::getNumber(key, out);
  return true;
}

bool TextField::setNumber(std::string_view key, double value) {
  if (key == "textColor") textColor = static_cast<uint32_t>(value);
  else if (key == "fontSize") fontSize = value;
  else return DisplayObject::setNumber(key, value);
  return true;
}

// ---- bitmaps ----

static uint32_t premultiply(uint32_t argb) {
  uint32_t a = argb >> 24;
  if (a == 255) return argb;
  // Rounds to the nearest step: 255 at alpha 128 becomes 32767 / 255 = 128. At alpha 0 every
  // channel becomes 0, so the colour is lost.
  auto ch = [a](uint32_t c) { return (c * a + 127) / 255; };
  return (a << 24) | (ch((argb >> 16) & 255) << 16) | (ch((argb >> 8) & 255) << 8) | ch(argb & 255);
}

static uint32_t unpremultiply(uint32_t p) {
  uint32_t a = p >> 24;
  if (a == 255 || a == 0) return a == 0 ? 0 : p;
  // Low alpha keeps little colour: 200 at alpha 1 is stored as 1 and reads back as 255. The cap
  // keeps a channel from spilling into its neighbour.
  auto ch = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
  return (a << 24) | (ch((p >> 16) & 255) << 16) | (ch((p >> 8) & 255) << 8) | ch(p & 255);
}

BitmapData::BitmapData(int width, int height, bool transparent, uint32_t fillColor)
    : w_(std::max(0, width)), h_(std::max(0, height)), transparent_(transparent) {
  if (!transparent_) fillColor |= 0xFF000000u;
  px_.assign(static_cast<size_t>(w_) * h_, premultiply(fillColor));
}

bool BitmapData::settleOpaque() {
  if (!transparent_) return true;
  // One pixel short of full alpha keeps the bitmap transparent; an empty one passes. Once the flag
  // drops, later writes are forced to full alpha.
  for (uint32_t p : px_)
    if ((p >> 24) != 0xFF) return false;
  transparent_ = false;
  touch();
  return true;
}

uint32_t BitmapData::getPixel32(int x, int y) const {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return 0;
  return unpremultiply(px_[static_cast<size_t>(y) * w_ + x]);
}

void BitmapData::setPixel32(int x, int y, uint32_t argb) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  if (!transparent_) argb |= 0xFF000000u;
  px_[static_cast<size_t>(y) * w_ + x] = premultiply(argb);
  touch();
}

void BitmapData::fillRect(const Rectangle& r, uint32_t argb) {
  // The row fills below do not check their range and rely on this cut.
  Rectangle c = r.intersection(rect());
  if (c.isEmpty()) return;
  if (!transparent_) argb |= 0xFF000000u;
  uint32_t p = premultiply(argb);
  int x0 = int(c.x), y0 = int(c.y), x1 = int(c.right()), y1 = int(c.bottom());
  for (int yy = y0; yy < y1; ++yy)
    std::fill(px_.begin() + size_t(yy) * w_ + x0, px_.begin() + size_t(yy) * w_ + x1, p);
  touch();
}

std::shared_ptr<BitmapData> BitmapData::clone() const {
  // Made with no pixels, since the copy of px_ replaces them anyway.
  auto b = std::make_shared<BitmapData>(0, 0, transparent_, 0);
  b->w_ = w_;
  b->h_ = h_;
  b->px_ = px_;
  return b;
}

Rectangle Bitmap::contentBounds() const {
  if (!bitmapData) return {};
  return {0, 0, double(bitmapData->width()), double(bitmapData->height())};
}

// The whole rectangle takes the hit, transparent pixels included.
bool Bitmap::contentHit(const Point& p) const { return contentBounds().contains(p.x, p.y); }

}  // namespace platform
