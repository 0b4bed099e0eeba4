/*
 * Registers GiftBox under its class name and installs the maker that wraps an object: it creates a
 * box through the registry, shows the design's frame, then hands over the gift, or returns null
 * when no box is created.
 */
#include "world/common/GiftClasses.h"

#include "engine/base/IGiftBox.h"
#include "world/common/GiftBox.h"

namespace world::common {

void registerGiftClasses(platform::ClassRegistry& r) {
  r.add<GiftBox>(GiftBox::CLASS_NAME);
  engine::base::setGiftBoxMaker([](int design, std::shared_ptr<engine::base::InteractiveObj> gift)
                                    -> std::shared_ptr<engine::base::InteractiveObj> {
    auto box = platform::ClassRegistry::instance().create<GiftBox>(GiftBox::CLASS_NAME);
    if (!box) return nullptr;
    box->gotoAndStop(design);
    box->setGift(std::move(gift));
    return box;
  });
}

}  // namespace world::common
