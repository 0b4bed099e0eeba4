/*
 * Runs the tray in which the characters stand in a row: fingers scroll the row or pull a character
 * out, and a dropped character is put back between its neighbours. personRefs_ keeps the
 * characters for the whole run, while persons_ holds just the slots now in the row, from left to
 * right. A slot's targetX is where its character will come to rest; its real x lags behind while
 * queued shifts in movedArr_ run on the ticker. A press goes from onDown through onStageMove to
 * scrollRow or takeOut, and onStageUp settles the row. saveInfo and initWithInfo work as a pair
 * around a change of scene.
 */
#include "engine/PersonPanel.h"

#include <algorithm>
#include <cmath>

#include "app/Clips.h"
#include "app/Constant.h"
#include "app/ExEvent.h"
#include "app/Log.h"
#include "app/MouseTouch.h"
#include "app/ScreenSolution.h"
#include "app/Ticker.h"
#include "app/sound/SoundCtrller.h"
#include "engine/base/Reparent.h"
#include "engine/events/DragEvent.h"
#include "platform/core/Clock.h"
#include "platform/core/PointerEvent.h"
#include "platform/core/Stage.h"
#include "platform/core/Value.h"
#include "platform/timeline/ClassRegistry.h"
#include "platform/tween/Tween.h"

