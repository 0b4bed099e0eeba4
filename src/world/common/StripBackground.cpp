#include "world/common/StripBackground.h"

#include <cmath>

#include "app/DayNightListener.h"
#include "platform/core/BitmapData.h"
#include "platform/core/Log.h"

namespace world::common {

std::vector<StripBackground::Span> StripBackground::plan(double coveredWidth, double visibleWidth) {
  double step = std::round(visibleWidth * STEP_FACTOR);
  // A zero step would cut strips for ever.
  if (!std::isfinite(step) || step < 1) {
    platform::trace("[StripBackground] visible width " + std::to_string(visibleWidth) +
                    " cannot size the strips; the design width is used");
    step = std::round(FALLBACK_WIDTH * STEP_FACTOR);
  }
  std::vector<Span> out;
  for (double x = 0; x < coveredWidth; x += step) out.push_back({x, std::min(step, coveredWidth - x)});
  return out;
}

bool StripBackground::shows(double stripX, double stripWidth, double left, double right) {
  return stripX > left - stripWidth && stripX < right + OVERLAP;
}

double StripBackground::switcherX(double right, double w, double floorX, double coveredWidth, double margin) {
  double m = w - coveredWidth - margin;
  double p = m == 0 ? 0 : 1 - (floorX - m) / (-m);
  return right - w * p - SWITCHER_INSET;
}

namespace {
using platform::Bitmap;
using platform::BitmapData;

// The part of a picture under one strip. A strip the picture covers wholly is kept opaque,
// which the renderer copies at whole pixels instead of blending and filtering.
std::shared_ptr<BitmapData> picturePart(const platform::DisplayObject* picture, double x, double width) {
  int w = static_cast<int>(std::ceil(width)), h = static_cast<int>(StripBackground::HEIGHT);
  auto data = std::make_shared<BitmapData>(w, h, true, 0x00FFFFFF);
  if (!picture) return data;
  // At its place in the floor, without its own scale or rotation.
  platform::Matrix m{1, 0, 0, 1, picture->x() - x, picture->y() - StripBackground::TOP};
  data->draw(*picture, m, true);
  data->settleOpaque();
  return data;
}

Bitmap* bitmapOf(platform::DisplayObject* o) { return dynamic_cast<Bitmap*>(o); }

bool nightAsked() { return !app::DayNightListener::getInstance()->isDay(); }

// The pixels of the side that is asked for now, when missing: a strip made by day gets its
// night pixels only when night comes, and one made by night its day pixels only when day
// comes (the side not shown lies under the other or is faded out).
void makeAskedSide(const StripBackground::Strip& s, const StripBackground::Pictures& pics) {
  bool night = nightAsked();
  auto* b = bitmapOf(night ? s.view->nightView() : s.view->dayView());
  if (b && !b->bitmapData) b->bitmapData = picturePart(night ? pics.night.get() : pics.day.get(), s.x, s.width);
}
}  // namespace

bool StripBackground::Strip::made() const {
  auto* day = bitmapOf(view->dayView());
  auto* night = bitmapOf(view->nightView());
  return (day && day->bitmapData) || (night && night->bitmapData);
}

void StripBackground::cut(platform::DisplayObject* dayView, platform::DisplayObject* nightView,
                          double coveredWidth, double visibleWidth) {
  strips.clear();
  pictures_ = std::make_shared<Pictures>();
  if (dayView) pictures_->day = dayView->self();
  if (nightView) pictures_->night = nightView->self();
  for (const Span& s : plan(coveredWidth, visibleWidth)) {
    double w = s.covered + OVERLAP;
    auto day = platform::make<Bitmap>(nullptr, true), night = platform::make<Bitmap>(nullptr, true);
    day->name = "day";
    night->name = "night";
    auto pair = platform::make<engine::ui::DayNight>(day, night);
    pair->name = "strip" + std::to_string(strips.size() + 1);
    pair->setX(s.x);
    pair->setY(TOP);
    strips.push_back({pair, s.x, w});
    // A strip brought near by night gets its night pixels when night is asked for.
    // Weak both ways: the callback must not keep its own owner alive.
    std::weak_ptr<Pictures> pics = pictures_;
    std::weak_ptr<engine::ui::DayNight> view = pair;
    app::DayNightListener::getInstance()->addListener(
        app::ListenerCallback::fn(pair.get(), [view, pics, x = s.x, w](app::Payload&) {
          auto p = pics.lock();
          auto v = view.lock();
          StripBackground::Strip strip{v, x, w};
          if (p && v && strip.made()) makeAskedSide(strip, *p);
        }));
  }
  if (!strips.empty()) make(0);
}

void StripBackground::make(size_t i) {
  if (i >= strips.size() || !pictures_) return;
  makeAskedSide(strips[i], *pictures_);
}

void StripBackground::drop(size_t i) {
  if (i >= strips.size()) return;
  for (auto* o : {strips[i].view->dayView(), strips[i].view->nightView()})
    if (auto* b = bitmapOf(o)) b->bitmapData.reset();
}

void StripBackground::cull(platform::DisplayObjectContainer& layer, double left, double right) {
  double band = right - left;
  if (!std::isfinite(band) || band < 1) band = FALLBACK_WIDTH;
  bool madeAhead = false;
  for (size_t i = 0; i < strips.size(); ++i) {
    Strip& s = strips[i];
    bool on = shows(s.x, s.width, left, right);
    if (on) {
      make(i);
    } else if (!s.made() && !madeAhead &&
               shows(s.x, s.width, left - band * NEAR_SCREENS, right + band * NEAR_SCREENS)) {
      make(i);
      madeAhead = true;
    } else if (s.made() && !shows(s.x, s.width, left - band * FAR_SCREENS, right + band * FAR_SCREENS)) {
      drop(i);
    }
    bool attached = s.view->parent() == &layer;
    if (on && !attached) layer.addChild(s.view);
    else if (!on && attached) layer.removeChild(s.view.get());
  }
}

}  // namespace world::common
