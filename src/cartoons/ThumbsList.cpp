/*
 * Fills, places and hit-tests the strip of thumbnails. start() has to run first, since it creates
 * the box and moves the view's numbered items into it; layout() then positions them and builds a
 * scroller for the box. setPlayed() marks one item and scrolls it towards the middle. Taps return
 * from the scroller through handleSlideTouch(), which finds the item by its rectangle and sends
 * the event.
 */
#include "cartoons/ThumbsList.h"

#include <algorithm>
#include <cmath>

#include "app/GameData.h"
#include "app/Log.h"
#include "cartoons/ExternalResManager.h"
#include "cartoons/MoviesController.h"
#include "cartoons/ThumbEvent.h"
#include "cartoons/ViewParts.h"

namespace cartoons {

using platform::Value;

ThumbsList::ThumbsList(std::shared_ptr<platform::DisplayObjectContainer> view) : view_(std::move(view)) {}

void ThumbsList::start() {
  box_ = platform::make<platform::Sprite>();
  // The box and its items take no mouse input: the scroller listens on the whole view, and taps
  // are matched by position.
  box_->mouseEnabled = false;
  box_->mouseChildren = false;
  if (!view_) return;
  view_->addChild(box_);
  const std::string key = movieLangKey();
  // The loader's film list; a host that started the feature itself gave it to the controller.
  Value movies = ExternalResManager::getInstance()->getMoviesConfig();
  if (movies.empty()) movies = MoviesController::getInstance()->getMoviesConfig();
  // Items are numbered from 1 and the first missing number ends the search: with item1, item2 and
  // item4, only two are used.
  for (int i = 1;; ++i) {
    auto item = shared(part(view_.get(), "item" + std::to_string(i)));
    if (!item) break;
    items_.push_back(item);
    showFrame(part(item.get(), "nameView"), app::GameData::lang);
    if (auto* c = dynamic_cast<platform::DisplayObjectContainer*>(item.get())) c->mouseChildren = false;
    showFrame(part(item.get(), "bg"), 1);
    std::string time;
    if (size_t(i - 1) < movies.size()) {
      const Value& film = movies[size_t(i - 1)];
      // A string is taken as it is, because dump() would put quotes around it; a number goes
      // through dump().
      if (film.is_object() && film.contains(key) && film[key].is_object() && film[key].contains("time"))
        time = film[key]["time"].is_string() ? film[key]["time"].get<std::string>() : film[key]["time"].dump();
    }
    setText(textOf(item.get(), "timeTxt"), time);
    box_->addChild(item);
  }
}

void ThumbsList::show() {
  if (view_) view_->setVisible(true);
}

void ThumbsList::hide() {
  if (view_) view_->setVisible(false);
}

void ThumbsList::layout(double w, double h, double scale, bool forPad) {
  if (!view_) return;
  w_ = w, h_ = h, scale_ = scale, pad_ = forPad;
  const double n = double(items_.size());
  auto* listBg = part(view_.get(), "listBg");
  if (forPad) {
    if (listBg) {
      listBg->setWidth(w);
      listBg->setHeight(300 * scale);
    }
    view_->setX(0);
    view_->setY(h - 300 * scale);
    // Three items at scale 1 take 3 * 407 + 2 * 27 = 1275, so a width of 1920 leaves 322.5 on each
    // side. A row that does not fit starts at 27 instead. The step of 434 is one item plus one
    // gap.
    const double row = (n * 407 + std::max(0.0, n - 1) * 27) * scale;
    double x = row < w ? (w - row) / 2 : 27 * scale;
    for (auto& it : items_) {
      it->setScale(scale);
      it->setX(x);
      it->setY(8 * scale);
      x += 434 * scale;
    }
    // The lower bound is the overflow plus 30 at each end: a box 2000 wide in a width of 1920
    // gives -(2000 + 60 - 1920) = -140. When everything fits both bounds are 0. The bounds and
    // axis belong to this layout, so each call makes a new scroller.
    slide_ = SlideCtrller::make(box_.get(), "x", 0, -std::max(0.0, box_->width() + 2 * 30 * scale - w), 0, view_.get());
  } else {
    view_->setX(w - 460 * scale);
    view_->setY(0);
    if (listBg) {
      listBg->setScaleX(scale);
      listBg->setHeight(h);
    }
    const double column = (n * 285 + std::max(0.0, n - 1) * 27) * scale;
    double y = column < h ? (h - column) / 2 : 27 * scale;
    for (auto& it : items_) {
      it->setScale(scale);
      it->setX(26 * scale);
      it->setY(y);
      y += 312 * scale;
    }
    slide_ = SlideCtrller::make(box_.get(), "y", 0, -std::max(0.0, box_->height() + 2 * 30 * scale - h), 0, view_.get());
  }
  slide_->client = this;
}

void ThumbsList::setPlayed(int n) {
  // Frame 2 marks the played film, and handleSlideTouch() reads the same frame to ignore taps on
  // it.
  for (size_t i = 0; i < items_.size(); ++i) showFrame(part(items_[i].get(), "bg"), int(i) + 1 == n ? 2 : 1);
  if (n < 1 || size_t(n) > items_.size() || !slide_) return;
  auto& it = items_[size_t(n - 1)];
  // The box position that centres the item: at x = 868 and 407 wide in a width of 1920, it is 960
  // - 1071.5 = -111.5. The clamp stops the end items from pulling the strip past its bounds.
  double to = pad_ ? w_ / 2 - (it->x() + it->width() / 2) : h_ / 2 - (it->y() + it->height() / 2);
  slide_->slideTo(std::clamp(to, std::min(slide_->minVal, slide_->maxVal), slide_->maxVal));
}

void ThumbsList::handleSlideTouch(const platform::Point& start, const platform::Point& end) {
  if (!view_ || !box_) return;
  // The points come in the strip's own coordinates, the parent of the scrolled container.
  if (std::hypot(start.x - end.x, start.y - end.y) > TAP_DISTANCE) return;
  // Converting into the box takes the scroll offset into account: with the box at x = -100, a
  // press at 50 in the strip is 150 among the items.
  const auto p = view_->localTo(box_.get(), start);
  for (auto& it : items_) {
    const double w = it->width(), h = it->height();
    if (p.x >= it->x() && p.x <= it->x() + w && p.y >= it->y() && p.y <= it->y() + h) {
      app::log(this, "click item", it->name);
      if (frameOf(part(it.get(), "bg")) == 1) {
        ThumbEvent e(ThumbEvent::THUMB_CLICKED, numberAfter(it->name, "item"));
        dispatchEvent(e);
      }
      return;
    }
  }
}

}  // namespace cartoons
