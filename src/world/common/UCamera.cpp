/*
 * Draws a live, scaled-down view of the scene on every tick while the camera is on the stage, and
 * prints copies of it on a tap. A picture runs as a chain of tweens: takePicture() empties the
 * slot and starts the flash, flashDone() prints the photo and starts the slide, and slideDone()
 * makes the photo usable and counts it. busy_ spans that whole chain, so both ways out of it, a
 * finished slide or a missing photo class, have to clear it.
 */
#include "world/common/UCamera.h"

#include "app/Log.h"
#include "app/MouseTouch.h"
#include "app/Ticker.h"
#include "app/rewards/RewardsCollection.h"
#include "app/sound/SoundCtrller.h"
#include "platform/core/PointerEvent.h"
#include "platform/timeline/ClassRegistry.h"
#include "platform/tween/Tween.h"
#include "world/common/Photo.h"

namespace world::common {

using platform::DisplayObject;
using platform::Event;

UCamera::UCamera() {
  app::MouseTouch::addEventListener(*this, platform::MouseEvent::MOUSE_DOWN,
                                    platform::EventListener(this, &UCamera::onDown));
  app::MouseTouch::addEventListener(*this, platform::MouseEvent::MOUSE_UP,
                                    platform::EventListener(this, &UCamera::onUp));
  addEventListener(Event::ADDED_TO_STAGE, platform::EventListener(this, &UCamera::onAdded));
  addEventListener(Event::REMOVED_FROM_STAGE, platform::EventListener(this, &UCamera::onRemoved));
}

void UCamera::constructed() {
  stop();
  if (auto* area = getChildByName("clickArea")) {
    // The area only lends its shape as hitArea; with its own input off, presses in it land on the
    // camera itself.
    area->mouseEnabled = false;
    if (auto* c = dynamic_cast<platform::DisplayObjectContainer*>(area)) c->mouseChildren = false;
    hitArea = area->self();
  } else {
    app::log(this, "no clickArea; the camera's own drawing takes the presses");
  }
  light_ = getChildByName("light");
  if (light_) {
    light_->setVisible(false);
    light_->mouseEnabled = false;
    if (auto* c = dynamic_cast<platform::DisplayObjectContainer*>(light_)) c->mouseChildren = false;
  } else {
    app::log(this, "no light; pictures are taken without a flash");
  }

  previewData_ = std::make_shared<platform::BitmapData>(PREVIEW_W, PREVIEW_H, true, 0x00000000);
  preview_ = platform::make<platform::Bitmap>(previewData_, true);
  preview_->setX(PREVIEW_X);
  preview_->setY(PREVIEW_Y);
  preview_->mouseEnabled = false;
  // Above the body, below the flash.
  int at = light_ ? getChildIndex(light_) : numChildren();
  // The light's index puts the screen just beneath it; a negative index falls back to the top.
  addChildAt(preview_, at < 0 ? numChildren() : at);

  slot_ = platform::make<platform::Sprite>();
  slot_->name = "photoSlot";
  slot_->setX(SLOT_X);
  slot_->setY(SLOT_Y);
  addChild(slot_);
  slide_ = std::make_shared<platform::ValueObject>();
  (*slide_)["x"] = 0;
}

engine::IDropHandler* UCamera::findHandler(const engine::vo::TouchedPointItem& item,
                                           engine::IDropHandler* lastHandler) {
  (void)item, (void)lastHandler;
  return nullptr;
}

// ---- taps ----

void UCamera::onDown(Event& e) {
  // A photo lying in the slot takes its own presses.
  if (auto* t = dynamic_cast<DisplayObject*>(e.target()); t && slot_ && slot_->contains(t)) return;
  tap_.press(e);
}

void UCamera::onUp(Event& e) {
  if (!tap_.isTap(e)) return;
  tap_ = {};
  takePicture();
}

bool UCamera::takePicture() {
  // One picture at a time: a tap during the flash or the slide would push out the photo
  // that is still sliding and print another over it.
  if (busy_) return false;
  busy_ = true;
  if (light_) {
    light_->setVisible(true);
    light_->setAlpha(0);
  }
  // The slot is emptied before the flash, so the old photo is on its way out by the time the new
  // one is added.
  pushOut();
  app::sound::SoundCtrller::getInstance()->showFx("FX_CAMERA");
  // The tweens can outlive the camera, so their callbacks hold it weakly and do nothing once it is
  // gone.
  std::weak_ptr<UCamera> self = sharedAs<UCamera>();
  if (!light_) {
    // Waits as long as the fade in and out would take, 2 x 0.3 = 0.6 seconds, so the photo comes
    // at the same moment with or without a light.
    platform::Tweens::delayedCall(2 * FLASH_TIME, [self] {
      if (auto c = self.lock()) c->flashDone();
    });
    return true;
  }
  platform::Tweens::to(light_, FLASH_TIME, {{"alpha", 1}}, {.onComplete = [self] {
                         auto c = self.lock();
                         if (!c || !c->light_) return;
                         platform::Tweens::to(c->light_, FLASH_TIME, {{"alpha", 0}}, {.onComplete = [self] {
                                                if (auto c2 = self.lock()) c2->flashDone();
                                              }});
                       }});
  return true;
}

void UCamera::pushOut() {
  if (!slot_ || slot_->numChildren() == 0) return;
  auto first = std::dynamic_pointer_cast<Photo>(slot_->getChildAt(0)->self());
  if (!first) return;
  // Through the world view, which lays it down wherever it falls.
  first->moveByAndRelease({PUSH_OUT, 0}, this);
}

void UCamera::flashDone() {
  if (light_) light_->setVisible(false);
  auto photo = platform::ClassRegistry::instance().create<Photo>(Photo::CLASS_NAME);
  if (!photo) {
    app::log(this, "no photo class; nothing printed");
    busy_ = false;
    return;
  }
  // The screen's pixels are redrawn on each tick, so the photo needs its own copy to stay still.
  // It shows the scene as it is when the flash ends, not at the tap.
  photo->setPicture(previewData_->clone());
  photo->setX(PHOTO_X);
  photo->setY(PHOTO_Y);
  slot_->addChild(photo);
  // The photo takes no presses until slideDone(), so it can't be dragged off while the slide still
  // moves it.
  setSlotInput(false);
  (*slide_)["x"] = -SLOT_W;
  // Applied before the tween's first update, or the photo could show at its final place for a
  // moment.
  applySlotWindow();
  std::weak_ptr<UCamera> self = sharedAs<UCamera>();
  platform::Tweens::to(slide_, SLIDE_TIME, {{"x", 0}},
                       {.onUpdate =
                            [self] {
                              if (auto c = self.lock()) c->applySlotWindow();
                            },
                        .onComplete =
                            [self] {
                              if (auto c = self.lock()) c->slideDone();
                            }});
}

// Moves the slot's window over its content instead of moving the photo. The photo is 132 wide and
// centred on x 77, so it spans 11 to 143. With the window at -154 it would appear at 165 to 297,
// beyond the 154 wide slot, and is hidden; at -77 its left 66 units show; at 0 all of it does.
void UCamera::applySlotWindow() { slot_->setScrollRect(platform::Rectangle{(*slide_)["x"], 0, SLOT_W, SLOT_H}); }

void UCamera::slideDone() {
  applySlotWindow();
  setSlotInput(true);
  busy_ = false;
  // Only a photo that has slid out fully counts. The test is "at least three" together with
  // hasGot(), so the medal is not shown again on the fourth picture once it is owned.
  ++photoCount_;
  using app::rewards::RewardsCollection;
  auto rewards = RewardsCollection::getInstance();
  if (photoCount_ >= MEDAL_PHOTOS && !rewards->hasGot(RewardsCollection::MEDAL_PHOTOGRAPHY))
    rewards->show(RewardsCollection::MEDAL_PHOTOGRAPHY);
}

void UCamera::setSlotInput(bool on) {
  for (int i = 0; i < slot_->numChildren(); ++i) {
    DisplayObject* c = slot_->getChildAt(i);
    c->mouseEnabled = on;
    if (auto* cc = dynamic_cast<platform::DisplayObjectContainer*>(c)) cc->mouseChildren = on;
  }
}

// ---- live preview ----

void UCamera::onAdded(Event&) {
  // The flag keeps a repeated added event from registering the tick a second time.
  if (ticking_) return;
  ticking_ = true;
  app::Ticker::getInstance()->addListener(&UCamera::onTick, this);
}

void UCamera::onRemoved(Event&) {
  ticking_ = false;
  app::Ticker::getInstance()->removeListener(&UCamera::onTick, this);
}

void UCamera::onTick(app::Payload&) { drawPreview(); }

void UCamera::drawPreview() {
  DisplayObject* p = parent();
  DisplayObject* scene = p ? p->parent() : nullptr;
  if (!scene || !previewData_) return;
  // One scale serves both directions: 80 / 352 is about 0.227, which turns the 580 wide view into
  // about 132, the screen's width. The offsets bring the view's corner (371, 26) to the bitmap's
  // (0, 0).
  double s = PREVIEW_H / VIEW_H;
  // Not cleared first: the scene's drawing covers the screen.
  previewData_->draw(*scene, platform::Matrix{s, 0, 0, s, -VIEW_X * s, -VIEW_Y * s}, true);
}

}  // namespace world::common
