#pragma once
// The display tree. Objects are shared; a parent holds its children and a child knows its
// parent by a plain pointer that the parent clears when it lets the child go.
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Geom.h"
#include "platform/core/Graphics.h"

namespace platform {

class DisplayObjectContainer;
class Stage;
class Sprite;

enum class BlendMode { Normal, Layer, Add, Multiply, Screen, Lighten, Darken, Difference, Overlay, HardLight, Erase, Alpha, Invert, Subtract };

// Keys that make the renderer and the hit test treat an object's own content specially.
enum class DisplayKind { Plain, Text, Bitmap };

class DisplayObject : public EventDispatcher {
 public:
  DisplayObject() = default;
  ~DisplayObject() override;
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  std::string name;
  bool mouseEnabled = true;
  // Volume of the sounds that this subtree's timelines play (multiplied down the tree).
  double soundVolume = 1;

  // What decides where and how the object is drawn. Each setter records a change (see changed()).
  double x() const { return x_; }
  double y() const { return y_; }
  void setX(double v) { set(x_, v); }
  void setY(double v) { set(y_, v); }
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  void setScaleX(double v) { set(scaleX_, v); }
  void setScaleY(double v) { set(scaleY_, v); }
  // Both scales at once.
  void setScale(double v) {
    setScaleX(v);
    setScaleY(v);
  }
  void setPosition(double px, double py) {
    setX(px);
    setY(py);
  }
  // Degrees, clockwise, kept in (-180, 180].
  double rotation() const { return rotation_; }
  void setRotation(double degrees);
  double alpha() const { return alpha_; }
  void setAlpha(double v) { set(alpha_, v); }
  bool visible() const { return visible_; }
  void setVisible(bool v) { set(visible_, v); }
  BlendMode blendMode() const { return blendMode_; }
  void setBlendMode(BlendMode v) { set(blendMode_, v); }
  const std::optional<Rectangle>& scrollRect() const { return scrollRect_; }
  void setScrollRect(const std::optional<Rectangle>& r);
  // The object whose shape clips this one; it is not drawn itself.
  const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
  void setMask(std::shared_ptr<DisplayObject> m);
  // A hint that the subtree changes rarely; the renderer may keep it as a surface.
  bool cacheAsBitmap() const { return cacheAsBitmap_; }
  void setCacheAsBitmap(bool v) { set(cacheAsBitmap_, v); }
  // Content that pans as one (a scrolling floor): the renderer places it at whole pixels, so
  // that a pan can move the pixels already on the screen and draw only what it uncovers.
  bool scrollLayer() const { return scrollLayer_; }
  void setScrollLayer(bool v) { set(scrollLayer_, v); }

  // Records that what this object draws changed, for the frame's change walk: the object and
  // its ancestors take the current change epoch, so a walk that saw an earlier epoch looks at
  // this subtree again. Setters call it; so do children, drawings and frames as they change.
  void changed();
  // The epoch of the latest change in this subtree (the object itself included).
  uint64_t changedAt() const { return changedAt_; }
  // Starts a new epoch and returns it: changes from now on carry it (or a later one).
  static uint64_t nextChangeEpoch() { return changeEpoch_.fetch_add(1, std::memory_order_relaxed) + 1; }
  // For a change that reaches every object at once (the language of the art): a walk that
  // sees this count move looks at everything again.
  static void changedAll() { allChanges_.fetch_add(1, std::memory_order_relaxed); }
  static uint64_t allChanges() { return allChanges_.load(std::memory_order_relaxed); }

  DisplayObjectContainer* parent() const { return parent_; }
  Stage* stage() const { return stage_; }
  // The topmost ancestor (the object itself when it has no parent).
  DisplayObject* root();
  bool isOnStage() const { return stage_ != nullptr; }
  std::shared_ptr<DisplayObject> self() { return std::static_pointer_cast<DisplayObject>(shared_from_this()); }

  // Local space to parent space.
  Matrix matrix() const;
  void setMatrix(const Matrix& m);
  // Local space to the space of the topmost ancestor (the stage when on it).
  Matrix concatenatedMatrix() const;
  // Local space to another object's space; null means the topmost ancestor's space.
  Matrix matrixTo(const DisplayObject* space) const;
  Point localToGlobal(const Point& p) const;
  Point globalToLocal(const Point& p) const;
  Point localTo(const DisplayObject* space, const Point& p) const { return matrixTo(space).transformPoint(p); }

  // Drawn content and all children (hidden ones too), clipped by scrollRect, in `space`.
  virtual Rectangle getBounds(const DisplayObject* space) const;
  Rectangle getRect(const DisplayObject* space) const { return getBounds(space); }
  // Bounds in this object's own space, scrollRect applied.
  Rectangle localBounds() const;
  // Size in the parent's space; setting changes the scale.
  double width() const;
  double height() const;
  void setWidth(double w);
  void setHeight(double h);

  // Stage point on this object: by its bounds, or by its shapes when shapeFlag.
  bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;
  bool hitTestObject(const DisplayObject& other) const;

