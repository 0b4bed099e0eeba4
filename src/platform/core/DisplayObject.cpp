/*
 * Keeps the display tree and answers questions about it: transforms, bounds, hits, properties by
 * name and event flow. Bounds and hit tests build on matrix(), which maps an object into its
 * parent and is chained upward. A container owns its children through shared pointers, while
 * parent_ is a plain pointer back that must be cleared whenever the link ends. Joining and leaving
 * send an event to the child first and then, on a stage, stage events down its subtree. Listeners
 * may change the tree during any of these, so the code checks parent and list again after
 * dispatching.
 */
#include "platform/core/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/core/Log.h"
#include "platform/core/DisplayNumbers.h"
#include "platform/core/Stage.h"

namespace platform {

namespace {
constexpr double kDeg = M_PI / 180.0;

Rectangle boxToRect(const Matrix::Box& b) { return {b.l, b.t, b.r - b.l, b.b - b.t}; }

// Grows an accumulated box by a rectangle mapped by m.
void growBy(bool& any, Matrix::Box& acc, const Matrix& m, const Rectangle& r) {
  auto b = m.transformBox(r.x, r.y, r.width, r.height);
  // The first box replaces acc, so its zero start does not pull the origin into the result.
  if (!any) {
    acc = b;
    any = true;
  } else {
    acc.l = std::min(acc.l, b.l), acc.t = std::min(acc.t, b.t);
    acc.r = std::max(acc.r, b.r), acc.b = std::max(acc.b, b.b);
  }
}

// Local-space bounds of an object's content and children, as a box under `m`.
void accumulate(const DisplayObject& o, const Matrix& m, bool& any, Matrix::Box& acc);

void accumulateClipped(const DisplayObject& o, const Matrix& m, bool& any, Matrix::Box& acc) {
  if (o.scrollRect()) {
    // The matrix already carries the scroll offset, so the window is scrollRect itself.
    growBy(any, acc, m, *o.scrollRect());
    // Content and children are not measured: the window counts in full, whether they fill it or
    // spill past it.
    return;
  }
  accumulate(o, m, any, acc);
}

void accumulate(const DisplayObject& o, const Matrix& m, bool& any, Matrix::Box& acc) {
  Rectangle c = o.contentBounds();
  // Skipped when both sides are zero; a flat line with width but no height still counts.
  if (c.width > 0 || c.height > 0) growBy(any, acc, m, c);
  if (auto* cont = dynamic_cast<const DisplayObjectContainer*>(&o)) {
    for (auto& ch : cont->children()) {
      // A mask that is also a child adds nothing to the bounds, and it does not clip them either.
      // Invisible children do count.
      if (ch.get() == o.mask().get()) continue;
      accumulateClipped(*ch, ch->matrix().then(m), any, acc);
    }
  }
}
}  // namespace

DisplayObject::~DisplayObject() = default;

DisplayObject* DisplayObject::root() {
  DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

Matrix DisplayObject::matrix() const {
  double r = rotation_ * kDeg;
  double cs = std::cos(r), sn = std::sin(r);
  if (rotation_ == 0) cs = 1, sn = 0;
  double tx = x_, ty = y_;
  Matrix m{cs * scaleX_, sn * scaleX_, -sn * scaleY_, cs * scaleY_, tx, ty};
  if (scrollRect_) {
    // The window's top-left shows at the object's origin.
    Point off = m.deltaTransformPoint({-scrollRect_->x, -scrollRect_->y});
    // With x 10, scaleX 2 and a window at x 50, off.x is -100 and tx becomes -90, so local x 50
    // lands on 10.
    m.tx += off.x;
    m.ty += off.y;
  }
  return m;
}

// Splits the matrix into position, scale and rotation. Skew has no field to go to and is lost.
void DisplayObject::setMatrix(const Matrix& m) {
  setX(m.tx);
  setY(m.ty);
  double sy = std::hypot(m.c, m.d);
  setScaleX(std::hypot(m.a, m.b));
  // A negative determinant means a mirror image, which is always put on scaleY: a matrix made with
  // scaleX -1 comes back as scaleY -1 and half a turn.
  setScaleY(m.a * m.d - m.b * m.c < 0 ? -sy : sy);
  // atan2 already lies in the rotation's range.
  set(rotation_, std::atan2(m.b, m.a) / kDeg);
}

void DisplayObject::setRotation(double v) {
  // Kept in (-180, 180] like the runtime.
  double r = std::fmod(v, 360.0);
  // 270 becomes -90, and both -180 and 540 become 180, so each angle has one stored value.
  if (r > 180) r -= 360;
  if (r <= -180) r += 360;
  set(rotation_, r);
}

void DisplayObject::setScrollRect(const std::optional<Rectangle>& r) {
  if (r.has_value() == scrollRect_.has_value() && (!r || (r->x == scrollRect_->x && r->y == scrollRect_->y &&
                                                            r->width == scrollRect_->width &&
                                                            r->height == scrollRect_->height)))
    return;
  scrollRect_ = r;
  changed();
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> m) {
  if (m == mask_) return;
  // The old and the new mask change whether they are drawn themselves.
  if (mask_) mask_->changed();
  mask_ = std::move(m);
  if (mask_) mask_->changed();
  changed();
}

// Stamps this object and its ancestors with the current epoch. Stopping at the first one already
// stamped means that repeated changes within an epoch don't climb the whole tree again.
void DisplayObject::changed() {
  uint64_t e = changeEpoch_.load(std::memory_order_relaxed);
  // An ancestor that already holds this epoch has all of its own ancestors holding it too.
  for (DisplayObject* o = this; o && o->changedAt_ != e; o = o->parent_) o->changedAt_ = e;
}

// Maps local coordinates to the space outside the topmost ancestor, whose own matrix is included.
Matrix DisplayObject::concatenatedMatrix() const {
  Matrix m = matrix();
  for (auto* p = parent_; p; p = p->parent_) m = m.then(p->matrix());
  return m;
}

Matrix DisplayObject::matrixTo(const DisplayObject* space) const {
  Matrix m = concatenatedMatrix();
  // Goes up to the top and back down into space, so both objects must hang in the same tree. A
  // null space leaves the result at the top.
  if (space) m = m.then(space->concatenatedMatrix().inverted());
  return m;
}

Point DisplayObject::localToGlobal(const Point& p) const { return concatenatedMatrix().transformPoint(p); }
Point DisplayObject::globalToLocal(const Point& p) const {
  return concatenatedMatrix().inverted().transformPoint(p);
}

Rectangle DisplayObject::getBounds(const DisplayObject* space) const {
  // Its own space takes the identity directly, with no matrix multiplied by its inverse and no
  // rounding from that.
  Matrix toSpace = space == this ? Matrix{} : matrixTo(space);
  bool any = false;
  Matrix::Box acc{0, 0, 0, 0};
  accumulateClipped(*this, toSpace, any, acc);
  // An empty object answers a rectangle of no size at its origin, so its position can still be
  // read.
  if (!any) {
    Point o = toSpace.transformPoint({0, 0});
    return {o.x, o.y, 0, 0};
  }
  return boxToRect(acc);
}

Rectangle DisplayObject::localBounds() const { return getBounds(this); }

// Measured along the parent's axes, so rotation counts: a 100 by 50 box turned by 90 degrees is 50
// wide.
double DisplayObject::width() const {
  auto b = getBounds(parent_ ? static_cast<const DisplayObject*>(parent_) : nullptr);
  if (!parent_) {
    // Without a parent the "parent space" is the object's own space under its own matrix.
    Rectangle l = localBounds();
    auto bx = matrix().transformBox(l.x, l.y, l.width, l.height);
    return bx.r - bx.l;
  }
  return b.width;
}

double DisplayObject::height() const {
  if (!parent_) {
    Rectangle l = localBounds();
    auto bx = matrix().transformBox(l.x, l.y, l.width, l.height);
    return bx.b - bx.t;
  }
  return getBounds(parent_).height;
}

void DisplayObject::setWidth(double w) {
  Rectangle l = localBounds();
  if (l.width <= 0) return;
  // Keeps rotation; the unrotated width sets the scale, as the runtime does.
  double cur = width();
  // No present width means no ratio to scale by, so the call does nothing.
  if (cur <= 0) return;
  // For an unrotated object 200 wide at scaleX 2, asking for 50 gives scaleX 0.5.
  setScaleX(scaleX_ * (w / cur));
}

void DisplayObject::setHeight(double h) {
  Rectangle l = localBounds();
  if (l.height <= 0) return;
  double cur = height();
  if (cur <= 0) return;
  setScaleY(scaleY_ * (h / cur));
}

// Covers the object's own drawing; children are added by accumulate.
Rectangle DisplayObject::contentBounds() const {
  if (auto* g = ownGraphics()) return g->bounds();
  return {};
}

bool DisplayObject::contentHit(const Point& p) const {
  if (auto* g = ownGraphics()) return g->hit(p);
  return false;
}

bool DisplayObject::shapeHit(const Point& local) const {
  if (scrollRect_) {
    const Rectangle& sr = *scrollRect_;
    // The window is given in local coordinates, the same space as the point, so no scroll offset
    // is applied here.
    if (!sr.contains(local.x, local.y)) return false;
  }
  return contentHit(local);
}

// Takes the point in the topmost space. Without shapeFlag the bounding box decides; with it the
// drawn content does, and a container asks its children as well.
bool DisplayObject::hitTestPoint(double sx, double sy, bool shapeFlag) const {
  if (!shapeFlag) return getBounds(nullptr).contains(sx, sy);
  return shapeHit(globalToLocal({sx, sy}));
}

// Compares bounding boxes, so two round shapes can "hit" at their empty corners.
bool DisplayObject::hitTestObject(const DisplayObject& other) const {
  return getBounds(nullptr).intersects(other.getBounds(nullptr));
}

namespace {
// Builds a slot from a getter and setter fixed at compile time. The lambdas capture nothing, which
// is what lets them become the plain function pointers of NumberSlot.
template <auto Get, auto Set>
NumberSlot slotOf() {
  return {[](const DisplayObject& o) { return double((o.*Get)()); }, [](DisplayObject& o, double v) { (o.*Set)(v); }};
}

struct NamedSlot {
  std::string_view name;
  NumberSlot slot;
};

// Writes go through the ordinary setters, so rotation still wraps. visible reads as 1 or 0, and
// any value but 0 shows the object.
const NamedSlot kNumbers[] = {
    {"x", slotOf<&DisplayObject::x, &DisplayObject::setX>()},
    {"y", slotOf<&DisplayObject::y, &DisplayObject::setY>()},
    {"scaleX", slotOf<&DisplayObject::scaleX, &DisplayObject::setScaleX>()},
    {"scaleY", slotOf<&DisplayObject::scaleY, &DisplayObject::setScaleY>()},
    {"rotation", slotOf<&DisplayObject::rotation, &DisplayObject::setRotation>()},
    {"alpha", slotOf<&DisplayObject::alpha, &DisplayObject::setAlpha>()},
    {"width", slotOf<&DisplayObject::width, &DisplayObject::setWidth>()},
    {"height", slotOf<&DisplayObject::height, &DisplayObject::setHeight>()},
    {"visible", {[](const DisplayObject& o) { return o.visible() ? 1.0 : 0.0; },
                 [](DisplayObject& o, double v) { o.setVisible(v != 0); }}},
    {"soundVolume", {[](const DisplayObject& o) { return o.soundVolume; },
                     [](DisplayObject& o, double v) { o.soundVolume = v; }}},
};
}  // namespace

NumberSlot displayNumber(std::string_view name) {
  for (auto& n : kNumbers)
    if (n.name == name) return n.slot;
  return {};
}

bool DisplayObject::getNumber(std::string_view k, double& out) const {
  NumberSlot s = displayNumber(k);
  // An unknown name leaves out untouched and returns false, so a subclass can try its own names.
  if (!s) return false;
  out = s.get(*this);
  return true;
}

bool DisplayObject::setNumber(std::string_view k, double v) {
  NumberSlot s = displayNumber(k);
  if (!s) return false;
  s.set(*this, v);
  return true;
}

// Volumes multiply up the tree: 0.5 inside 0.5 gives 0.25, and one ancestor at 0 silences
// everything below it.
double DisplayObject::effectiveSoundVolume() const {
  double v = soundVolume;
  for (auto* p = parent_; p; p = p->parent_) v *= p->soundVolume;
  return v;
}

bool DisplayObject::dispatchEvent(Event& event) {
  resetFlow(event);
  setEventTarget(event, this);
  // The path is fixed when the dispatch starts.
  std::vector<std::shared_ptr<Object>> keep;
  std::vector<DisplayObject*> path;
  for (auto* p = parent_; p; p = p->parent_) {
    path.push_back(p);
    // Holds the path's objects alive while listeners run, since one may drop the last other
    // reference. An object not owned by a shared pointer gives no lock and is just not held.
    if (auto s = p->weak_from_this().lock()) keep.push_back(std::move(s));
  }
  if (auto s = weak_from_this().lock()) keep.push_back(std::move(s));
  // path starts at the nearest parent, so capturing walks it backward from the top and bubbling
  // walks it forward.
  for (auto it = path.rbegin(); it != path.rend() && !stopped(event); ++it)
    (*it)->invokeListeners(event, EventPhase::Capturing);
  if (!stopped(event)) invokeListeners(event, EventPhase::AtTarget);
  if (event.bubbles())
    for (auto* p : path) {
      if (stopped(event)) break;
      p->invokeListeners(event, EventPhase::Bubbling);
    }
  finishFlow(event);
  // False tells the caller that a listener prevented the default action.
  return !event.isDefaultPrevented();
}

// Ancestors count even for an event that does not bubble, because dispatchEvent passes them while
// capturing.
bool DisplayObject::willTrigger(const std::string& type) const {
  for (const DisplayObject* o = this; o; o = o->parent_)
    if (o->hasEventListener(type)) return true;
  return false;
}

void DisplayObject::setStageRecursive(Stage* s) {
  if (s) {
    stage_ = s;
    Event e(Event::ADDED_TO_STAGE);
    dispatchEvent(e);
  } else {
    Event e(Event::REMOVED_FROM_STAGE);
    dispatchEvent(e);
    // Cleared after the event, so listeners hearing the removal can still reach the stage.
    stage_ = nullptr;
  }
}

// ---- containers ----

DisplayObjectContainer::~DisplayObjectContainer() {
  // Children held elsewhere outlive the container, and their parent_ would point at freed memory.
  for (auto& c : children_) c->parent_ = nullptr;
}

DisplayObject* DisplayObjectContainer::addChild(const DisplayObjectPtr& child) {
  // A child already here is part of the count, so its last place is one lower: with three children
  // it moves to index 2.
  return addChildAt(child, numChildren() - (child && child->parent_ == this ? 1 : 0));
}

DisplayObject* DisplayObjectContainer::addChildAt(const DisplayObjectPtr& child, int index) {
  // Refused children are returned as well, so the return value does not prove that the child was
  // added.
  if (!child || child.get() == this) return child.get();
  if (auto* asCont = dynamic_cast<DisplayObjectContainer*>(child.get()); asCont && asCont->contains(this))
    return child.get();  // would make a cycle
  DisplayObjectPtr keep = child;
  if (child->parent_ == this) {
    setChildIndex(child.get(), index);
    return child.get();
  }
  if (child->parent_) child->parent_->removeChild(child.get());
  // Clamped after the removal, whose listeners may have changed this list.
  index = std::clamp(index, 0, numChildren());
  children_.insert(children_.begin() + index, child);
  child->parent_ = this;
  // The child may already hold this epoch while its new ancestors do not. Stamping from here
  // restores the rule that lets changed() stop early.
  changed();
  Event added(Event::ADDED, true);
  child->dispatchEvent(added);
  // A listener of ADDED may have moved the child away again; it must then not be told that it
  // joined this stage.
  if (stage() && child->parent_ == this) child->setStageRecursive(stage());
  return child.get();
}

DisplayObjectPtr DisplayObjectContainer::removeChild(DisplayObject* child) {
  int i = getChildIndex(child);
  if (i < 0) return nullptr;
  return removeChildAt(i);
}

DisplayObjectPtr DisplayObjectContainer::removeChildAt(int index) {
  if (index < 0 || index >= numChildren()) return nullptr;
  DisplayObjectPtr c = children_[index];
  // Sent while the child is still linked, so the event can bubble through its old ancestors.
  Event removed(Event::REMOVED, true);
  c->dispatchEvent(removed);
  if (c->stage()) c->setStageRecursive(nullptr);
  // Listeners may have moved it meanwhile.
  auto it = std::find(children_.begin(), children_.end(), c);
  if (it != children_.end()) {
    children_.erase(it);
    c->parent_ = nullptr;
    changed();
    childRemoved(c.get());
  }
  return c;
}

void DisplayObjectContainer::removeChildren(int begin, int end) {
  end = std::min(end, numChildren() - 1);
  // Goes backward so that a removal does not shift the indexes still to come. The upper test is
  // repeated because listeners may shorten the list. The end index is included.
  for (int i = end; i >= begin && i < numChildren(); --i) removeChildAt(i);
}

DisplayObject* DisplayObjectContainer::getChildAt(int index) const {
  if (index < 0 || index >= numChildren()) return nullptr;
  return children_[index].get();
}

DisplayObjectPtr DisplayObjectContainer::childAt(int index) const {
  if (index < 0 || index >= numChildren()) return nullptr;
  return children_[index];
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
  for (size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == child) return static_cast<int>(i);
  return -1;
}

void DisplayObjectContainer::setChildIndex(DisplayObject* child, int index) {
  int cur = getChildIndex(child);
  if (cur < 0) return;
  index = std::clamp(index, 0, numChildren() - 1);
  if (cur == index) return;
  DisplayObjectPtr c = children_[cur];
  children_.erase(children_.begin() + cur);
  // The index counts places after the child is taken out: moving A to 2 in A B C D gives B C A D.
  // No event is sent.
  children_.insert(children_.begin() + index, c);
  changed();
}

void DisplayObjectContainer::setChildOrder(const std::vector<DisplayObject*>& order) {
  if (order.size() != children_.size()) {
    trace("[DisplayObject] setChildOrder: the order does not list every child; nothing moves");
    return;
  }
  // Maps each child to its present index, so the order is checked without a search of the list per
  // entry.
  std::unordered_map<const DisplayObject*, size_t> at;
  at.reserve(children_.size());
  for (size_t i = 0; i < children_.size(); ++i) at.emplace(children_[i].get(), i);
  std::vector<DisplayObjectPtr> sorted;
  sorted.reserve(children_.size());
  for (DisplayObject* o : order) {
    auto it = at.find(o);
    if (it == at.end()) {
      trace("[DisplayObject] setChildOrder: the order names a stranger or a child twice; nothing moves");
      return;
    }
    sorted.push_back(children_[it->second]);
    // Once used, a child is struck out, so naming it twice fails the lookup. With equal sizes this
    // also proves that no child is left out.
    at.erase(it);
  }
  if (sorted == children_) return;
  children_.swap(sorted);
  changed();
}

void DisplayObjectContainer::swapChildren(DisplayObject* a, DisplayObject* b) {
  int i = getChildIndex(a), j = getChildIndex(b);
  if (i < 0 || j < 0) return;
  std::swap(children_[i], children_[j]);
  changed();
}

// Looks at direct children, and of several with the same name the rearmost answers.
DisplayObject* DisplayObjectContainer::getChildByName(std::string_view n) const {
  for (auto& c : children_)
    if (c->name == n) return c.get();
  return nullptr;
}

// Climbs from o instead of searching downward. An object contains itself.
bool DisplayObjectContainer::contains(const DisplayObject* o) const {
  for (; o; o = o->parent()) {
    if (o == this) return true;
  }
  return false;
}

Rectangle DisplayObjectContainer::getBounds(const DisplayObject* space) const {
  return DisplayObject::getBounds(space);
}

bool DisplayObjectContainer::shapeHit(const Point& local) const {
  if (scrollRect() && !scrollRect()->contains(local.x, local.y)) return false;
  if (contentHit(local)) return true;
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    auto& c = *it;
    // Hidden children cannot be hit, though they count in the bounds. The container's own
    // visibility is not asked here.
    if (!c->visible() || c.get() == mask().get()) continue;
    Point p = c->matrix().inverted().transformPoint(local);
    if (c->shapeHit(p)) return true;
  }
  return false;
}

bool DisplayObjectContainer::getNumber(std::string_view key, double& out) const {
  if (key == "numChildren") {
    out = numChildren();
    return true;
  }
  return DisplayObject::getNumber(key, out);
}

// numChildren can be read but not written: the base does not know the name and returns false.
bool DisplayObjectContainer::setNumber(std::string_view key, double value) {
  return DisplayObject::setNumber(key, value);
}

void DisplayObjectContainer::setStageRecursive(Stage* s) {
  // The container hears the event before its descendants, joining or leaving.
  DisplayObject::setStageRecursive(s);
  // A copy, because listeners may add or remove children during the walk; those that have left are
  // skipped below.
  auto kids = children();
  for (auto& c : kids) {
    if (c->parent() != this) continue;
    if (s && !stage()) break;  // a listener took the container off the stage again
    // A child already in the wanted state, such as one added by a listener meanwhile, does not get
    // the event twice.
    if ((c->stage() != nullptr) != (s != nullptr)) c->setStageRecursive(s);
  }
}

}  // namespace platform
