/*
 * Plays a symbol's timeline: entering a frame removes the children whose span has ended, makes
 * those whose span begins, picks the frame's art and sets animated properties. Frames are entered
 * from the frame loop through `advanceClips` or from code through `gotoFrame`. Scripts do not run
 * inside `enterFrame`; it queues an entry in the current collector, and `runEntered` runs the
 * queue once the tree is complete. For code that collector belongs to the outermost BuildScope,
 * for the loop it is `framePending`, emptied in the later FrameScripts phase. Collector, pending
 * list, living clips and language are shared by all clips without any locking.
 */
#include "platform/timeline/MovieClip.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/core/BitmapData.h"
#include "platform/core/DataEvent.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/ListenerFaults.h"
#include "platform/core/Log.h"
#include "platform/core/TextField.h"
#include "platform/timeline/ArtShape.h"
#include "platform/timeline/ClassRegistry.h"
#include "platform/timeline/Symbol.h"

namespace platform {

namespace {

// Never destroyed: clips held by other statics may die after it would have.
std::map<uint64_t, MovieClip*>& living() {
  // Keyed by serial, so `advanceClips` visits clips in the order they were made.
  static auto* m = new std::map<uint64_t, MovieClip*>;
  return *m;
}
uint64_t g_nextSerial = 0;
// Bumped before each runtime frame: a clip born during a frame shows its frame 1 first.
uint64_t g_frameSerial = 0;
int g_language = 1;

TimelineSoundPlayer& soundPlayer() {
  static auto* p = new TimelineSoundPlayer;
  return *p;
}

}  // namespace

// Where `enterFrame` queues scripts; null means that no build or loop pass is under way. It is
// returned by reference so that callers can swap the list and put the old one back.
std::vector<MovieClip::Entered>*& MovieClip::collector() {
  static std::vector<Entered>* c = nullptr;
  return c;
}

std::vector<MovieClip::Entered>& MovieClip::framePending() {
  static auto* v = new std::vector<Entered>;
  return *v;
}

void setLanguageFrame(int frame) {
  if (frame < 1 || frame > 3) {
    trace("[MovieClip] language frame " + std::to_string(frame) + " is not 1, 2 or 3 (kept " +
          std::to_string(g_language) + ")");
    return;
  }
  // Marks the display objects as changed, since frame art depends on the language. The new art
  // itself is fetched lazily by `frameArt`.
  if (frame != g_language) DisplayObject::changedAll();
  g_language = frame;
}
int languageFrame() { return g_language; }
void setTimelineSoundPlayer(TimelineSoundPlayer player) { soundPlayer() = std::move(player); }

// ---- build scopes ----

MovieClip::BuildScope::BuildScope() : prev_(collector()), outer_(collector() == nullptr) {
  // An inner scope leaves the collector alone, so its entries join the outer list and wait for the
  // whole tree.
  if (outer_) collector() = &local_;
}

MovieClip::BuildScope::~BuildScope() {
  // Reached with the collector still set only if `finish` was not called; the queued scripts are
  // then dropped, and no pointer to the dying list stays behind.
  if (outer_ && collector() == &local_) collector() = prev_;
}

void MovieClip::BuildScope::finish() {
  if (!outer_ || collector() != &local_) return;
  collector() = prev_;
  runEntered(local_);
}

void MovieClip::runEntered(std::vector<Entered>& list) {
  auto* saved = collector();
  // With no collector set, a goto made by a script opens an outermost scope of its own and has its
  // scripts run before it returns.
  collector() = nullptr;
  // Scripts may queue more (a goto inside a script runs its own at once, though).
  for (size_t i = 0; i < list.size(); ++i) {
    Entered e = list[i];
    // The lock skips clips that died while queued and keeps this one alive while its script runs.
    auto o = e.clip.lock();
    if (auto* clip = dynamic_cast<MovieClip*>(o.get())) clip->runScript(e.frame, e.entry);
  }
  list.clear();
  collector() = saved;
}

// ---- life ----

MovieClip::MovieClip() : serial_(++g_nextSerial), birth_(g_frameSerial) {
  living()[serial_] = this;
  installFramePhases();
}

MovieClip::~MovieClip() { living().erase(serial_); }

size_t MovieClip::livingClipCount() { return living().size(); }

void MovieClip::installFramePhases() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  auto& loop = FrameLoop::instance();
  loop.setPhase(FrameLoop::Clips, &MovieClip::advanceClips);
  loop.setPhase(FrameLoop::FrameScripts, &MovieClip::runFrameScripts);
  loop.addPreFrame([] { ++g_frameSerial; });
}

