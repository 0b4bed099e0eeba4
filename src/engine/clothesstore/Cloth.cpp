/*
 * Keeps a garment and its two pictures on the same frame, and switches which picture is visible as
 * action words arrive in doAction. The pictures are built in constructed, so methods that can run
 * earlier test them for null and fall back on the garment's own frame or bounds.
 */
#include "engine/clothesstore/Cloth.h"

#include "app/Constant.h"
#include "app/Log.h"
#include "engine/hats/ValidRect.h"
#include "platform/timeline/ClassRegistry.h"

namespace engine::clothesstore {

namespace {
std::shared_ptr<platform::MovieClip> picture(const char* name) {
  auto clip = platform::ClassRegistry::instance().create(name);
  // A garment without its art still works as a drop test: an empty picture.
  if (!clip) clip = platform::make<platform::MovieClip>();
  clip->setScale(Cloth::PICTURE_SCALE);
  clip->stop();
  return clip;
}
}  // namespace

Cloth::Cloth() { type = app::Constant::TYPE_CLOTHE; }

void Cloth::constructed() {
  stop();
  expanded_ = picture(EXPANDED);
  folded_ = picture(FOLDED);
  addChild(expanded_);
  addChild(folded_);
  showExpanded(true);
  addEventListener(platform::Event::ADDED, platform::EventListener(this, &Cloth::onAdded));
}

void Cloth::onAdded(platform::Event& e) {
  // Scene art stops a placed garment on its frame without telling the pictures.
  if (e.target() != this) return;
  // A garment on frame 3 whose spread picture is still on frame 1 brings both pictures to 3. Frame
  // 1 counts as "never placed", so such a garment does not reset its pictures.
  if (expanded_ && currentFrame() > 1 && expanded_->currentFrame() != currentFrame()) gotoAndStop(currentFrame());
}

int Cloth::clothId() const { return expanded_ ? expanded_->currentFrame() : currentFrame(); }

void Cloth::gotoAndStop(int frame) {
  MovieClip::gotoAndStop(frame);
  if (expanded_) expanded_->gotoAndStop(frame);
  if (folded_) folded_->gotoAndStop(frame);
}

void Cloth::showExpanded(bool b) {
  if (expanded_) expanded_->setVisible(b);
  if (folded_) folded_->setVisible(!b);
}

void Cloth::doAction(const platform::Value& action) {
  InteractiveObj::doAction(action);
  std::string word = actionType(action);
  // Other words, such as "DragMove" and the "Handled" that follows "DragStop", leave the visible
  // picture as it is.
  if (word == "SELECTED") showExpanded(true);
  else if (word == "RELEASED" || word == "DragStop") showExpanded(false);
}

platform::Rectangle Cloth::getValidRect(const platform::DisplayObject* space) const {
  platform::Rectangle own = folded_ ? folded_->getBounds(this) : getBounds(this);
  return hats::validRectFrom(*this, own, space);
}

}  // namespace engine::clothesstore
