/*
 * init takes the film items out of the art's movieList and spreads them over page sprites, of
 * which one is visible at a time. The pages take no mouse input themselves: layout makes this
 * object the client of the slide controller, and handleSlideTouch works out from positions what
 * was tapped. A tap then either plays a film or goes to selectPage, and page_ links the visible
 * sprite to the highlighted tab. layout needs the view that init stores.
 */
#include "cartoons/MovieList.h"

#include <algorithm>
#include <cmath>

#include "app/Log.h"
#include "cartoons/MoviesController.h"
#include "cartoons/ViewParts.h"
#include "platform/core/Json.h"
#include "platform/core/PointerEvent.h"
#include "platform/core/Single.h"

namespace cartoons {

using platform::EventListener;
using platform::Value;

namespace {
void tabLook(platform::DisplayObject* tab, bool on) {
  showFrame(part(tab, "bg"), on ? 1 : 2);
  if (auto* t = textOf(tab, "txt")) t->textColor = on ? MovieList::TAB_ON : MovieList::TAB_OFF;
}
}  // namespace

std::shared_ptr<MovieList> MovieList::getInstance() {
  return platform::Single<MovieList>::get();
}

void MovieList::init(const std::shared_ptr<platform::DisplayObjectContainer>& view,
                     const std::shared_ptr<platform::DisplayObjectContainer>& container) {
  view_ = view;
  container_ = container;
  pages_.clear();
  page_ = 0;
  if (!view_) {
    app::log(this, "no list view");
    return;
  }
  const int lang = movieLangFrame();
  const std::string key = movieLangKey();
  auto* content = box(view_.get(), "content");
  showFrame(part(part(content, "cover"), "title"), lang);
  showFrame(part(content, "intro"), lang);
  auto controller = MoviesController::getInstance();
  const Value& movies = controller->getMoviesConfig();
  const Value& setting = controller->getMovieSetting();
  limit_ = platform::Json::integer(setting, "limit");
  // A limit that is not a positive whole number puts every film on one page.
  const int films = int(movies.size());
  // At least 1 even without films, because the page count divides by it.
  if (limit_ <= 0) limit_ = std::max(films, 1);
  // Rounds up: 23 films with a limit of 10 give 32 / 10 = 3 pages. Without films there is still
  // one page.
  const int pageCount = std::max(1, (films + limit_ - 1) / limit_);
  auto* groups = box(content, "groupList");
  auto* list = box(content, "movieList");
  int i = 0;
  for (; i < pageCount; ++i) {
    auto* tab = part(groups, "b" + std::to_string(i + 1));
    // The tabs in the art cap the number of pages; building stops at the first missing one, and i
    // keeps the count of pages made.
    if (!tab || !content || !list) break;
    auto page = platform::make<platform::Sprite>();
    page->setX(list->x());
    page->setY(list->y());
    page->mouseEnabled = false;
    page->mouseChildren = false;
    page->setVisible(i == 0);
    content->addChild(page);
    pages_.push_back(page);
    // Film numbers start at 1 and run on across pages. With 23 films and a limit of 10, the second
    // page holds 11 to 20 and the third 21 to 23.
    const int first = i * limit_ + 1, last = std::min(films, (i + 1) * limit_);
    setText(textOf(tab, "txt"), std::to_string(first) + "-" + std::to_string(last));
    tabLook(tab, i == 0);
    for (int k = first; k <= last; ++k) {
      // Holds a shared reference while the item changes its parent. A missing item ends this page,
      // and the next page is still tried.
      auto item = shared(part(list, "item" + std::to_string(k)));
      if (!item) break;
      showFrame(part(item.get(), "bg"), 1);
      showFrame(part(item.get(), "nameView"), lang);
      // Item names count from 1, the configuration array from 0.
      const Value& film = movies[size_t(k - 1)];
      std::string time;
      if (film.is_object() && film.contains(key) && film[key].is_object() && film[key].contains("time"))
        time = film[key]["time"].is_string() ? film[key]["time"].get<std::string>() : film[key]["time"].dump();
      setText(textOf(item.get(), "timeTxt"), time);
      page->addChild(item);  // same local position: the page sits where the list does
    }
  }
  // The closing tile goes after the films of the last page that was made.
  if (auto tile = shared(part(list, "toBeContinued")); tile && !pages_.empty()) {
    pages_.back()->addChild(tile);
    showFrame(part(tile.get(), "txt"), lang);
  }
  // Hides the spare tabs: after three pages it starts at b4 and ends at the first name the art
  // lacks.
  if (groups)
    for (int j = i + 1;; ++j) {
      auto* tab = part(groups, "b" + std::to_string(j));
      if (!tab) break;
      tab->setVisible(false);
    }
  if (auto* back = part(content, "btnBack"))
    back->addEventListener(platform::MouseEvent::CLICK, EventListener(this, &MovieList::onBack));
}

void MovieList::layout(double w, double h) {
  if (!view_) return;
  const double scale = w / 1920;
  view_->setPosition(0, 0);
  if (auto* bg = part(view_.get(), "bg")) {
    bg->setPosition(0, 0);
    bg->setWidth(w);
    bg->setHeight(h);
  }
  auto* content = part(view_.get(), "content");
  if (!content) return;
  content->setScale(scale);
  // The lowest scroll position, with a margin of 30 scaled units at top and bottom. At scale 1, a
  // content height of 1500 on a 1080 screen gives -(1500 + 60 - 1080) = -480; content that fits
  // gives 0, so there is nothing to scroll.
  const double minVal = -std::max(0.0, content->height() + 2 * 30 * scale - h);
  // Each layout makes a new controller for the new limits, so the client has to be set again.
  slide_ = SlideCtrller::make(content, "y", 0, minVal, 0, view_.get());
  slide_->client = this;
}

void MovieList::show() {
  // The container is held weakly; once it is gone, show does nothing.
  auto c = container_.lock();
  if (c && view_) c->addChild(view_);
}

void MovieList::hide() {
  if (view_ && view_->parent()) view_->parent()->removeChild(view_.get());
}

void MovieList::onBack(platform::Event&) {
  hide();
  MoviesController::getInstance()->hide();
}

// Both points are expected in the coordinates of the content's parent and are converted to content
// units, so the tap distance and the bounds below don't depend on the scale.
void MovieList::handleSlideTouch(const platform::Point& start, const platform::Point& end) {
  auto* content = box(view_.get(), "content");
  if (!content || !content->parent()) return;
  const auto s = content->parent()->localTo(content, start);
  const auto e = content->parent()->localTo(content, end);
  // A touch that moved this far was a scroll and must not select anything.
  if (std::hypot(s.x - e.x, s.y - e.y) >= TAP_DISTANCE) return;
  auto* list = part(content, "movieList");
  auto* groups = box(content, "groupList");
  // The film area is tested first and takes every touch from 20 units above the list downwards,
  // whether or not an item is hit.
  if (list && s.y > list->y() - 20) {
    if (page_ < 0 || size_t(page_) >= pages_.size()) return;
    auto& page = pages_[size_t(page_)];
    const auto p = content->localTo(page.get(), s);
    for (auto& c : page->children()) {
      const double w = c->width(), h = c->height();
      // Items have their origin at the top left, so the box runs from x to x + w. The tabs further
      // down are measured from their centre instead.
      if (p.x >= c->x() && p.x <= c->x() + w && p.y >= c->y() && p.y <= c->y() + h) {
        app::log(this, "选择了视频", c->name);
        if (c->name == "toBeContinued") return;
        const int n = numberAfter(c->name, "item");
        // The number in the name is the film's place in the whole list, so no page offset is
        // added.
        if (n > 0) MoviesController::getInstance()->playVideo(n);
        return;
      }
    }
    return;
  }
  if (groups && s.y > groups->y() - 20 && s.y < groups->y() + 100) {
    const auto p = content->localTo(groups, s);
    for (int i = 0; i < pageCount(); ++i) {
      auto* tab = part(groups, "b" + std::to_string(i + 1));
      if (!tab || !tab->visible()) continue;
      const double w = tab->width(), h = tab->height();
      // Half the size to each side of the origin: a tab at x 200 and 120 wide accepts 140 to 260.
      if (std::abs(p.x - tab->x()) <= w / 2 && std::abs(p.y - tab->y()) <= h / 2) {
        app::log(this, "选择了组", tab->name);
        selectPage(i);
        return;
      }
    }
  }
}

void MovieList::selectPage(int i) {
  // The bounds check also covers an empty pages_, which must be ruled out before page_ is used as
  // an index.
  if (i == page_ || i < 0 || size_t(i) >= pages_.size()) return;
  auto* groups = box(box(view_.get(), "content"), "groupList");
  pages_[size_t(page_)]->setVisible(false);
  pages_[size_t(i)]->setVisible(true);
  tabLook(part(groups, "b" + std::to_string(page_ + 1)), false);
  tabLook(part(groups, "b" + std::to_string(i + 1)), true);
  // Changed last, since the lines above still need the old page to hide it and dim its tab.
  page_ = i;
}

}  // namespace cartoons
