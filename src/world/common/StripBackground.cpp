#include "world/common/StripBackground.h"

#include <cmath>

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
std::shared_ptr<platform::Bitmap> cutOne(const platform::DisplayObject* picture, double x, double width,
                                         const char* name) {
  auto data = std::make_shared<platform::BitmapData>(static_cast<int>(std::ceil(width)),
                                                     static_cast<int>(StripBackground::HEIGHT), true, 0x00FFFFFF);
  if (picture) {
    // At its place in the floor, without its own scale or rotation.
    platform::Matrix m{1, 0, 0, 1, picture->x - x, picture->y - StripBackground::TOP};
    data->draw(*picture, m, true);
  }
  auto bmp = platform::make<platform::Bitmap>(data, true);
  bmp->name = name;
  return bmp;
}
}  // namespace

void StripBackground::cut(const platform::DisplayObject* dayView, const platform::DisplayObject* nightView,
                          double coveredWidth, double visibleWidth) {
  strips.clear();
  for (const Span& s : plan(coveredWidth, visibleWidth)) {
    double w = s.covered + OVERLAP;
    auto pair = platform::make<engine::ui::DayNight>(cutOne(dayView, s.x, w, "day"), cutOne(nightView, s.x, w, "night"));
    pair->name = "strip" + std::to_string(strips.size() + 1);
    pair->x = s.x;
    pair->y = TOP;
    strips.push_back({pair, s.x, w});
  }
}

void StripBackground::cull(platform::DisplayObjectContainer& layer, double left, double right) {
  for (auto& s : strips) {
    bool on = shows(s.x, s.width, left, right);
    bool attached = s.view->parent() == &layer;
    if (on && !attached) layer.addChild(s.view);
    else if (!on && attached) layer.removeChild(s.view.get());
  }
}

}  // namespace world::common
