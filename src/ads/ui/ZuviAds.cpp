/*
 * Builds the poster once, hidden, and then runs it in rounds: show() stores the callback, fills
 * the poster and slides it in, and close() hides it, calls back and moves row_ on. A tap that
 * opens the store page ends in the same close(). The config rows are read afresh at each use, so
 * row_ is checked against the current count before it is used as an index.
 */
#include "ads/ui/ZuviAds.h"

#include "ads/ZuviAdsConfig.h"
#include "app/Clips.h"
#include "app/GameData.h"
#include "app/Log.h"
#include "app/MouseTouch.h"
#include "app/ScreenSolution.h"
#include "platform/core/PointerEvent.h"
#include "platform/tween/Tween.h"
#include "platform/web/LinkOpener.h"

namespace ads::ui {

using platform::Event;
using platform::EventListener;
using platform::MouseEvent;

std::shared_ptr<ZuviAds> ZuviAds::getInstance() {
  return platform::Single<ZuviAds>::get([] {
    auto z = platform::make<ZuviAds>();
    z->build();
    return z;
  });
}

void ZuviAds::retire() {
  platform::Tweens::killTweensOf(content_);
  if (auto* p = parent()) p->removeChild(this);
}

ZuviAds::ZuviAds() { setVisible(false); }

// The button's origin lands on (atX, atY) and the art is shifted from it by (dx, dy): the close
// art sits at 1880 - 74 = 1806, 41 - 74 = -33 in the content's space. Missing art still gives an
// empty sprite, so build() can use the result without a null test.
std::shared_ptr<platform::Sprite> ZuviAds::pictureButton(const char* symbol, double atX, double atY, double dx,
                                                          double dy) {
  auto btn = platform::make<platform::Sprite>();
  btn->name = symbol;
  btn->setX(atX);
  btn->setY(atY);
  if (auto art = app::makeArt(symbol)) {
    art->setX(dx);
    art->setY(dy);
    btn->addChild(art);
  }
  return btn;
}

void ZuviAds::build() {
  dim_ = platform::make<platform::Shape>();
  addChild(dim_);
  content_ = platform::make<platform::Sprite>();
  addChild(content_);
  poster_ = platform::make<platform::Sprite>();
  poster_->name = "poster";
  content_->addChild(poster_);
  closeBtn_ = pictureButton("ADS_CLOSE", 1880, 41, -74, -74);
  content_->addChild(closeBtn_);
  download_ = pictureButton("ADS_DOWNLOAD", 1487, 671, 0, 0);
  download_->setVisible(app::GameData::isAndroid());
  content_->addChild(download_);
  app::MouseTouch::addEventListener(*closeBtn_, MouseEvent::CLICK, EventListener(this, &ZuviAds::onClose));
  // One target takes the opening tap: off Android the sign is hidden, so the poster listens
  // instead.
  app::MouseTouch::addEventListener(app::GameData::isAndroid() ? *download_ : *poster_, MouseEvent::CLICK,
                                    EventListener(this, &ZuviAds::onOpen));
  addEventListener(Event::ADDED_TO_STAGE, EventListener(this, &ZuviAds::onAdded));
}

void ZuviAds::onAdded(Event&) {
  // The flag keeps a second arrival on the stage from registering the resize callback again; the
  // layout is still redone each time.
  if (!following_) app::ScreenSolution::getInstance()->addListener(&ZuviAds::onResize, this);
  following_ = true;
  layout();
}

void ZuviAds::onResize(app::Payload&) { layout(); }

void ZuviAds::layout() {
  auto ss = app::ScreenSolution::getInstance();
  const auto view = ss->getViewport(*this);
  dim_->graphics.clear();
  dim_->graphics.beginFill(0x000000, 0.7);
  dim_->graphics.drawRect(view.x, view.y, view.width, view.height);
  dim_->graphics.endFill();
  // The 1920 by 1080 content is scaled and centred: with curW 2400 and a scale of 1, x is (2400 -
  // 1920) / 2 = 240.
  const double s = ss->minScale;
  content_->setScale(s);
  content_->setX((ss->curW - 1920 * s) / 2);
  centredY_ = (ss->curH - 1080 * s) / 2;
  // While the entrance runs, y belongs to the tween; setting it here would make the poster jump.
  if (!platform::Tweens::isTweening(content_)) content_->setY(centredY_);
}

std::string ZuviAds::posterSymbol() const {
  auto rows = ZuviAdsConfig::config();
  if (row_ >= rows.size()) return "";
  std::string def = rows[row_].def;
  const std::string lang = app::GameData::lang == app::GameData::LANG_EN ? "EN" : "ZH";
  // Replaces each marker in the name, so "A_#LANG#" becomes "A_EN", or "A_ZH" for both Chinese
  // languages. The search goes on from the same place and ends because the inserted letters hold
  // no marker.
  for (size_t at = def.find("#LANG#"); at != std::string::npos; at = def.find("#LANG#", at))
    def.replace(at, 6, lang);
  return def;
}

void ZuviAds::show(platform::Callback<> callback) {
  pending_ = std::move(callback);
  poster_->removeChildren();
  const std::string symbol = posterSymbol();
  if (symbol.empty()) app::log(this, "no poster rows");
  else if (auto pic = app::makeArt(symbol)) {
    pic->setX(-15);
    pic->setY(-32);
    poster_->addChild(pic);
  }
  setVisible(true);
  // Must come before the tween, which takes both its start, 200 units higher, and its end from the
  // centredY_ computed here.
  layout();
  content_->setAlpha(0);
  content_->setY(centredY_ - 200);
  platform::Tweens::to(content_, 0.5, {{"alpha", 1}, {"y", centredY_}});
}

void ZuviAds::onClose(Event&) { close(); }

void ZuviAds::onOpen(Event&) {
  // Opening comes first because close() advances row_, and the link would then be the next
  // poster's.
  openRow();
  close();
}

void ZuviAds::openRow() {
  auto rows = ZuviAdsConfig::config();
  if (row_ >= rows.size()) return;
  const std::string link = app::GameData::isAndroid() ? "market://details?id=" + rows[row_].id
                                                      : ZuviAdsConfig::IDS(rows[row_].id);
  if (link.empty()) app::log(this, "no store address for", rows[row_].id);
  else platform::openLink(link);
}

void ZuviAds::close() {
  setVisible(false);
  // The callback is taken out before it runs, so it is called once, and a show() made from inside
  // it can store a new one that is not wiped afterwards.
  auto cb = std::move(pending_);
  pending_ = {};
  if (cb) cb();
  const size_t n = ZuviAdsConfig::config().size();
  // With three rows, 2 wraps to 0; with none the row stays 0 and the division by zero is avoided.
  row_ = n ? (row_ + 1) % n : 0;
}

}  // namespace ads::ui
