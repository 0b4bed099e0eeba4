#include "ads/CrossPromo.h"

#include "ads/CPManager.h"
#include "ads/Endpoints.h"
#include "ads/ui/CPView.h"
#include "app/Clips.h"
#include "app/GameData.h"
#include "app/Log.h"
#include "app/MouseTouch.h"
#include "app/ScreenSolution.h"
#include "app/Subsystems.h"
#include "app/rewards/RewardsCollection.h"
#include "platform/core/PointerEvent.h"
#include "platform/core/Stage.h"
#include "platform/services/SystemFacts.h"
#include "platform/web/LinkOpener.h"
#include "platform/web/LocationChangeEvent.h"
#include "platform/web/Url.h"

namespace ads {

using app::AutoResize;
using platform::Event;
using platform::EventListener;
using platform::MouseEvent;

namespace {
const char* const kClickable[] = {"btnParent", "btnCollection", "btnHome", "btnBack", "btnMore", "btnMap"};
}  // namespace

std::shared_ptr<CrossPromo> CrossPromo::getInstance() {
  return platform::Single<CrossPromo>::get([] { return app::makeClip<CrossPromo>(CLASS_NAME); });
}

void CrossPromo::retire() {
  for (auto* v : {parents_.get(), more_.get()})
    if (v) v->dispose();
  if (auto* p = parent()) p->removeChild(this);
}

// A child that the art lacks is logged and gets no entry in anchors_, so anchor returns null for
// it and callers have to test for that.
void CrossPromo::anchorChild(const std::string& child, int xType, double rx, int yType, double ry) {
  auto* c = getChildByName(child);
  if (!c) {
    app::log(this, "no", child);
    return;
  }
  // The lookup by name gives a raw pointer; going through the child's index gets the handle that
  // AutoResize is made with.
  auto a = platform::make<AutoResize>(childAt(getChildIndex(c)));
  a->setXPolicy(xType, rx);
  a->setYPolicy(yType, ry);
  anchors_[child] = a;
}

void CrossPromo::constructed() {
  setVisible(false);
  for (const char* b : {"btnParent", "btnMore", "btnPrivacy"})
    anchorChild(b, AutoResize::TYPE_RELATIVE, 0, AutoResize::TYPE_RELATIVE, 1080);
  for (const char* b : {"btnBack", "btnMap"}) anchorChild(b, AutoResize::TYPE_RELATIVE, 0, AutoResize::TYPE_RELATIVE, 0);
  anchorChild("btnHome", AutoResize::TYPE_AUTO, 0, AutoResize::TYPE_RELATIVE, 0);
  anchorChild("btnCollection", AutoResize::TYPE_RELATIVE, 0, AutoResize::TYPE_RELATIVE, 0);
  // The art may add a decoration that hides on iOS; it keeps to the top left corner, beside
  // the collection and back buttons and clear of the tray.
  if (getChildByName("storeTag")) anchorChild("storeTag", AutoResize::TYPE_RELATIVE, 0, AutoResize::TYPE_RELATIVE, 0);
  if (auto* c = child<platform::MovieClip>("btnCollection")) c->gotoAndStop(1);
  for (const char* b : {"btnBack", "btnMap", "btnMore", "btnHome"}) showChild(b, false);
  // Registered before the pointer adapter is set up, so these stay on the mouse names.
  for (const char* b : kClickable)
    if (auto* c = getChildByName(b)) app::MouseTouch::addEventListener(*c, MouseEvent::CLICK, EventListener(this, &CrossPromo::onButton));
  if (isOnStage()) {
    Event e(Event::ADDED_TO_STAGE);
    onAdded(e);
  } else {
    addEventListener(Event::ADDED_TO_STAGE, EventListener(this, &CrossPromo::onAdded));
  }
}

void CrossPromo::onAdded(Event&) {
  // Being added to a stage can happen more than once; the flag keeps the resize listener from
  // being registered again.
  if (following_) return;
  following_ = true;
  app::ScreenSolution::getInstance()->addListener(&CrossPromo::onResize, this);
}

void CrossPromo::showChild(const char* child, bool on) {
  if (auto* c = getChildByName(child)) c->setVisible(on);
}

ui::CPView* CrossPromo::column() const { return child<ui::CPView>("cp"); }

app::AutoResize* CrossPromo::anchor(const std::string& child) const {
  auto it = anchors_.find(child);
  return it == anchors_.end() ? nullptr : it->second.get();
}

void CrossPromo::setAsGame(bool game) {
  isGame_ = game;
  for (const char* b : {"btnHome", "btnParent", "btnMore", "btnMap", "btnBack"}) showChild(b, false);
  showChild("btnPrivacy", !game);
  if (auto* cp = column()) cp->setShown(!game);
  else showChild("cp", !game);
  setVisible(true);
  if (auto* a = anchor("btnCollection")) {
    a->setXPolicy(AutoResize::TYPE_RELATIVE, game ? 1920 : 0);
    if (game) a->setSPoint(1833, 86);
    else a->setSPoint(85, 100);
  }
}

void CrossPromo::showBack(bool hide) {
  showChild("btnBack", !hide);
  showChild("btnMap", false);
}

bool CrossPromo::backShown() const {
  auto* b = getChildByName("btnBack");
  return b && b->visible();
}

void CrossPromo::onButton(Event& e) {
  auto* target = e.currentTargetAs<platform::DisplayObject>();
  if (!target) return;
  // The name is that of the object the listener was registered on, not of a part inside it that
  // was hit.
  const std::string& n = target->name;
  if (n == "btnBack") back();
  else if (n == "btnCollection") onCollection();
  else if (n == "btnParent") openParents();
  else if (n == "btnMore") openMore();
}

void CrossPromo::onCollection() {
  if (auto* c = child<platform::MovieClip>("btnCollection")) c->gotoAndStop(1);
  app::rewards::RewardsCollection::getInstance()->show(0);
}

void CrossPromo::back() {
  app::Subsystems::world()->back2Hall();
}

void CrossPromo::openParents() { openPage(parents_, Endpoints::maker(PARENTS_PAGE)); }

void CrossPromo::openMore() {
  // With an empty app_id and a system id of "demo", the path ends in "moreapps.html#id=demo". The
  // id matters only when the page is loaded: openPage ignores the address for a view it already
  // holds, unless that view failed.
  std::string id = CPManager::getInstance()->app_id;
  if (id.empty()) id = platform::SystemFacts::appId();
  openPage(more_, Endpoints::maker(MORE_PAGE + platform::Url::encodeComponent(id)));
}

// Loaded once on the first tap; every tap shows the same view again.
void CrossPromo::openPage(std::shared_ptr<platform::WebView>& view, const std::string& url) {
  // The view is a reference to parents_ or more_, so creating it here fills the member and the
  // next tap skips this branch.
  if (!view) {
    if (url.empty()) {
      app::log(this, "no page host; page not shown");
      return;
    }
    view = platform::WebView::create();
    view->addEventListener(platform::LocationChangeEvent::LOCATION_CHANGING, EventListener(this, &CrossPromo::onChanging));
    view->addEventListener(platform::WebView::ERROR, EventListener(this, &CrossPromo::onViewError));
    // erase returns how many entries it removed, so this one call both asks whether the page
    // failed and clears the mark before the new try.
    view->loadURL(url);
  } else if (failed_.erase(view.get())) {
    // A page that failed is loaded again rather than shown failed.
    view->loadURL(url);
  }
  platform::Stage* st = stage() ? stage() : app::GameData::stage;
  // Without a stage the view stays loaded and unseen; a later tap can still show it.
  if (!st) return;
  // The area is set before the view joins the stage. The view has no stage of its own on a first
  // showing, so place falls back to the same choice of stage as above.
  place(*view);
  view->setStage(st);
}

void CrossPromo::place(platform::WebView& view) {
  auto ss = app::ScreenSolution::getInstance();
  platform::Stage* st = view.stage();
  if (!st) st = stage() ? stage() : app::GameData::stage;
  if (!st) return;
  // The page fills the stage below the placeholder: with a 1920 by 1080 stage and a placeholder of
  // 90, it starts at y 90 and is 990 high.
  view.setViewPort({0, ss->yPlaceHolder, double(st->stageWidth()), st->stageHeight() - ss->yPlaceHolder});
}

// A banner that comes or goes is a resize too: the page's top edge follows it.
void CrossPromo::onResize(app::Payload&) {
  for (auto* v : {parents_.get(), more_.get()})
    if (v && v->stage()) place(*v);
}

// The page never navigates its view: "about:blank" closes it; any other address of the main
// frame opens outside, but only when the user's tap started it, and one tap opens one link. A
// page or a frame in it cannot open anything by itself.
void CrossPromo::onChanging(Event& e) {
  auto* change = dynamic_cast<platform::LocationChangeEvent*>(&e);
  auto* view = e.currentTargetAs<platform::WebView>();
  if (!change || !view) return;
  change->preventDefault();
  const std::string where = platform::clipped(change->location);
  if (!change->mainFrame) {
    app::log(this, "a frame's load cancelled:", where);
  } else if (change->location.find("about:blank") != std::string::npos) {
    view->setStage(nullptr);
    view->stop();
  } else if (change->gesture <= 0) {
    app::log(this, "a navigation no tap started cancelled:", where);
  } else if (lastGesture_[view] == change->gesture) {
    app::log(this, "a second link of one tap cancelled:", where);
  } else {
    lastGesture_[view] = change->gesture;
    platform::openLink(change->location);
  }
}

void CrossPromo::onViewError(Event& e) {
  auto* err = dynamic_cast<platform::ErrorEvent*>(&e);
  auto* view = e.currentTargetAs<platform::WebView>();
  if (!err) return;
  const std::string prefix = UNSUPPORTED;
  // Matches only at the start of the text; what follows the prefix is the address. A text ending
  // in "supported.: tel:5" opens "tel:5", and the view stays as it is.
  if (err->text.rfind(prefix, 0) == 0) {
    platform::openLink(err->text.substr(prefix.size()));
    return;
  }
  // A page that failed to load cannot send "about:blank", and the overlay has no close button:
  // the view would cover the game for good.
  app::log(this, "page failed:", err->text);
  if (view) {
    // The pointer serves only as a key for openPage to find and is not followed through the set.
    failed_.insert(view);
    view->setStage(nullptr);
    view->stop();
  }
}

}  // namespace ads