// Strong references are gathered first because entering a frame makes and destroys clips, which
// changes `living()` and would upset a loop over it.
void MovieClip::advanceClips() {
  std::vector<std::shared_ptr<MovieClip>> playing;
  for (auto& [id, c] : living()) {
    // A clip born during the current frame carries the current serial, so it first advances in the
    // next one.
    if (!c->playing_ || c->birth_ >= g_frameSerial || c->totalFrames() <= 1) continue;
    if (auto o = c->weak_from_this().lock()) playing.push_back(std::static_pointer_cast<MovieClip>(o));
  }
  auto* saved = collector();
  // Sends the scripts of these frames to the FrameScripts phase, so they run after all the clips
  // have moved.
  collector() = &framePending();
  for (auto& c : playing) {
    // Stopped meanwhile, or let go by everyone but this list (a parent's frame just dropped it).
    if (!c->playing_ || c->building_ || c.use_count() == 1) continue;
    c->enterFrame(c->frame_ >= c->totalFrames() ? 1 : c->frame_ + 1);
  }
  collector() = saved;
}

void MovieClip::runFrameScripts() {
  while (!framePending().empty()) {
    std::vector<Entered> list;
    // The batch is swapped out before it runs, so the list being walked is not the shared one.
    list.swap(framePending());
    runEntered(list);
  }
}

// ---- the timeline ----

void MovieClip::bindSymbol(std::shared_ptr<const Symbol> sym, const std::string& registeredName) {
  symbol_ = std::move(sym);
  registeredName_ = registeredName;
  slots_.assign(symbol_ ? symbol_->children.size() : 0, Slot{});
  frame_ = 1;
  // Makes the following `enterFrame` treat each child as new, even though the frame number is
  // already 1.
  built_ = false;
  art_.reset();
  changed();
  // 0 is no valid language, so it matches none.
  artLanguage_ = 0;
}

int MovieClip::totalFrames() const { return symbol_ ? symbol_->frames : 1; }

const std::string& MovieClip::symbolName() const {
  static const std::string none;
  return symbol_ ? symbol_->name : none;
}

// Does the actual frame change. The caller must pass a frame within range and decide about
// playing; code goes through `gotoFrame`, which sees to both.
void MovieClip::enterFrame(int frame) {
  int prev = frame_;
  bool wasBuilt = built_;
  frame_ = frame;
  built_ = true;
  // Numbers this entry so that `runScript` can tell it from later ones. Entries queue before the
  // children are made, so a parent's script comes ahead of those of its new children.
  ++entered_;
  if (collector()) collector()->push_back({weak_from_this(), frame, entered_});
  if (!symbol_) return;
  auto sym = symbol_;
  // Listeners reacting to children that come and go may release this clip or bind another symbol;
  // both are held until the end.
  auto keep = weak_from_this().lock();
  building_ = true;
  // Children leaving their span go first, so that those entering find their places.
  for (size_t i = 0; i < slots_.size(); ++i) {
    const ChildDef& def = sym->children[i];
    Slot& slot = slots_[i];
    if (wasBuilt && def.spans(prev) && def.spans(frame)) continue;  // keeps identity
    auto obj = slot.obj.lock();
    // A child that code has moved to another parent is no longer the timeline's to remove.
    if (obj && obj->parent() == this) {
      // Tells `childRemoved` that the timeline, not code, is taking the child away.
      timelineRemoving_ = true;
      removeChild(obj.get());
      timelineRemoving_ = false;
    }
    // Also clears `removed`, so a child that code took out returns when its span is next entered.
    slots_[i] = Slot{};
  }
  for (size_t i = 0; i < slots_.size(); ++i) {
    const ChildDef& def = sym->children[i];
    // A child removed by code stays away for the rest of its span.
    if (!def.spans(frame) || slots_[i].removed || !slots_[i].obj.expired()) continue;
    if (!ClassRegistry::spend(def.kind == ChildDef::Text ? def.text[0].size() + def.text[1].size() + def.text[2].size() : 0))
      break;  // the build made too much already: it is being refused
    auto child = makeChild(def);
    if (!child) continue;
    addChildAt(child, insertIndexFor(i));
    // Adding may trigger listeners that move the child elsewhere; the slot then stays empty.
    if (child->parent() == this) slots_[i].obj = child;
  }
  art_ = sym->artAt(frame, g_language);
  artLanguage_ = g_language;
  changed();
  applyAnimated();
  building_ = false;
  if (deferredFrame_) {
    int f = deferredFrame_;
    // Cleared before the goto, which enters this method again and would otherwise find the same
    // request.
    deferredFrame_ = 0;
    gotoFrame(f, deferredPlay_);
  }
}

