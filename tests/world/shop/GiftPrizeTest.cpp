// An empty gift box unwrapped in the shop gives one of the shop's own souvenirs or cakes,
// drawn by the shop's art, dropped onto the shop's floor.
#include <set>

#include "world/common/GiftBox.h"
#include "world/shangdian/ShopGoods.h"
#include "world/shop/ShopTest.h"

using world::common::GiftBox;

TEST_F(ShopTest, AnEmptyGiftBoxUnwrapsIntoTheShopsOwnSouvenirOrCake) {
  std::set<std::string> seen;
  platform::Random::instance().seed(11);
  for (int i = 0; i < 40; ++i) {
    auto box = make<GiftBox>(GiftBox::CLASS_NAME);
    box->setX(1500), box->setY(900);
    inside().addChild(box);
    auto before = inside().children();
    ASSERT_TRUE(box->unpack());
    engine::base::InteractiveObj* prize = nullptr;
    for (auto& c : inside().children())
      if (std::find(before.begin(), before.end(), c) == before.end())
        prize = dynamic_cast<engine::base::InteractiveObj*>(c.get());
    ASSERT_TRUE(prize);
    std::string name = prize->qualifiedName();
    SCOPED_TRACE(name);
    seen.insert(name);
    EXPECT_EQ(prize->symbolName(), name);  // the shop's picture of it
    EXPECT_FALSE(prize->getBounds(prize).isEmpty());
    if (name.find("Cake") != std::string::npos) {
      auto* cake = dynamic_cast<world::shangdian::Cake*>(prize);
      ASSERT_TRUE(cake);
      EXPECT_EQ(cake->type, app::Constant::TYPE_CAKE1);
    } else {
      EXPECT_EQ(name.rfind("ui.shangdian::JiNianPin", 0), 0u);
    }
    inside().removeChild(prize);
  }
  EXPECT_EQ(seen.size(), GiftBox::PRIZES.size());
}