  // The object's own drawing (not its children's).
  virtual const Graphics* ownGraphics() const { return nullptr; }
  virtual DisplayKind kind() const { return DisplayKind::Plain; }
  // This object as a container, or null: cheaper than a cast on paths walked every frame.
  virtual const DisplayObjectContainer* asContainer() const { return nullptr; }
  // Own content's bounds in own space (empty when nothing is drawn).
  virtual Rectangle contentBounds() const;
  // Whether a point in own space lies on own content.
  virtual bool contentHit(const Point& p) const;
  // Whether a local point lies on the shape of this object or of any visible descendant.
  virtual bool shapeHit(const Point& local) const;

  // The rectangle that depth sorting measures in `space`; none means drawn bounds.
  virtual std::optional<Rectangle> depthRect(const DisplayObject* space) const {
    (void)space;
    return std::nullopt;
  }

  // Numeric properties by name, for tweens and scripts ("x", "alpha", "width", ...).
  bool getNumber(std::string_view key, double& out) const override;
  bool setNumber(std::string_view key, double value) override;

  // Effective volume of timeline sounds played by this object.
  double effectiveSoundVolume() const;

  // Bubbling dispatch along the tree (capture from the top, target, bubble back up).
  bool dispatchEvent(Event& event) override;
  using EventDispatcher::dispatchEvent;
  bool willTrigger(const std::string& type) const override;

  // Which cursor the pointer should show over this object (the hand for buttons).
  virtual bool wantsHandCursor() const { return false; }

 protected:
  friend class DisplayObjectContainer;
  friend class Stage;
  // Called as the object joins or leaves the stage, after the fields are set.
  virtual void setStageRecursive(Stage* s);

 private:
  template <class T>
  void set(T& field, const T& v) {
    if (field == v) return;
    field = v;
    changed();
  }
  static inline std::atomic<uint64_t> changeEpoch_{1};
  static inline std::atomic<uint64_t> allChanges_{0};
  double x_ = 0, y_ = 0;
  double scaleX_ = 1, scaleY_ = 1;
  double rotation_ = 0;
  double alpha_ = 1;
  bool visible_ = true;
  bool cacheAsBitmap_ = false;
  bool scrollLayer_ = false;
  BlendMode blendMode_ = BlendMode::Normal;
  std::optional<Rectangle> scrollRect_;
  std::shared_ptr<DisplayObject> mask_;
  // Born changed: a new object is looked at by the next walk.
  uint64_t changedAt_ = changeEpoch_.load(std::memory_order_relaxed);
  DisplayObjectContainer* parent_ = nullptr;
  Stage* stage_ = nullptr;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

class DisplayObjectContainer : public DisplayObject {
 public:
  ~DisplayObjectContainer() override;
  bool mouseChildren = true;
  const DisplayObjectContainer* asContainer() const override { return this; }

  // Adds on top, moving the child from its old parent (or to the top of this one).
  DisplayObject* addChild(const DisplayObjectPtr& child);
  DisplayObject* addChildAt(const DisplayObjectPtr& child, int index);
  // Returns the removed child, still alive as long as the caller holds it.
  DisplayObjectPtr removeChild(DisplayObject* child);
  DisplayObjectPtr removeChildAt(int index);
  void removeChildren(int begin = 0, int end = 0x7fffffff);
  DisplayObject* getChildAt(int index) const;
  DisplayObjectPtr childAt(int index) const;
  int getChildIndex(const DisplayObject* child) const;
  void setChildIndex(DisplayObject* child, int index);
  // Puts the children in the order given, in one pass; a list that is not exactly the
  // children, each once, is refused (with a trace) and nothing moves.
  void setChildOrder(const std::vector<DisplayObject*>& order);
  void swapChildren(DisplayObject* a, DisplayObject* b);
  DisplayObject* getChildByName(std::string_view n) const;
  template <class T>
  T* child(std::string_view n) const { return dynamic_cast<T*>(getChildByName(n)); }
  int numChildren() const { return static_cast<int>(children_.size()); }
  // Whether `o` is this container or one of its descendants.
  bool contains(const DisplayObject* o) const;
  const std::vector<DisplayObjectPtr>& children() const { return children_; }

  Rectangle getBounds(const DisplayObject* space) const override;
  bool shapeHit(const Point& local) const override;
  bool getNumber(std::string_view key, double& out) const override;
  bool setNumber(std::string_view key, double value) override;

 protected:
  void setStageRecursive(Stage* s) override;
  // Hook for clips: a child was removed by code or by the timeline.
  virtual void childRemoved(DisplayObject*) {}

 private:
  std::vector<DisplayObjectPtr> children_;
};

class Sprite : public DisplayObjectContainer {
 public:
  Graphics graphics{this};
  bool buttonMode = false;
  bool useHandCursor = true;
  // Another object whose shape stands in for this sprite's in hit tests.
  std::shared_ptr<DisplayObject> hitArea;
  const Graphics* ownGraphics() const override { return graphics.empty() ? nullptr : &graphics; }
  bool wantsHandCursor() const override { return buttonMode && useHandCursor; }
};

class Shape : public DisplayObject {
 public:
  Graphics graphics{this};
  const Graphics* ownGraphics() const override { return &graphics; }
};

// Makes a display object (or any Object) owned by a shared pointer.
template <class T, class... A>
std::shared_ptr<T> make(A&&... args) {
  return std::make_shared<T>(std::forward<A>(args)...);
}

}  // namespace platform