// Keeps the symbol's stacking order around children added by code: just above the nearest lower
// slot that is on stage, else just beneath the nearest higher one. With slots 0 and 2 at indices 0
// and 1, slot 1 goes in at 1.
int MovieClip::insertIndexFor(size_t slot) const {
  auto placed = [&](size_t j) -> int {
    auto o = slots_[j].obj.lock();
    return o && o->parent() == this ? getChildIndex(o.get()) : -1;
  };
  for (size_t j = slot; j-- > 0;)
    if (int at = placed(j); at >= 0) return at + 1;
  for (size_t j = slot + 1; j < slots_.size(); ++j)
    if (int at = placed(j); at >= 0) return at;
  return 0;  // below whatever code added
}

DisplayObjectPtr MovieClip::makeChild(const ChildDef& def) {
  DisplayObjectPtr obj;
  double offX = 0, offY = 0;
  // Texts and shapes take their language here, when made; a later language change does not reach
  // an existing child.
  size_t lang = size_t(std::clamp(g_language, 1, 3) - 1);
  switch (def.kind) {
    case ChildDef::Instance: {
      auto clip = ClassRegistry::instance().create(def.symbol);
      if (!clip) clip = make<MovieClip>();  // a placeholder keeps the name findable
      // The clip was made at frame 1; this second entry supersedes the first, so only the script
      // of the frame it stops at runs.
      if (def.stopAt) clip->gotoFrame(def.stopAt, false);
      obj = clip;
      break;
    }
    case ChildDef::Shape:
      obj = make<ArtShape>(def.graphics[lang]);
      break;
    case ChildDef::Text: {
      auto tf = make<TextField>();
      tf->text = def.text[lang];
      tf->fontSize = def.fontSize;
      tf->textColor = def.color;
      tf->bold = def.bold;
      tf->align = def.align;
      tf->boxWidth = def.boxW;
      tf->boxHeight = def.boxH;
      offX = def.boxX, offY = def.boxY;
      obj = tf;
      break;
    }
    case ChildDef::Bitmap: {
      auto bmp = make<Bitmap>(def.bitmap, true);
      offX = def.boxX, offY = def.boxY;
      obj = bmp;
      break;
    }
  }
  obj->name = def.name;
  // The box offset lies in the child's own coordinates and so grows with its scale: x 100, boxX
  // -10 and scale 2 give 80.
  obj->setX(def.x + offX * def.scaleX);
  obj->setY(def.y + offY * def.scaleY);
  obj->setScaleX(def.scaleX);
  obj->setScaleY(def.scaleY);
  if (def.kind == ChildDef::Bitmap && def.bitmap && def.bitmap->width() > 0 && def.bitmap->height() > 0) {
    // Stretches the picture to its box: 200 pixels in a box 100 wide at scale 2 end up at scale 1.
    obj->setScaleX(obj->scaleX() * (def.boxW / def.bitmap->width()));
    obj->setScaleY(obj->scaleY() * (def.boxH / def.bitmap->height()));
  }
  obj->setRotation(def.rotation);
  obj->setAlpha(def.alpha);
  obj->setVisible(def.visible);
  if (def.inputOff) {
    obj->mouseEnabled = false;
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(obj.get())) c->mouseChildren = false;
  }
  return obj;
}

void MovieClip::applyAnimated() {
  for (size_t i = 0; i < slots_.size(); ++i) {
    const ChildDef& def = symbol_->children[i];
    if (def.animated.empty()) continue;
    auto obj = slots_[i].obj.lock();
    if (!obj || obj->parent() != this) continue;
    // Progress through the span, 0 at its first frame and 1 at its last: frame 15 of 10 to 20 is
    // 0.5. A span of one frame stays at the start value.
    double t = def.last > def.first ? double(frame_ - def.first) / double(def.last - def.first) : 0;
    for (auto& p : def.animated) {
      double v = p.from + (p.to - p.from) * t;
      // The animated value replaces the position set by `makeChild`, so the box offset has to be
      // added again.
      if (def.kind == ChildDef::Text && p.key == "x") v += def.boxX * obj->scaleX();
      if (def.kind == ChildDef::Text && p.key == "y") v += def.boxY * obj->scaleY();
      obj->setNumber(p.key, v);
    }
  }
}

