/*
 * Lets eatable things lie and fry on a grill rack. Something added to the food container raises an
 * event that starts the smoke, the sound and a tick listener; the listener checks the rack and
 * ends all three once it is empty. checking_ is true while that listener is registered, which
 * makes repeated starts harmless. A drop only places and sorts the food, and frying follows from
 * the move into the container.
 */
#include "world/outdoor/ShaoKaoLu.h"

#include <string>

#include "app/Constant.h"
#include "app/Log.h"
#include "app/Ticker.h"
#include "app/sound/ViewAndSound.h"
#include "engine/IEatable.h"
#include "engine/base/InteractiveObj.h"
#include "engine/base/Reparent.h"
#include "engine/vo/SortChildren.h"
#include "world/outdoor/JuiceRects.h"

namespace world::outdoor {

using app::sound::ViewAndSound;

ShaoKaoLu::ShaoKaoLu() {
  disacceptableList = {app::Constant::TYPE_CART, app::Constant::TYPE_PERSON};
  container_ = platform::make<platform::Sprite>();
  container_->name = "foodContainer";
  // Whatever brings a thing onto the rack (a drop, or a skewer coming home after being eaten
  // elsewhere), the grill fries from then on.
  container_->addEventListener(platform::Event::ADDED, platform::EventListener(this, &ShaoKaoLu::onFoodAdded));
}

void ShaoKaoLu::onFoodAdded(platform::Event& e) {
  auto* thing = dynamic_cast<platform::DisplayObject*>(e.target());
  // ADDED bubbles up from nested parts as well, so only direct children of the rack count.
  if (thing && thing->parent() == container_.get() && !checking_) startFrying();
}

void ShaoKaoLu::constructed() {
  // Below the topmost editor child: the rack's front rail stays in front of the food.
  addChildAt(container_, numChildren() > 0 ? numChildren() - 1 : 0);
  for (const char* n : {"food1", "food2", "food3"}) {
    if (auto* f = getChildByName(n)) engine::base::moveInto(*container_, *f);
    else app::log(this, std::string("no ") + n + " on the grill");
  }
  // Runs even if no food was found; the first tick then sees an empty rack and stops everything
  // again.
  startFrying();
}

void ShaoKaoLu::startFrying() {
  if (checking_) return;
  if (auto* air = getChildByName("airMc")) air->setVisible(true);
  ViewAndSound::getInstance()->addItem(self(), SOUND);
  checking_ = true;
  app::Ticker::getInstance()->addListener(&ShaoKaoLu::onTick, this);
}

void ShaoKaoLu::onTick(app::Payload&) {
  if (container_->numChildren() > 0) return;
  if (auto* air = getChildByName("airMc")) air->setVisible(false);
  checking_ = false;
  app::Ticker::getInstance()->removeListener(&ShaoKaoLu::onTick, this);
  ViewAndSound::getInstance()->removeItem(SOUND);
}

bool ShaoKaoLu::canAcceptItem(const engine::vo::TouchedPointItem& item) {
  if (!item.view || !dynamic_cast<engine::IEatable*>(item.view.get())) return false;
  return validRectIn(*item.view, *this).intersects({HIT_X, HIT_Y, HIT_W, HIT_H});
}

void ShaoKaoLu::handleDrop(engine::vo::TouchedPointItem& item) {
  auto view = item.view;
  if (!view) return;
  // Turned flat before measuring, since rotation changes the rectangle.
  view->setRotation(0);
  engine::base::moveInto(*container_, *view);
  platform::Rectangle r = validRectIn(*view, *container_);
  double dy = 0;
  // Overlapping the rack is enough to be accepted, so the bottom may lie outside the band. A
  // bottom at -50 gives dy -22, and one at -210 gives 13.
  if (r.bottom() > LOWEST) dy = LOWEST - r.bottom();
  else if (r.bottom() < HIGHEST) dy = HIGHEST - r.bottom();
  if (auto* obj = dynamic_cast<engine::base::InteractiveObj*>(view.get())) obj->moveBy(0, dy);
  engine::vo::SortChildren::sort(*container_, view.get(), platform::Point{0, dy});
}

}  // namespace world::outdoor