namespace engine {

using app::Constant;
using platform::Point;

namespace {

void sound(const char* id) { app::sound::SoundCtrller::getInstance()->showFx(id); }

}  // namespace

std::shared_ptr<PersonPanel> PersonPanel::getInstance() {
  return platform::Single<PersonPanel>::get([] {
    auto p = app::makeClip<PersonPanel>(CLASS_NAME);
    Person::trayRow = p->list_.get();
    return p;
  });
}

// Undoes what reaches outside the tray: the stage listeners, the tick listener and the static row
// pointer, by which Person::inTray() would otherwise compare against a row that may be gone.
void PersonPanel::retire() {
  listenStage(false);
  app::Ticker::getInstance()->removeListener(&PersonPanel::onTick, this);
  Person::trayRow = nullptr;
}

bool PersonPanel::hasInstance() { return platform::Single<PersonPanel>::existing() != nullptr; }

double PersonPanel::now() { return platform::Clock::instance().now(); }

void PersonPanel::constructed() {
  // Gives an empty clip when the art lacks the child, so btn_ and list_ can be used everywhere
  // else without a null check.
  auto find = [this](const char* n) -> std::shared_ptr<platform::MovieClip> {
    auto* o = getChildByName(n);
    if (auto c = o ? std::dynamic_pointer_cast<platform::MovieClip>(o->self()) : nullptr) return c;
    app::log(this, "the art has no", n, "; an empty one stands in");
    auto c = platform::make<platform::MovieClip>();
    c->name = n;
    addChild(c);
    return c;
  };
  btn_ = find("btn");
  list_ = find("personList");
  btn_->gotoAndStop(1);
  setY(HIDE_Y);
  for (int id = 1; id <= COUNT; ++id) {
    auto p = app::makeClip<Person>(Person::CLASS_NAME);
    // The name must be set before anything asks for the skin: Person reads its number from it at
    // the first ask and keeps it.
    p->name = "person" + std::to_string(id);
    personRefs_.push_back(p);
  }
  // The list's child order is the row's order from left to right. Characters not named in
  // START_ROW have no parent yet; adoptStrays() or initWithInfo() can bring them in.
  for (int id : START_ROW) list_->addChild(personRefs_[id - 1]);
  list_->setVisible(false);
  addEventListener(platform::Event::ADDED_TO_STAGE, platform::EventListener(this, &PersonPanel::onAddedToStage));
  addEventListener(platform::Event::REMOVED_FROM_STAGE, platform::EventListener(this, &PersonPanel::onRemovedFromStage));
}

// Ids count from 1 and slots of personRefs_ from 0, so id 13 is element 12. An id out of range is
// logged and gives null.
std::shared_ptr<Person> PersonPanel::getPerson(int id) const {
  if (id < 1 || id > COUNT) {
    app::log(this, "no character", id);
    return nullptr;
  }
  return personRefs_[id - 1];
}

void PersonPanel::adoptStrays() {
  bool any = false;
  for (auto& p : personRefs_)
    if (!p->parent()) {
      list_->addChild(p);
      any = true;
    }
  // Before set-up no layout is asked for here, since onAddedToStage() requests one itself.
  if (any && setUp_) layoutNextFrame();
}

// ---- set-up and layout ----

// The stage may go before the tray does: its fingers are forgotten while the stage can still be
// told to stop sending their moves.
void PersonPanel::onRemovedFromStage(platform::Event& e) {
  if (e.target() != this) return;
  touchedArr_.clear();
  slideItem_.reset();
  listenStage(false);
}

void PersonPanel::onAddedToStage(platform::Event& e) {
  // Set-up runs once; coming back to the stage later must not add the listeners a second time.
  if (e.target() != this || setUp_) return;
  setUp_ = true;
  movedArr_.clear();
  touchedArr_.clear();
  slideItem_.reset();
  // The characters get no pointer events of their own while in the row; onDown() finds the one
  // under the finger by its bounds.
  list_->mouseChildren = false;
  app::MouseTouch::addEventListener(*this, platform::MouseEvent::MOUSE_DOWN,
                                    platform::EventListener(this, &PersonPanel::onDown));
  app::MouseTouch::addEventListener(*btn_, platform::MouseEvent::CLICK,
                                    platform::EventListener(this, &PersonPanel::onBtnTap));
  auto screen = app::ScreenSolution::getInstance();
  Point tl = screen->getTopLeft(*this), tr = screen->getTopRight(*this);
  screenWidth_ = tr.x - tl.x;
  // With the list's x at the screen's left edge, row coordinates run from 0 to screenWidth_. The
  // scrolling, settling and centring sums all rest on this.
  list_->setX(tl.x);
  layoutNextFrame();
}

void PersonPanel::layoutNextFrame() {
  // Several requests before the next frame end in a single layout.
  if (layoutPending_) return;
  layoutPending_ = true;
  addEventListener(platform::Event::ENTER_FRAME, platform::EventListener(this, &PersonPanel::onLayoutFrame));
}

void PersonPanel::onLayoutFrame(platform::Event&) {
  removeEventListener(platform::Event::ENTER_FRAME, platform::EventListener(this, &PersonPanel::onLayoutFrame));
  layoutPending_ = false;
  layout();
}

// Builds the slots anew from the list's children and centres them at once, without shifts. With a
// screen 1000 wide and three characters of 200, start is 200 and the slots begin at 200, 400 and
// 600. A row of 1400 starts at -200 and overhangs both sides equally.
void PersonPanel::layout() {
  persons_.clear();
  personWidths_ = 0;
  for (auto& c : list_->children())
    if (auto p = std::dynamic_pointer_cast<Person>(c)) {
      persons_.emplace_back(p);
      personWidths_ += persons_.back().width();
      // One height below the standing line, the same place closePanel() sends them to; open()
      // raises them from there.
      p->setY(ROW_Y + p->height());
    }
  double start = (screenWidth_ - personWidths_) / 2;
  for (auto& h : persons_) {
    h.view()->setX(h.targetX = start + h.leftOffset);
    start += h.width();
  }
  list_->setVisible(true);
}

// Both edges come from the targets, so they tell where the row will end up and not where it is
// drawn while shifts run. An empty row gives 0.
double PersonPanel::leftEdge() const {
  return persons_.empty() ? 0 : persons_.front().targetX - persons_.front().leftOffset;
}

double PersonPanel::rightEdge() const {
  return persons_.empty() ? 0 : persons_.back().targetX + persons_.back().rightOffset;
}

int PersonPanel::slotOf(const Person* p) const {
  for (size_t i = 0; i < persons_.size(); ++i)
    if (persons_[i].view().get() == p) return static_cast<int>(i);
  return -1;
}

// ---- fingers ----

Point PersonPanel::toTray(const platform::Event& e) const {
  auto* pe = dynamic_cast<const platform::PointerEvent*>(&e);
  // An event without a pointer position counts as the tray's own origin.
  return pe ? globalToLocal(pe->stagePoint()) : Point{};
}

void PersonPanel::onDown(platform::Event& e) {
  // While the row slides the press is the scene's: it starts a pan.
  if (!movedArr_.empty()) return;
  e.stopPropagation();
  lastActive_ = now();
  sound("FX_CLICK");
  auto rec = std::make_shared<vo::TouchedPointItem>();
  rec->touchedId = app::MouseTouch::touchId(e);
  rec->touchedPoint = rec->curPoint = toTray(e);
  // Where bounds overlap, the character further left in the row gets the press.
  for (auto& h : persons_)
    if (h.view()->getBounds(this).containsPoint(rec->touchedPoint)) {
      rec->view = h.view();
      break;
    }
  if (auto p = std::dynamic_pointer_cast<Person>(rec->view)) {
    p->doAction(base::InteractiveObj::action("SELECTED"));
    for (auto& other : touchedArr_)
      if (other->view == rec->view) return;  // one finger per character
  }
  touchedArr_.push_back(rec);
  // A press beside the characters can only mean sliding, so it takes the slide at once. On a
  // character the choice waits for onStageMove(). Only one finger slides at a time.
  if (!slideItem_ && !rec->view) slideItem_ = rec;
  if (touchedArr_.size() == 1) listenStage(true);
}

void PersonPanel::listenStage(bool on) {
  if (on == stageListening_) return;
  // Switching off uses the remembered stage, because stage() may already be null or another one by
  // then. Without a stage nothing changes, so a later call can try again.
  platform::Stage* s = on ? stage() : listenedStage_;
  if (!s) return;
  app::MouseTouch::listenMoveAndUp(*s, on, platform::EventListener(this, &PersonPanel::onStageMove),
                                   platform::EventListener(this, &PersonPanel::onStageUp));
  stageListening_ = on;
  listenedStage_ = on ? s : nullptr;
}

void PersonPanel::onStageMove(platform::Event& e) {
  int id = app::MouseTouch::touchId(e);
  Point pt = toTray(e);
  // Works on a copy, since a pull erases its record from touchedArr_ in the middle of the loop.
  auto list = touchedArr_;
  for (auto& rec : list) {
    if (rec->touchedId != id) continue;
    lastActive_ = now();
    // While one finger slides the row, the others can neither pull a character out nor start a
    // slide.
    if (slideItem_) {
      if (rec == slideItem_) {
        // Sliding adds up the steps since the last move, whereas the choice between pull and slide
        // below measures from the point of the press.
        double dx = pt.x - rec->curPoint.x;
        rec->curPoint = pt;
        scrollRow(dx);
      }
      continue;
    }
    double dx = pt.x - rec->touchedPoint.x, dy = pt.y - rec->touchedPoint.y;
    auto person = std::dynamic_pointer_cast<Person>(rec->view);
    // A record may outlive its character's slot (a re-fill at a fade): only a slot can be pulled.
    if (person && slotOf(person.get()) < 0) {
      rec->view.reset();
      person.reset();
    }
    // The pull is tested first, so a slanted move that passes the distance both ways takes the
    // character out.
    if (std::abs(dy) > PULL_DISTANCE && person) {
      std::erase(touchedArr_, rec);
      auto* pe = dynamic_cast<platform::PointerEvent*>(&e);
      // From here on the record belongs to the drag and carries stage coordinates instead of the
      // tray's.
      rec->curPoint = pe ? pe->stagePoint() : localToGlobal(pt);
      events::DragEvent start(events::DragEvent::DRAG_START, nullptr, rec);
      // Sent while the character still has its slot; takeOut() then drops the slot and closes the
      // gap, but leaves the character's parent alone.
      dispatchEvent(start);
      person->introSelf();
      takeOut(person);
    } else if (std::abs(dx) > PULL_DISTANCE) {
      slideItem_ = rec;
      // Starts the slide from the present point; otherwise the row would jump by the distance
      // already covered.
      rec->curPoint = pt;
    }
  }
}

void PersonPanel::onStageUp(platform::Event& e) {
  int id = app::MouseTouch::touchId(e);
  bool removed = false;
  for (size_t i = touchedArr_.size(); i-- > 0;) {
    if (touchedArr_[i]->touchedId != id) continue;
    auto rec = touchedArr_[i];
    touchedArr_.erase(touchedArr_.begin() + static_cast<long>(i));
    removed = true;
    if (rec == slideItem_) slideItem_.reset();
    if (auto p = std::dynamic_pointer_cast<Person>(rec->view)) p->doAction(base::InteractiveObj::action("RELEASED"));
    break;
  }
  if (touchedArr_.empty()) {
    listenStage(false);
    // Only a finger of the tray's own settles the row: a pulled-out character's finger is the
    // world view's by now.
    if (removed) settle();
  }
}

// ---- the row ----

void PersonPanel::scrollRow(double dx) {
  if (persons_.empty()) return;
  double left = persons_.front().view()->x() - persons_.front().leftOffset;
  double right = persons_.back().view()->x() + persons_.back().rightOffset;
  // Resistance when the move would bring an end of the row inside the screen: with the left edge
  // at -50 a step of 80 would reach 30, so it is scaled. A row at rest that is narrower than the
  // screen is scaled at every step.
  if (left + dx > 0 || right + dx < screenWidth_) dx *= OVERSCROLL;
  for (auto& h : persons_) {
    h.view()->setX(h.view()->x() + dx);
    // Targets travel with the drawn positions, so settle() can trust them even if a gap is still
    // closing.
    h.targetX += dx;
  }
}

void PersonPanel::settle() {
  if (persons_.empty()) return;
  // From the targets: shifts still running (a gap closing) must not be counted twice.
  double left = leftEdge(), right = rightEdge();
  double dx = 0;
  // A row that fits is centred: screen 1000, widths 600 and left edge 100 give 500 - 400 = 100. A
  // wider row is only pulled back when an end has come in past the margin.
  if (personWidths_ <= screenWidth_) dx = screenWidth_ / 2 - (left + personWidths_ / 2);
  else if (left > MARGIN) dx = MARGIN - left;
  else if (right < screenWidth_ - MARGIN) dx = screenWidth_ - MARGIN - right;
  // Small corrections are not worth a movement: a wide row with its left edge at one and a half
  // margins stays where it is.
  if (std::abs(dx) <= MARGIN) return;
  for (auto& h : persons_) {
    shift(h.view(), dx);
    h.targetX += dx;
  }
}

// Queues a movement and leaves targetX to the caller. Shifts of the same character are not merged;
// they run side by side and their distances add up.
void PersonPanel::shift(const std::shared_ptr<Person>& p, double dx) {
  if (dx == 0 || !p) return;
  movedArr_.push_back({p, dx});
  updateTicking();
}

void PersonPanel::dropShiftsOf(const Person* p) {
  // The ticker is left running; if this empties the queue, the next onTick() notices and stops it.
  std::erase_if(movedArr_, [p](const Shift& s) { return s.person.get() == p; });
}

// Replaces all running shifts by new ones measured from the drawn positions, so nothing is counted
// twice. personWidths_ must already be up to date.
void PersonPanel::centreByShifts() {
  movedArr_.clear();
  double start = (screenWidth_ - personWidths_) / 2;
  for (auto& h : persons_) {
    double target = start + h.leftOffset;
    shift(h.view(), target - h.view()->x());
    h.targetX = target;
    start += h.width();
  }
  // Needed when no character has to move: shift() ignores a distance of 0, and the queue cleared
  // above would leave the ticker on.
  updateTicking();
}

void PersonPanel::takeOut(const std::shared_ptr<Person>& p) {
  int i = slotOf(p.get());
  dropShiftsOf(p.get());
  if (i < 0) return;
  double w = persons_[size_t(i)].width();
  persons_.erase(persons_.begin() + i);
  personWidths_ -= w;
  if (persons_.empty()) {
    personWidths_ = 0;
    updateTicking();
    return;
  }
  if (personWidths_ <= screenWidth_) {
    centreByShifts();
    return;
  }
  // How far the row reaches beyond the margin on either side, which is how much each part can give
  // without baring the screen's edge. For a gap of 200 with only 60 spare on the left, the left
  // part moves 60 and the right part 140; with enough on both sides each moves 100.
  double l = MARGIN - leftEdge();
  double r = rightEdge() - (screenWidth_ - MARGIN);
  double toRight, toLeft;
  if (l >= w / 2 && r >= w / 2) toRight = toLeft = w / 2;
  else if (l < w / 2) toRight = l, toLeft = w - l;
  else toRight = w - r, toLeft = r;
  for (size_t k = 0; k < persons_.size(); ++k) {
    // The slot is already erased, so index i now belongs to the right-hand neighbour.
    double d = int(k) < i ? toRight : -toLeft;
    shift(persons_[k].view(), d);
    persons_[k].targetX += d;
  }
}

// Returns false when the character was not taken, and then nothing about it has changed. force
// skips the tests for an open tray and for the height of the drop. The character must not hold a
// slot already, as it is inserted without a check.
bool PersonPanel::handlePerson(const std::shared_ptr<Person>& person, bool force) {
  if (!person) return false;
  if (!force && !isOpen()) return false;
  // Measured before the change of parent, so the character stays under the finger's place and
  // slides into its slot from there.
  Point p = base::positionIn(*person, *list_);
  if (!force && p.y < PUT_BACK_MIN_Y) return false;
  size_t index = persons_.size();
  for (size_t k = 0; k < persons_.size(); ++k)
    if (persons_[k].targetX > p.x) {
      index = k;
      break;
    }
  person->stopMove();
  // A rise or fall left over from opening or closing would pull it off the standing line set
  // below.
  platform::Tweens::killTweensOf(person.get(), {"y"});
  list_->addChild(person);
  person->setX(p.x);
  person->setY(ROW_Y);
  dropShiftsOf(person.get());
  persons_.insert(persons_.begin() + static_cast<long>(index), HolderVo(person));
  HolderVo& me = persons_[index];
  double w = me.width();
  if (persons_.size() == 1) {
    personWidths_ = w;
    me.targetX = (screenWidth_ - w) / 2 + me.leftOffset;
    shift(person, me.targetX - p.x);
    return true;
  }
  personWidths_ += w;
  if (personWidths_ <= screenWidth_) {
    centreByShifts();
    return true;
  }
  for (size_t k = 0; k < persons_.size(); ++k) {
    if (k == index) continue;
    // Neighbours part by half the width each way, which leaves the row's middle where it was.
    double d = k < index ? -w / 2 : w / 2;
    shift(persons_[k].view(), d);
    persons_[k].targetX += d;
  }
  // Uses the neighbour's target after the move above. If the next slot began at 500 and the
  // newcomer has offsets 70 and 50, that edge is now 560 and the newcomer's target 510, so its
  // left edge is 440, just where the left part now ends. At the end of the row the left neighbour
  // serves instead.
  HolderVo& newcomer = persons_[index];
  if (index + 1 < persons_.size()) {
    const HolderVo& n = persons_[index + 1];
    newcomer.targetX = n.targetX - n.leftOffset - newcomer.rightOffset;
  } else {
    const HolderVo& n = persons_[index - 1];
    newcomer.targetX = n.targetX + n.rightOffset + newcomer.leftOffset;
  }
  shift(person, newcomer.targetX - p.x);
  return true;
}

void PersonPanel::updateTicking() {
  bool want = !movedArr_.empty();
  if (want == ticking_) return;
  ticking_ = want;
  auto t = app::Ticker::getInstance();
  if (want) t->addListener(&PersonPanel::onTick, this);
  else t->removeListener(&PersonPanel::onTick, this);
}

void PersonPanel::onTick(app::Payload& tick) {
  double step = Constant::PERSON_ALIGN_SPEED * tick.number("dt");
  for (auto it = movedArr_.begin(); it != movedArr_.end();) {
    // The last step is the exact remainder, so a shift of 25 at 10 a tick goes 10, 10, 5 and never
    // overshoots.
    if (std::abs(it->dx) <= step) {
      it->person->setX(it->person->x() + it->dx);
      it = movedArr_.erase(it);
    } else {
      double s = it->dx > 0 ? step : -step;
      it->person->setX(it->person->x() + s);
      it->dx -= s;
      ++it;
    }
  }
  if (movedArr_.empty()) {
    // With everything at rest the drawn positions become the targets, which removes any rounding
    // left by the steps.
    for (auto& h : persons_) h.targetX = h.view()->x();
    updateTicking();
  }
}

// ---- open and close ----

bool PersonPanel::isOpen() const { return btn_->currentFrame() != 1; }

bool PersonPanel::isIdle() const { return now() - lastActive_ > IDLE_MS; }

void PersonPanel::onBtnTap(platform::Event&) {
  platform::Tweens::killTweensOf(this, {"y"});
  lastActive_ = now();
  if (btn_->currentFrame() == 1) open();
  else closePanel();
}

void PersonPanel::open() {
  sound("FX_OPEN_PANEL");
  for (auto& h : persons_) {
    auto p = h.view();
    platform::Tweens::killTweensOf(p.get(), {"y"});
    // Random delays of up to 0.2 s make the characters pop up one by one; all are up within 0.4 s.
    platform::Tweens::to(p, 0.2, {{"y", ROW_Y}}, {.delay = platform::random() * 0.2});
  }
  app::ExEvent move(PANEL_MOVE, app::makePayload({{MOVE_KEY, -1}}));
  dispatchEvent(move);
  std::weak_ptr<platform::MovieClip> b = btn_;
  platform::Tweens::to(this, 0.1, {{"y", SHOW_Y}}, {.onComplete = app::guarded(this, [b] {
                                                       if (auto bb = b.lock()) bb->gotoAndStop(2);
                                                     })});
}

void PersonPanel::closePanel() {
  platform::Tweens::killTweensOf(this, {"y"});
  sound("FX_CLOSE_PANEL");
  for (auto& h : persons_) {
    auto p = h.view();
    platform::Tweens::killTweensOf(p.get(), {"y"});
    platform::Tweens::to(p, 0.2, {{"y", ROW_Y + p->height()}}, {.delay = platform::random() * 0.2});
  }
  std::weak_ptr<platform::MovieClip> b = btn_;
  platform::Tweens::to(this, 0.3, {{"y", HIDE_Y}}, {.onComplete = app::guarded(this, [b] {
                                                       if (auto bb = b.lock()) bb->gotoAndStop(1);
                                                     })});
  app::ExEvent move(PANEL_MOVE, app::makePayload({{MOVE_KEY, 1}}));
  dispatchEvent(move);
}

// ---- snapshots ----

PanelInfoPtr PersonPanel::saveInfo() {
  auto info = std::make_shared<PanelInfo>();
  for (auto& c : list_->children())
    if (auto p = std::dynamic_pointer_cast<Person>(c)) info->cur.push_back({p, p->x(), p->y()});
  for (auto& p : personRefs_) {
    if (p->parent() == list_.get()) continue;
    PanelInfo::Other o;
    o.view = p;
    o.visible = p->visible();
    o.status = p->status();
    // Mood and floating are read first, because finishMove() and stopFloat() below end what is
    // being recorded.
    o.isFloat = p->isFloating;
    // A character still on its way somewhere is recorded where it was going: its motion
    // would otherwise run on in the tray or leave it hanging in the air when it comes back.
    p->finishMove();
    auto holder = platform::make<platform::Sprite>();
    holder->name = "personHolder";
    // A floating character is recorded at its float point, not at wherever the bobbing has it at
    // the moment.
    Point at = p->isFloating ? p->getFloatPoint() : Point{p->x(), p->y()};
    holder->setX(at.x), holder->setY(at.y);
    if (auto* parent = p->parent()) {
      parent->addChildAt(holder, parent->getChildIndex(p.get()));
      parent->removeChild(p.get());
    } else {
      app::log(this, "character", p->skin(), "is nowhere; its record keeps no place");
    }
    p->stopFloat();
    o.holder = holder;
    info->others.push_back(o);
  }
  return info;
}

// Starts from a closed, empty tray. Without a record the whole cast goes into the row except the
// skins in extra; with one, extra is not looked at.
void PersonPanel::initWithInfo(const PanelInfoPtr& info, const std::vector<int>& extra) {
  btn_->gotoAndStop(1);
  platform::Tweens::killTweensOf(this, {"y"});
  setY(HIDE_Y);
  list_->removeChildren();
  movedArr_.clear();
  updateTicking();
  persons_.clear();
  personWidths_ = 0;
  if (!info) {
    for (auto& p : personRefs_) {
      if (std::find(extra.begin(), extra.end(), p->skin()) != extra.end()) continue;
      p->setVisible(true);
      list_->addChild(p);
    }
  } else {
    for (auto& c : info->cur) {
      if (!c.view) continue;
      // The layout on the next frame sets x and y afresh, so what lasts of the saved row is its
      // order.
      c.view->setX(c.x), c.view->setY(c.y);
      c.view->setVisible(true);
      c.view->setStatus(Person::NORMAL);
      list_->addChild(c.view);
    }
    for (auto& o : info->others) {
      if (!o.view) continue;
      auto holder = o.holder;
      // No parent means the character had no place when saved or its surroundings are gone; either
      // way the row takes it.
      auto* parent = holder ? holder->parent() : nullptr;
      if (!parent) {
        app::log(this, "the place of character", o.view->skin(), "is gone; it goes into the row");
        list_->addChild(o.view);
        continue;
      }
      o.view->setX(holder->x()), o.view->setY(holder->y());
      // Sleep is the one state carried over; a passing mood such as eating comes back as normal.
      o.view->setStatus(o.status == Person::SLEEP ? Person::SLEEP : Person::NORMAL);
      o.view->setVisible(o.visible);
      // Goes in at the placeholder's index before that is removed, so the character returns to its
      // old depth among its siblings.
      parent->addChildAt(o.view, parent->getChildIndex(holder.get()));
      parent->removeChild(holder.get());
      // Floating starts last, once the character has its position and parent again.
      if (o.isFloat) o.view->startFloat();
    }
  }
  list_->setVisible(false);
  layoutNextFrame();
}

}  // namespace engine