// Removal by code empties the slot and marks it, which keeps `enterFrame` from making the child
// again while its span lasts.
void MovieClip::childRemoved(DisplayObject* child) {
  if (timelineRemoving_) return;
  for (auto& s : slots_)
    if (!s.obj.expired() && s.obj.lock().get() == child) {
      s.obj.reset();
      s.removed = true;
    }
}

// ---- from code ----

void MovieClip::gotoFrame(int frame, bool playAfter) {
  frame = std::clamp(frame, 1, totalFrames());
  if (building_) {
    // Asked for while this very timeline is being rebuilt (a listener of a child leaving):
    // done once the rebuild ends.
    deferredFrame_ = frame;
    deferredPlay_ = playAfter;
    return;
  }
  playing_ = playAfter;
  // Going to the frame already shown changes only whether the clip plays; its children stay and
  // its script does not run again.
  if (built_ && frame == frame_) return;
  // Scripts that send each other's clips back and forth would otherwise never return.
  static int depth = 0;
  if (depth >= 64) {
    trace("[MovieClip] " + qualifiedName() + ": frame scripts keep going to frames; stopped at frame " +
          std::to_string(frame_));
    playing_ = false;
    return;
  }
  // Stays raised while `finish` runs the scripts, so gotos nested through any clips count towards
  // the same limit.
  ++depth;
  auto keep = weak_from_this().lock();
  // When this is the outermost scope, the new frame's scripts have run by the time the goto
  // returns; inside a build or loop pass they wait.
  BuildScope scope;
  enterFrame(frame);
  scope.finish();
  --depth;
}

void MovieClip::gotoLabel(const std::string& label, bool playAfter) {
  int f = frameOfLabel(label);
  if (!f) {
    trace("[MovieClip] " + qualifiedName() + " has no label \"" + label + "\"");
    return;
  }
  gotoFrame(f, playAfter);
}

void MovieClip::gotoAndStop(int frame) { gotoFrame(frame, false); }
void MovieClip::gotoAndStop(const std::string& label) { gotoLabel(label, false); }
void MovieClip::gotoAndPlay(int frame) { gotoFrame(frame, true); }
void MovieClip::gotoAndPlay(const std::string& label) { gotoLabel(label, true); }
void MovieClip::play() { playing_ = true; }
void MovieClip::stop() { playing_ = false; }
void MovieClip::nextFrame() { gotoFrame(std::min(frame_ + 1, totalFrames()), false); }
void MovieClip::prevFrame() { gotoFrame(std::max(frame_ - 1, 1), false); }

std::vector<FrameLabel> MovieClip::labels() const { return symbol_ ? symbol_->labels : std::vector<FrameLabel>{}; }

int MovieClip::frameOfLabel(const std::string& label) const { return symbol_ ? symbol_->frameOfLabel(label) : 0; }

// The last label in the list at or before this frame, so the list must be in frame order. With
// "in" at 1 and "out" at 10, frame 5 gives "in" and frame 12 "out".
std::string MovieClip::currentLabel() const {
  std::string out;
  if (symbol_)
    for (auto& l : symbol_->labels)
      if (l.frame <= frame_) out = l.name;
  return out;
}

std::string MovieClip::currentFrameLabel() const {
  if (symbol_)
    for (auto& l : symbol_->labels)
      if (l.frame == frame_) return l.name;
  return "";
}

// A script given here replaces the symbol's own actions for that frame. An empty function silences
// the frame, so neither runs.
void MovieClip::addFrameScript(int frame, std::function<void()> fn) {
  std::erase_if(scripts_, [&](auto& s) { return s.first == frame; });
  std::erase(silenced_, frame);
  if (fn) scripts_.emplace_back(frame, std::move(fn));
  else silenced_.push_back(frame);
}

// ---- scripts ----

void MovieClip::runScript(int frame, uint64_t entry) {
  // Only the latest entry of the frame the clip still shows: a goto meanwhile superseded it.
  if (entry != entered_ || frame != frame_) return;
  auto keep = weak_from_this().lock();
  for (auto& [f, fn] : scripts_)
    if (f == frame) {
      auto copy = fn;  // the script may replace itself
      platform::ListenerFaults::guard(copy, [&] {
        return "frame script of " + qualifiedName() + " at frame " + std::to_string(frame);
      });
      return;
    }
  if (std::find(silenced_.begin(), silenced_.end(), frame) == silenced_.end()) runActions(frame);
}

