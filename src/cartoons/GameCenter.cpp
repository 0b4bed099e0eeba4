/*
 * init takes the covers and apps from ExternalResManager once, so it has to run after the
 * configuration has been parsed. show and hide switch the page and its ticker listener together,
 * and onTick moves the cover through waiting, fading out and fading in. Hiding keeps the step and
 * the time left, so the cycle goes on from there at the next show.
 */
#include "cartoons/GameCenter.h"

#include <set>

#include "app/GameData.h"
#include "app/Log.h"
#include "app/MouseTouch.h"
#include "app/OSInfo.h"
#include "app/ScreenSolution.h"
#include "app/Ticker.h"
#include "cartoons/ExternalResManager.h"
#include "cartoons/SlideCtrller.h"
#include "cartoons/ViewParts.h"
#include "platform/core/Json.h"
#include "platform/core/PointerEvent.h"
#include "platform/web/LinkOpener.h"

namespace cartoons {

using platform::EventListener;
using platform::MouseEvent;
using platform::Value;

namespace {
std::string text(const Value& v, const char* key) {
  return v.is_object() && v.contains(key) && v[key].is_string() ? v[key].get<std::string>() : std::string();
}
int coverFrame(const Value& cover) {
  return platform::Json::integer(cover, "frame", 1);
}
EventListener opener(const platform::Object* owner, const std::string& link) {
  // The link is captured by value, so the listener keeps the address it was given during init.
  return EventListener::fn(owner, [link](platform::Event&) { platform::openLink(link); });
}
}  // namespace

std::shared_ptr<GameCenter> GameCenter::getInstance() { return platform::Single<GameCenter>::get(); }

void GameCenter::retire() { hide(); }

GameCenter::~GameCenter() {
  // The ticker was handed a raw pointer to this object, so it must be removed before the object
  // goes.
  if (ticking_) app::Ticker::getInstance()->removeListener(&GameCenter::onTick, this);
}

void GameCenter::init(const std::shared_ptr<platform::DisplayObjectContainer>& view) {
  if (!view) return;
  view_ = view;
  view_->setVisible(false);
  auto loader = ExternalResManager::getInstance();
  covers_ = loader->getCoversConfig();
  apps_ = loader->getAppsConfig();
  if (auto* b = part(view_.get(), "btnClose"))
    app::MouseTouch::addEventListener(*b, MouseEvent::CLICK, EventListener(this, &GameCenter::onClose));
  auto* content = part(view_.get(), "content");
  current_ = 0;
  step_ = STEP_WAIT;
  wait_ = WAIT_MS;
  auto* covers = part(content, "covers");
  if (!covers_.empty()) showFrame(covers, coverFrame(covers_[0]));
  const int lang = app::GameData::lang;
  auto* rateView = part(content, "rateView");
  showFrame(part(rateView, "doulike"), lang);
  if (auto* rate = part(rateView, "btnRate")) {
    showFrame(rate, lang);
    app::MouseTouch::addEventListener(*rate, MouseEvent::CLICK, opener(this, loader->getRateURL()));
  }
  const bool android = app::OSInfo::isAndroid();
  auto* apps = box(content, "apps");
  // Collects the listed names, so tiles in the art that the configuration doesn't mention can be
  // removed below.
  std::set<std::string> named;
  for (size_t i = 0; i < apps_.size(); ++i) {
    const std::string name = text(apps_[i], "name");
    named.insert(name);
    auto* tile = part(apps, name);
    if (!tile) {
      app::log(this, "no tile", name);
      continue;
    }
    // Even entries go left and odd ones right, one row for each pair: entry 3 lands at x 978 and y
    // 394. An entry without a tile still uses up its index, so its place stays empty.
    tile->setX(i % 2 == 0 ? 0 : 978);
    tile->setY(394.0 * double(i / 2));
    showFrame(part(tile, "desc"), lang);
    auto* dl = part(tile, "dl");
    showFrame(dl, lang);
    // On Android the download button alone opens the link; elsewhere the whole tile does. The
    // cover follows the same split below, while btnDownload works on both.
    auto* target = android ? dl : tile;
    if (target) app::MouseTouch::addEventListener(*target, MouseEvent::CLICK, opener(this, text(apps_[i], "link")));
  }
  // Goes from the last child to the first, so a removal doesn't shift the indices still to be
  // visited.
  if (apps)
    for (int i = apps->numChildren() - 1; i >= 0; --i)
      if (!named.count(apps->getChildAt(i)->name)) apps->removeChildAt(i);
  if (covers && !android)
    app::MouseTouch::addEventListener(*covers, MouseEvent::CLICK, EventListener(this, &GameCenter::openCover));
  if (auto* dl = part(content, "btnDownload")) {
    showFrame(dl, lang);
    app::MouseTouch::addEventListener(*dl, MouseEvent::CLICK, EventListener(this, &GameCenter::openCover));
  }
  // Measured after the unlisted tiles are gone, so the rate row sits right under those that
  // remain.
  if (rateView && apps) rateView->setY(apps->y() + apps->height());
  // Made before layout runs, because layout sets the scroller's lower limit.
  if (content) slide_ = SlideCtrller::make(content, "y", 0, 0, 0, content);
  layout();
  app::ScreenSolution::getInstance()->addListener(&GameCenter::onResize, this);
}

std::string GameCenter::coverLink() const {
  if (current_ < 0 || size_t(current_) >= covers_.size()) return "";
  return text(covers_[size_t(current_)], "link");
}

void GameCenter::openCover(platform::Event&) { platform::openLink(coverLink()); }

void GameCenter::show() {
  if (!view_) {
    app::log(this, "no more-games view");
    return;
  }
  if (slide_) slide_->reset();
  view_->setVisible(true);
  // The flag keeps repeated show calls from adding the listener twice.
  if (!ticking_) {
    ticking_ = true;
    app::Ticker::getInstance()->addListener(&GameCenter::onTick, this);
  }
}

void GameCenter::hide() {
  if (view_) view_->setVisible(false);
  if (ticking_) {
    ticking_ = false;
    app::Ticker::getInstance()->removeListener(&GameCenter::onTick, this);
  }
}

void GameCenter::onClose(platform::Event&) { hide(); }

// dt is in milliseconds. After 5000 ms of waiting, alpha falls by dt / 1000, so it takes about 800
// ms from 1 to 0.2 and is then set to 0. The next cover rises to 0.9 in about 900 ms and is set to
// 1, which starts the wait again.
void GameCenter::onTick(app::Payload& data) {
  if (!ticking_ || !view_) return;
  const double dt = data.number("dt");
  auto* covers = part(part(view_.get(), "content"), "covers");
  switch (step_) {
    case STEP_WAIT:
      wait_ -= dt;
      if (wait_ <= 0) step_ = STEP_FADE_OUT;
      break;
    case STEP_FADE_OUT:
      if (!covers) break;
      covers->setAlpha(covers->alpha() - (dt / 1000));
      if (covers->alpha() <= 0.2) {
        covers->setAlpha(0);
        // Wraps to the first cover: with three covers, index 2 is followed by 0. The empty case is
        // split off because the remainder by a size of zero is undefined.
        current_ = covers_.empty() ? 0 : int((size_t(current_) + 1) % covers_.size());
        if (!covers_.empty()) showFrame(covers, coverFrame(covers_[size_t(current_)]));
        step_ = STEP_FADE_IN;
      }
      break;
    case STEP_FADE_IN:
      if (!covers) break;
      covers->setAlpha(covers->alpha() + (dt / 1000));
      if (covers->alpha() >= 0.9) {
        covers->setAlpha(1);
        wait_ = WAIT_MS;
        step_ = STEP_WAIT;
      }
      break;
  }
}

void GameCenter::onResize(app::Payload&) { layout(); }

// The content is drawn for a width of 1920 and scales with the current width, while the background
// and close button use ScreenSolution's own scales.
void GameCenter::layout() {
  if (!view_) return;
  auto ss = app::ScreenSolution::getInstance();
  const double scale = ss->curW / 1920;
  if (auto* bg = part(view_.get(), "bg")) {
    bg->setScaleX(ss->scaleX);
    bg->setScaleY(ss->scaleY);
  }
  auto* content = part(view_.get(), "content");
  if (content) content->setScale(scale);
  if (auto* b = part(view_.get(), "btnClose")) {
    b->setScale(ss->scale);
    b->setX(79 * ss->scale);
    b->setY(81 * ss->scale);
  }
  view_->setY(ss->yPlaceHolder);
  // Uses the content's height, so it must follow the scaling above. With curH 1080, no placeholder
  // and a content height of 2000, the limit is -910, which leaves 10 units below the content.
  if (slide_ && content) slide_->minVal = ss->curH - ss->yPlaceHolder + 10 - content->height();
}

}  // namespace cartoons
