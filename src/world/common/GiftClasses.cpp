#include "world/common/GiftClasses.h"

#include <string>

#include "engine/base/IGiftBox.h"
#include "world/common/GiftBox.h"
#include "world/common/GiftPrizes.h"

namespace world::common {

void registerGiftClasses(platform::ClassRegistry& r) {
  r.add<GiftBox>(GiftBox::CLASS_NAME);
  for (const char* name : GiftBox::PRIZES) {
    if (r.hasClass(name)) continue;
    if (std::string(name).find("Cake") != std::string::npos) r.add<GiftCake>(name);
    else r.add<GiftSouvenir>(name);
  }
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