void MovieClip::runActions(int frame) {
  if (!symbol_) return;
  auto sym = symbol_;
  auto it = sym->actions.find(frame);
  if (it == sym->actions.end()) return;
  // A goto does not end this loop: the remaining actions of the original frame still run after it.
  for (const FrameAction& a : it->second) {
    switch (a.kind) {
      case FrameAction::Stop: stop(); break;
      case FrameAction::Play: play(); break;
      case FrameAction::GotoAndStop:
        if (a.label.empty()) gotoAndStop(a.frame);
        else gotoAndStop(a.label);
        break;
      case FrameAction::GotoAndPlay:
        if (a.label.empty()) gotoAndPlay(a.frame);
        else gotoAndPlay(a.label);
        break;
      case FrameAction::ParentGotoAndStop:
      case FrameAction::ParentGotoAndPlay: {
        auto* p = dynamic_cast<MovieClip*>(parent());
        if (!p) break;
        // The goto may drop this clip from its parent and release the parent too, so the parent is
        // held.
        auto keepParent = p->weak_from_this().lock();
        bool playAfter = a.kind == FrameAction::ParentGotoAndPlay;
        if (a.label.empty()) p->gotoFrame(a.frame, playAfter);
        else p->gotoLabel(a.label, playAfter);
        break;
      }
      case FrameAction::Dispatch: {
        DataEvent e(a.text, Value(), a.bubbles);
        dispatchEvent(e);
        break;
      }
      case FrameAction::Hide: setVisible(false); break;
      case FrameAction::InputOff:
        mouseEnabled = false;
        mouseChildren = false;
        break;
      case FrameAction::RemoveSelf:
        if (parent()) parent()->removeChild(this);
        break;
      // The goto clamps, so a clip with two frames shows frame 2 for language 3.
      case FrameAction::LanguageFrame: gotoAndStop(g_language); break;
      case FrameAction::Sound:
        if (soundPlayer()) soundPlayer()(a.text, *this);
        break;
    }
  }
}

// ---- drawing and properties ----

const Graphics* MovieClip::frameArt() const {
  // Catches a language change made since the frame was entered, without rebuilding the children.
  if (symbol_ && built_ && artLanguage_ != g_language) {
    art_ = symbol_->artAt(frame_, g_language);
    artLanguage_ = g_language;
  }
  return art_.get();
}

// Merging happens only when code and frame both have a drawing. The result is cached and rebuilt
// when the art pointer or the version of code's graphics changes.
const Graphics* MovieClip::ownGraphics() const {
  const Graphics* art = frameArt();
  if (graphics.empty()) return art;
  if (!art) return &graphics;
  // Code's drawing lies under the frame's art.
  if (mergedArt_ != art || mergedVersion_ != graphics.version()) {
    merged_.clear();
    for (auto& it : graphics.items()) merged_.add(it);
    for (auto& it : art->items()) merged_.add(it);
    mergedArt_ = art;
    mergedVersion_ = graphics.version();
  }
  return &merged_;
}

std::string MovieClip::qualifiedName() const {
  // The name given at binding comes first, as clips with art alone share one C++ type and could
  // not be told apart by it.
  if (!registeredName_.empty()) return registeredName_;
  auto n = ClassRegistry::instance().nameOf(typeid(*this));
  return n.empty() ? Object::qualifiedName() : n;
}

bool MovieClip::getNumber(std::string_view key, double& out) const {
  if (key == "currentFrame" || key == "frame") {
    out = frame_;
    return true;
  }
  if (key == "totalFrames") {
    out = totalFrames();
    return true;
  }
  return Sprite::getNumber(key, out);
}

bool MovieClip::setNumber(std::string_view key, double value) {
  if (key == "frame") {
    // Rounds to the nearest frame, so an animated 2.6 shows frame 3, and stops the clip. A value
    // that is not finite is ignored but still counts as handled.
    if (std::isfinite(value)) gotoAndStop(static_cast<int>(std::lround(value)));
    return true;
  }
  if (key == "currentFrame" || key == "totalFrames") return false;
  return Sprite::setNumber(key, value);
}

}  // namespace platform
