/*
 * Keeps one picture for all badges and a list of the badges made before it came. create() draws at
 * once when the picture is there and queues the badge otherwise; onIconLoaded() stores the picture
 * and then serves the queue. The queue holds weak pointers, so it keeps no discarded badge alive.
 */
#include "ads/ui/MoreIcon.h"

#include "platform/core/Single.h"

namespace ads::ui {

namespace {
struct Shared {
  std::shared_ptr<platform::BitmapData> picture;
  std::vector<std::weak_ptr<MoreIcon>> waiting;
};
Shared& shared() {
  static auto* s = new Shared();  // lives past exit
  return *s;
}
}  // namespace

std::shared_ptr<MoreIcon> MoreIcon::create() {
  auto badge = platform::make<MoreIcon>();
  if (shared().picture) badge->draw(shared().picture);
  else shared().waiting.push_back(badge);
  return badge;
}

MoreIcon::MoreIcon() {
  mouseEnabled = false;
  mouseChildren = false;
}

void MoreIcon::draw(const std::shared_ptr<platform::BitmapData>& bmp) {
  auto b = platform::make<platform::Bitmap>(bmp, true);
  b->setX(-bmp->width() / 2.0);
  b->setY(-bmp->height() / 2.0);
  addChild(b);
}

void MoreIcon::onIconLoaded(const std::shared_ptr<platform::BitmapData>& bmp) {
  // A null picture changes nothing: the badges stay queued for a later call.
  if (!bmp) return;
  auto& s = shared();
  s.picture = bmp;
  // The queue is emptied before the drawing starts, so each badge is drawn once.
  auto waiting = std::move(s.waiting);
  s.waiting.clear();
  for (auto& w : waiting)
    if (auto badge = w.lock()) badge->draw(bmp);
}

const std::shared_ptr<platform::BitmapData>& MoreIcon::picture() { return shared().picture; }

size_t MoreIcon::waiting() { return shared().waiting.size(); }

void MoreIcon::reset() { shared() = Shared{}; }

// A fresh start (Singles::resetAll) resets this too.
static const platform::Singles::StateReset resetWithSingles(&MoreIcon::reset);

}  // namespace ads::ui
