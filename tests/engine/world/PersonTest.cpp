// The character: its start by skin, moods, reach and limb swing, eating, and every way of
// taking a drop (wearing, holding, the head top) and of letting things go again.
#include "engine/world/CharacterTest.h"

#include <algorithm>
#include <numbers>

#include "app/Constant.h"
#include "app/GameData.h"
#include "app/rewards/RewardsCollection.h"
#include "engine/base/FoodItem.h"
#include "engine/clothesstore/Cloth.h"
#include "engine/hats/Glass.h"
#include "engine/hats/Hat.h"
#include "platform/core/PointerEvent.h"
#include "platform/timeline/Symbol.h"
#include "platform/timeline/SymbolLibrary.h"

using app::Constant;
using engine::Person;
using platform::Point;

namespace {

// A thing of some kind with a drawn box, and optionally a grip child "holder".
class Thing : public engine::base::InteractiveObj {
 public:
  // The box is in the thing's own coordinates, so its offset decides how far the centre lies from
  // the position a test sets. The kind goes into type, which the character reads when it decides
  // what to do with a drop; kind 0 serves here as a plain thing.
  Thing(int kind, platform::Rectangle box, std::optional<Point> grip = std::nullopt) {
    type = kind;
    graphics.beginFill(0x336699);
    graphics.drawRect(box.x, box.y, box.width, box.height);
    graphics.endFill();
    // The grip is an undrawn child whose position marks where a hand takes hold. It adds nothing
    // to the drawn box, and without a grip no such child exists.
    if (grip) {
      auto h = platform::make<platform::Shape>();
      h->name = "holder";
      h->setX(grip->x), h->setY(grip->y);
      addChild(h);
    }
  }
};

class Snack : public engine::base::FoodItem {
 public:
  // The 40 x 40 square is centred on the origin, so the snack's position is also its centre.
  Snack() {
    graphics.beginFill(0xff8800);
    graphics.drawRect(-20, -20, 40, 40);
    graphics.endFill();
  }
};

// Compares object identity, not class or look. The record keeps growing until a test clears it, so
// clear drops first when just the later releases matter.
bool hasDropOf(const std::vector<CharacterTest::Drop>& drops, const platform::DisplayObject* o) {
  return std::any_of(drops.begin(), drops.end(), [o](auto& d) { return d.item->view.get() == o; });
}

}  // namespace

class PersonTest : public CharacterTest {
 protected:
  // Builds T with its own constructor and sets its origin, not its box centre, at a point given in
  // the character's coordinates. The point goes through global into world coordinates, so it holds
  // wherever the character stands.
  template <class T, class... A>
  std::shared_ptr<T> put(Person& p, Point at, A&&... args) {
    auto o = std::make_shared<T>(std::forward<A>(args)...);
    Point local = world_->globalToLocal(p.localToGlobal(at));
    o->setX(local.x), o->setY(local.y);
    world_->addChild(o);
    return o;
  }
  // For wearables that must come from the class registry by name; put() is for the types defined
  // above.
  std::shared_ptr<engine::base::InteractiveObj> lib(const std::string& cls, Person& p, Point at) {
    return thing(cls, p, at);
  }
};

TEST_F(PersonTest, StartsWithItsHatOnlyWhereAHatClassAndArtExist) {
  for (int skin = 1; skin <= 13; ++skin) {
    auto p = makePerson(skin);
    // Four skins start bare-headed. For them the hat piece must rest on its last frame, which is
    // the empty one, while skin 3, for example, shows frame 3 and wears hat 3.
    bool wears = skin != 2 && skin != 5 && skin != 7 && skin != 9;
    // An assertion, not an expectation: the lines below read the pieces and would be meaningless
    // on a character that is not set up.
    ASSERT_TRUE(p->isSetUp());
    EXPECT_EQ(p->wornHat() != nullptr, wears) << "skin " << skin;
    // Frames 7 and 9 show the model hats; skins 7 and 9 still start bare-headed.
    EXPECT_EQ(p->part("hat")->currentFrame(), wears ? skin : p->part("hat")->totalFrames()) << "skin " << skin;
    if (wears) {
      EXPECT_EQ(p->wornHat()->hatId(), skin);
    }
    EXPECT_EQ(p->part("glasses")->currentFrame(), p->part("glasses")->totalFrames());
    EXPECT_EQ(p->cloth(), skin);
    EXPECT_EQ(p->status(), Person::NORMAL);
    EXPECT_EQ(p->part("body")->child<platform::MovieClip>("leftArm")->currentFrame(), skin);
    EXPECT_EQ(p->part("normal")->currentFrame(), skin);
  }
}

TEST_F(PersonTest, PlacesItsPiecesBySkin) {
  auto six = makePerson(6);
  EXPECT_EQ(six->part("hat")->x(), 4);
  EXPECT_EQ(six->part("hat")->y(), -132);
  EXPECT_EQ(six->part("hat")->rotation(), 32);
  EXPECT_DOUBLE_EQ(six->part("hat")->scaleX(), 0.77);
  EXPECT_EQ(six->part("glasses")->y(), -170);
  EXPECT_EQ(six->headTop()->y(), -160);
  // For skin 8 the eating piece sits at -380 while the mouth point is at -251, so the two are
  // separate values and one cannot stand in for the other.
  auto eight = makePerson(8);
  EXPECT_EQ(eight->part("eat")->y(), -380);
  EXPECT_EQ(eight->mouthPoint().y, -251);
  EXPECT_EQ(eight->part("hat")->rotation(), 0);
  auto one = makePerson(1);
  EXPECT_EQ(one->part("eat")->y(), -227);  // the art's place
  EXPECT_EQ(one->headTop()->x(), 1);
  EXPECT_EQ(one->headTop()->y(), -222);
  // The hand holders sit on the shoulders: the body's position plus the arm's.
  auto* arm = one->part("body")->getChildByName("leftArm");
  EXPECT_EQ(one->leftHand()->x(), arm->x());
  EXPECT_EQ(one->leftHand()->y(), arm->y());
}

TEST_F(PersonTest, MoodsReturnToNormalAfterTwoSecondsAndAreNotExtended) {
  auto p = makePerson(3);
  p->setStatus(Person::EAT);
  EXPECT_TRUE(p->part("talk")->visible());
  EXPECT_TRUE(p->part("eat")->visible());
  EXPECT_FALSE(p->part("normal")->visible());
  waitMs(1000);
  // 1000 + 1050 = 2050 ms after the first call, so the mood has run out. Had this second call
  // restarted the two seconds, 950 ms would still be left and the status would still be EAT.
  p->setStatus(Person::EAT);  // the same mood: the timer runs on
  waitMs(1050);
  EXPECT_EQ(p->status(), Person::NORMAL);
  EXPECT_TRUE(p->part("normal")->visible());
  EXPECT_FALSE(p->part("eat")->visible());
  // Sleep has no time limit: 3000 ms is well past the two seconds that end EAT, and the character
  // still sleeps.
  p->setStatus(Person::SLEEP);
  waitMs(3000);
  EXPECT_EQ(p->status(), Person::SLEEP);
  EXPECT_TRUE(p->part("sleep")->visible());
}

TEST_F(PersonTest, TheNamePlateShowsTheAnimalsNameAloneInTheLanguage) {
  // Reads the art straight from the symbol library; no character is created, so this checks the
  // drawn assets and not the character's code.
  auto torso = platform::SymbolLibrary::instance().symbol("PersonTorso");
  ASSERT_TRUE(torso);
  // The torso's frame is the skin; language frames 1 to 3 are English, Simplified and
  // Traditional Chinese.
  auto plate = [&](int skin, int language) {
    std::vector<std::string> texts;
    // A missing combination of skin and language gives an empty list, which then fails the
    // comparisons below instead of crashing here.
    if (auto art = torso->artAt(skin, language))
      for (auto& item : art->items())
        if (item.kind == platform::GraphicsItem::Text) texts.push_back(item.text);
    return texts;
  };
  const struct {
    int skin;
    const char* names[3];
  } cases[] = {{1, {"Elephant", "大象", "大象"}}, {7, {"Koala", "考拉", "無尾熊"}}, {11, {"Rabbit", "兔子", "兔子"}}};
  // Compares the whole list, so a second text on the plate fails as much as a wrong name does.
  for (auto& c : cases)
    for (int l = 1; l <= 3; ++l) EXPECT_EQ(plate(c.skin, l), std::vector<std::string>{c.names[l - 1]}) << c.skin;
  for (int skin = 1; skin <= 13; ++skin)
    for (int l = 1; l <= 3; ++l) {
      auto texts = plate(skin, l);
      // Must stop the test when it fails, because texts[0] is read on the next line. The loops
      // cover 13 x 3 = 39 plates.
      ASSERT_EQ(texts.size(), 1u) << skin;
      EXPECT_EQ(texts[0].find_first_of("0123456789"), std::string::npos) << skin << ": " << texts[0];
    }
}

TEST_F(PersonTest, IntroducesItselfWithItsSound) {
  auto p = makePerson(11);
  p->introSelf();
  EXPECT_EQ(p->status(), Person::TALK);
  frames(1);
  EXPECT_EQ(soundCount("FX_ANIMAL_11"), 1);
}

TEST_F(PersonTest, ReachesWithTheArmOnTheSideOfWhatHovers) {
  auto p = makePerson(2);
  // Sends the hover notice on the shared static listener, with the object as "view". The character
  // is not called directly and no finger is down, so its reaction shows that it listens there.
  auto hover = [&](const std::shared_ptr<platform::DisplayObject>& v) {
    auto d = app::makePayload();
    d->setObject("view", v);
    Constant::moveListener.broadcast(Constant::MOVE_CHECK, d);
  };
  // Bottom centre of the box at (-110, -20), below and left of the left shoulder (-38, -78).
  auto near = put<Thing>(*p, {-110, -40}, 0, platform::Rectangle{-20, -20, 40, 40});
  hover(near);
  // atan2(58, -72) is about 141.2 degrees; less 125 that leaves about 16.2, inside the 0 to 50
  // range. The check for more than 0 below proves that the clamp did not flatten the result.
  double angle = std::atan2(-20 - -78, -110 - -38) * 180 / std::numbers::pi;
  EXPECT_NEAR(p->armRotation(true), std::clamp(angle - 125, 0.0, 50.0), 1e-9);
  EXPECT_GT(p->armRotation(true), 0);
  EXPECT_EQ(p->armRotation(false), 0);
  auto* clothesArm = p->part("clothes")->getChildByName("leftArm");
  // The sleeve and the hand holder must turn with the arm, or the clothes and whatever is held
  // would part from it.
  EXPECT_EQ(clothesArm->rotation(), p->armRotation(true));
  EXPECT_EQ(p->leftHand()->rotation(), p->armRotation(true));
  // On the right: the right arm turns, the left keeps its angle.
  auto right = put<Thing>(*p, {100, -10}, 0, platform::Rectangle{-20, -20, 40, 40});
  // Remembers the left arm's angle, because hovering on the right must leave it as it was rather
  // than lower it.
  double keep = p->armRotation(true);
  hover(right);
  EXPECT_LT(p->armRotation(false), 0);
  EXPECT_GE(p->armRotation(false), -55);
  EXPECT_EQ(p->armRotation(true), keep);
  // Far away: both arms down.
  auto far = put<Thing>(*p, {900, 0}, 0, platform::Rectangle{-20, -20, 40, 40});
  hover(far);
  EXPECT_EQ(p->armRotation(true), 0);
  EXPECT_EQ(p->armRotation(false), 0);
}

TEST_F(PersonTest, SwingsItsLimbsOnlyWhileDragged) {
  auto p = makePerson(4);
  // The swing runs between DragStart and DragStop. The character is moved by hand below, with a
  // frame after each move, because the speed comes from the change of position between frames.
  p->doAction(engine::base::InteractiveObj::action("DragStart"));
  EXPECT_EQ(p->status(), Person::HAPPY);
  // Moving right by 10 units a frame: vx = 10 / 41 ms = 0.24, so r = 12.2.
  for (int i = 0; i < 3; ++i) {
    p->setX(p->x() + 10);
    frames(1);
  }
  EXPECT_GT(p->armRotation(true), 10);
  EXPECT_LE(p->armRotation(true), 45);
  EXPECT_EQ(p->armRotation(false), 0);
  EXPECT_EQ(p->legRotation(true), p->armRotation(true));
  EXPECT_EQ(p->legRotation(false), p->armRotation(true));
  // A fast move to the left: the right arm and the legs swing back, capped at 45.
  p->setX(p->x() - 500);
  frames(1);
  EXPECT_EQ(p->armRotation(true), 0);
  EXPECT_EQ(p->armRotation(false), -45);
  EXPECT_EQ(p->legRotation(true), -45);
  // Moving down: the arms open, the legs straighten.
  p->setY(p->y() + 10);
  frames(1);
  EXPECT_GT(p->armRotation(true), 0);
  EXPECT_EQ(p->armRotation(false), -p->armRotation(true));
  EXPECT_EQ(p->legRotation(true), 0);
  // Stopping resets arms and mood at once, without waiting for a frame. The later move of 100
  // shows that the per-frame swing has ended too.
  p->doAction(engine::base::InteractiveObj::action("DragStop"));
  EXPECT_EQ(p->armRotation(true), 0);
  EXPECT_EQ(p->armRotation(false), 0);
  EXPECT_EQ(p->status(), Person::NORMAL);
  p->setX(p->x() + 100);
  frames(2);
  EXPECT_EQ(p->legRotation(true), 0);
}

TEST_F(PersonTest, EatsFoodBroughtToItsMouthAndTheFifthAwardsTheMedal) {
  auto p = makePerson(5);
  auto other = makePerson(6, 1500);
  // Puts the snack 10 right of and 10 below the mouth and sends the move notice to the snack
  // itself, so eating happens during the drag, before any drop.
  auto feed = [&](Person& who) {
    auto f = put<Snack>(who, who.mouthPoint() + Point{10, 10});
    f->doAction(engine::base::InteractiveObj::action("DragMove"));
    return f;
  };
  auto first = feed(*p);
  EXPECT_TRUE(first->isEated());
  EXPECT_EQ(p->status(), Person::EAT);
  EXPECT_EQ(other->status(), Person::NORMAL);
  // The count is static and shared by all characters, so this expects it to be zero when the test
  // starts.
  EXPECT_EQ(Person::foodsEaten, 1);
  // Too far from every mouth: nothing.
  auto away = put<Snack>(*p, {300, -98});
  away->doAction(engine::base::InteractiveObj::action("DragMove"));
  EXPECT_FALSE(away->isEated());
  // A hidden character does not eat.
  other->setVisible(false);
  // The same offset from the mouth succeeds further down once the character is visible again, so
  // visibility alone makes the difference here.
  EXPECT_FALSE(feed(*other)->isEated());
  other->setVisible(true);
  auto rewards = app::rewards::RewardsCollection::getInstance();
  // One already eaten plus three makes four, one short of the medal. The fifth goes to the other
  // character, which proves that the count is not kept per character.
  for (int i = 0; i < 3; ++i) feed(*p);
  EXPECT_EQ(Person::foodsEaten, 4);
  EXPECT_FALSE(rewards->hasGot(app::rewards::RewardsCollection::MEDAL_FOOD));
  feed(*other);
  EXPECT_TRUE(rewards->hasGot(app::rewards::RewardsCollection::MEDAL_FOOD));
  frames(1);
  // 1 + 3 + 1 snacks were eaten; the two that were refused made no sound.
  EXPECT_EQ(soundCount("FX_EAT"), 5);
}

TEST_F(PersonTest, WearsAHatDroppedAboveTheHatLineAndLetsTheOldOneGo) {
  auto p = makePerson(1);
  // Takes shared ownership before the swap, so the old hat can still be compared after the
  // character has let it go.
  auto oldHat = p->wornHat()->sharedAs<engine::hats::Hat>();
  auto straw = lib("ui.hats::Hat3", *p, {0, -200});
  // dropOn first asks the character whether it takes the object and returns false if not, so this
  // checks both the acceptance and the handling.
  ASSERT_TRUE(dropOn(*p, straw));
  EXPECT_EQ(p->wornHat(), straw.get());
  EXPECT_EQ(straw->parent(), nullptr);  // kept aside, off the scene
  EXPECT_EQ(p->part("hat")->currentFrame(), 3);
  // Letting go is a drop request that bubbles to the world. It names the character as the last
  // handler, so the receiver can tell who released the hat.
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(drops[0].item->view, oldHat);
  EXPECT_EQ(drops[0].last, p.get());
  // The starting hat comes off at the character's origin.
  EXPECT_EQ(oldHat->parent(), p.get());
  EXPECT_EQ(oldHat->x(), 0);
  EXPECT_EQ(oldHat->y(), 0);
}

TEST_F(PersonTest, AHatBelowTheHatLineGoesToTheNearerHand) {
  auto p = makePerson(2);
  auto hat = lib("ui.hats::Hat4", *p, {-15, -40});
  ASSERT_TRUE(dropOn(*p, hat));
  // Skin 2 starts bare-headed, so an empty head here means that the dropped hat was not worn.
  EXPECT_EQ(p->wornHat(), nullptr);
  EXPECT_EQ(hat->parent(), p->leftHand());
  // Its centre is now on the left grip point.
  auto r = hat->getValidRect(p->leftHand());
  EXPECT_NEAR(r.x + r.width / 2, Person::LEFT_GRIP_X, 1e-6);
  EXPECT_NEAR(r.y + r.height / 2, Person::GRIP_Y, 1e-6);
  // Equally near both hands: the right one, the left only when strictly nearer.
  auto second = put<Thing>(*p, {0, -40}, 0, platform::Rectangle{-10, -10, 20, 20});
  ASSERT_TRUE(dropOn(*p, second));
  EXPECT_EQ(second->parent(), p->rightHand());
}

TEST_F(PersonTest, PutsWhatIsHighOnItsHeadAndTakesTheHatOff) {
  // Skin 10 starts with a hat, so one drop shows both effects: the box lands on the head and the
  // hat comes off.
  auto p = makePerson(10);
  auto hat = p->wornHat()->sharedAs<engine::hats::Hat>();
  auto box = put<Thing>(*p, {0, -120}, 0, platform::Rectangle{-15, -15, 30, 30});
  ASSERT_TRUE(dropOn(*p, box));
  EXPECT_EQ(box->parent(), p->headTop());
  EXPECT_EQ(box->rotation(), 0);
  // In the head top's coordinates the box is centred on x 0 with its bottom at y 0, so it stands
  // on that point rather than being centred on it.
  auto r = box->getValidRect(p->headTop());
  EXPECT_NEAR(r.x + r.width / 2, 0, 1e-6);
  EXPECT_NEAR(r.bottom(), 0, 1e-6);
  EXPECT_EQ(p->wornHat(), nullptr);
  EXPECT_EQ(p->part("hat")->currentFrame(), p->part("hat")->totalFrames());
  EXPECT_TRUE(hasDropOf(drops, hat.get()));
  // A second thing on the head lets the first go.
  auto next = put<Thing>(*p, {0, -120}, 0, platform::Rectangle{-15, -15, 30, 30});
  // Forgets the hat's release, so that the check below can be met only by the drop that follows.
  drops.clear();
  ASSERT_TRUE(dropOn(*p, next));
  EXPECT_TRUE(hasDropOf(drops, box.get()));
  EXPECT_EQ(next->parent(), p->headTop());
}

TEST_F(PersonTest, WearsGlassesAndSwapsThem) {
  auto p = makePerson(7);
  auto a = lib("ui.hats::Glass1", *p, {0, -150});
  ASSERT_TRUE(dropOn(*p, a));
  EXPECT_EQ(p->wornGlass(), a.get());
  EXPECT_EQ(p->part("glasses")->currentFrame(), 1);
  // A second object of the same class. The frame would look the same for either, so the swap has
  // to be proved by comparing pointers.
  auto b = lib("ui.hats::Glass1", *p, {0, -150});
  ASSERT_TRUE(dropOn(*p, b));
  EXPECT_EQ(p->wornGlass(), b.get());
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(drops[0].item->view, a);
  // It comes off where it was worn: at the glasses child.
  EXPECT_EQ(a->x(), p->part("glasses")->x());
  EXPECT_EQ(a->y(), p->part("glasses")->y());
}

TEST_F(PersonTest, ChangesClothesAndTheThirdChangeAwardsFashion) {
  auto p = makePerson(3);
  auto rewards = app::rewards::RewardsCollection::getInstance();
  std::shared_ptr<engine::clothesstore::Cloth> last;
  for (int change = 1; change <= 3; ++change) {
    auto vest = create<engine::clothesstore::Cloth>(engine::clothesstore::Cloth::CLASS_NAME);
    // A garment's number is its current frame, so it must be set before the drop. The three rounds
    // use 21, 22 and 23.
    vest->gotoAndStop(20 + change);
    Point at = world_->globalToLocal(p->localToGlobal({0, -60}));
    vest->setX(at.x), vest->setY(at.y);
    world_->addChild(vest);
    drops.clear();
    ASSERT_TRUE(dropOn(*p, vest));
    EXPECT_EQ(p->cloth(), 20 + change);
    EXPECT_EQ(p->wornCloth(), vest.get());
    EXPECT_EQ(p->part("clothes")->child<platform::MovieClip>("leftArm")->currentFrame(), 20 + change);
    // The garment worn before comes off as a garment of its own, let go 150 to the left.
    ASSERT_EQ(drops.size(), 1u);
    auto off = std::dynamic_pointer_cast<engine::clothesstore::Cloth>(drops[0].item->view);
    ASSERT_TRUE(off);
    // Round 1 takes off outfit 3, the starting one of skin 3, which was never a separate object
    // and so has to be made. Round 2 takes off 21 and round 3 takes off 22, and these must be the
    // very objects put on before.
    EXPECT_EQ(off->clothId(), change == 1 ? 3 : 20 + change - 1);
    if (last) {
      EXPECT_EQ(off, last);
    }
    EXPECT_EQ(off->x(), p->part("clothes")->x() - 150);
    // Checked in each round, so a medal given one change too early fails as well as one that never
    // comes.
    EXPECT_EQ(rewards->hasGot(app::rewards::RewardsCollection::MEDAL_FASHION), change == 3);
    last = vest;
  }
  // Far from the clothes point a garment is just a thing: here it ends in a hand.
  auto far = create<engine::clothesstore::Cloth>(engine::clothesstore::Cloth::CLASS_NAME);
  Point at = world_->globalToLocal(p->localToGlobal({-40, -10}));
  far->setX(at.x), far->setY(at.y);
  world_->addChild(far);
  ASSERT_TRUE(dropOn(*p, far));
  EXPECT_EQ(far->parent(), p->leftHand());
  // Still 23 from the last round: the garment in the hand did not change what is worn.
  EXPECT_EQ(p->cloth(), 23);
}

TEST_F(PersonTest, ThePirateSuitLetsTheOldGarmentGoOnceAndTheHatFiftyLeft) {
  auto p = makePerson(4);
  auto oldHat = p->wornHat()->sharedAs<engine::hats::Hat>();
  // Puts on a real garment first, so that the suit has an existing object to release and not just
  // the starting outfit.
  auto vest = create<engine::clothesstore::Cloth>(engine::clothesstore::Cloth::CLASS_NAME);
  vest->gotoAndStop(21);
  Point at = world_->globalToLocal(p->localToGlobal({0, -60}));
  vest->setX(at.x), vest->setY(at.y);
  world_->addChild(vest);
  ASSERT_TRUE(dropOn(*p, vest));
  // The vest has already counted as a change, so the value is remembered and compared instead of
  // expecting zero. The clear that follows drops the record of the starting outfit.
  int changes = Person::clothChanges;
  drops.clear();
  auto suit = put<Thing>(*p, {0, -100}, Constant::TYPE_PIRATE_SUIT, platform::Rectangle{-40, -40, 80, 80});
  ASSERT_TRUE(dropOn(*p, suit));
  EXPECT_EQ(suit->parent(), nullptr);
  EXPECT_EQ(p->cloth(), 23);
  ASSERT_NE(p->wornHat(), nullptr);
  EXPECT_EQ(p->wornHat()->hatId(), 23);
  EXPECT_EQ(p->part("hat")->currentFrame(), 23);
  EXPECT_EQ(Person::clothChanges, changes);  // the suit counts for nothing
  // The order is part of the check: the garment is released first, then the hat. More than two
  // entries would mean that something was let go twice.
  ASSERT_EQ(drops.size(), 2u);
  EXPECT_EQ(drops[0].item->view, vest);
  EXPECT_EQ(vest->x(), p->part("clothes")->x() - 150);
  EXPECT_EQ(drops[1].item->view, oldHat);
  EXPECT_EQ(oldHat->x(), -50);
  // Taking the suit off with another garment drops a new garment showing the pirate outfit,
  // never the vest again (it may be worn by someone else by now).
  auto other = makePerson(9, 1500);
  // This position is in the second character's coordinates, because the vest becomes its child on
  // the next line. The drop then works from there without a conversion.
  vest->setX(0), vest->setY(-60);
  other->addChild(vest);
  ASSERT_TRUE(dropOn(*other, vest));
  // Removes the release of the second character's starting outfit, so the count of one below
  // belongs to the first character.
  drops.clear();
  auto shirt = create<engine::clothesstore::Cloth>(engine::clothesstore::Cloth::CLASS_NAME);
  shirt->gotoAndStop(24);
  // The point worked out for the vest still fits, because the first character has not moved since.
  shirt->setX(at.x), shirt->setY(at.y);
  world_->addChild(shirt);
  ASSERT_TRUE(dropOn(*p, shirt));
  ASSERT_EQ(drops.size(), 1u);
  auto off = std::dynamic_pointer_cast<engine::clothesstore::Cloth>(drops[0].item->view);
  ASSERT_TRUE(off);
  EXPECT_NE(off, vest);
  EXPECT_EQ(off->clothId(), 23);
  // Had the first character released the remembered vest again, it would have been pulled off the
  // one now wearing it.
  EXPECT_EQ(other->wornCloth(), vest.get());
}

TEST_F(PersonTest, HoldsToolsByTheNearerGripAndHandsThemOver) {
  auto p = makePerson(2);
  Point leftGrip = p->gripPoint(true), rightGrip = p->gripPoint(false);
  // The origin is 30 above the grip point and the holder 30 below the origin, so the holder lies
  // exactly on the left grip and the choice of hand is clear.
  auto a = put<Thing>(*p, leftGrip - Point{0, 30}, Constant::TYPE_OBJ_IN_HAND,
                      platform::Rectangle{-8, -40, 16, 80}, Point{0, 30});
  ASSERT_TRUE(dropOn(*p, a));
  EXPECT_EQ(a->parent(), p->leftHand());
  // Converts the holder's point, not the tool's origin, into the hand's coordinates: the holder is
  // what has to meet the grip.
  EXPECT_NEAR(a->localTo(p->leftHand(), {0, 30}).x, Person::LEFT_GRIP_X, 1e-9);
  EXPECT_NEAR(a->localTo(p->leftHand(), {0, 30}).y, Person::GRIP_Y, 1e-9);
  auto b = put<Thing>(*p, rightGrip - Point{0, 30}, Constant::TYPE_OBJ_IN_HAND,
                      platform::Rectangle{-8, -40, 16, 80}, Point{0, 30});
  ASSERT_TRUE(dropOn(*p, b));
  EXPECT_EQ(b->parent(), p->rightHand());
  // Each hand is a slot of its own, so filling the right one releases nothing from the left.
  EXPECT_TRUE(drops.empty());
  // A third tool at the left hand lets the first go where it is.
  auto c = put<Thing>(*p, leftGrip - Point{0, 30}, Constant::TYPE_OBJ_IN_HAND,
                      platform::Rectangle{-8, -40, 16, 80}, Point{0, 30});
  ASSERT_TRUE(dropOn(*p, c));
  // Exactly one release: the tool in the right hand is not touched by the change in the left.
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(drops[0].item->view, a);
  EXPECT_EQ(drops[0].last, p.get());
}

TEST_F(PersonTest, AToolAnotherFingerTookAwayIsNotPulledBack) {
  auto p = makePerson(2);
  Point leftGrip = p->gripPoint(true);
  auto a = put<Thing>(*p, leftGrip - Point{0, 30}, Constant::TYPE_OBJ_IN_HAND,
                      platform::Rectangle{-8, -40, 16, 80}, Point{0, 30});
  ASSERT_TRUE(dropOn(*p, a));
  // Another finger carries it off (the world view moves it into its drag layer).
  world_->addChild(a);
  auto b = put<Thing>(*p, leftGrip - Point{0, 30}, Constant::TYPE_OBJ_IN_HAND,
                      platform::Rectangle{-8, -40, 16, 80}, Point{0, 30});
  ASSERT_TRUE(dropOn(*p, b));
  // No request may be sent for a tool that is no longer in the hand, or it would be dropped while
  // someone else holds it.
  EXPECT_TRUE(drops.empty());
  EXPECT_EQ(a->parent(), world_.get());
  EXPECT_EQ(b->parent(), p->leftHand());
}

TEST_F(PersonTest, FoodDroppedAtTheMouthIsEatenButNotCounted) {
  auto p = makePerson(12);
  // This is a plain thing with a food type, not a FoodItem, so the character knows it as food by
  // its type.
  auto food = put<Thing>(*p, p->mouthPoint(), Constant::TYPE_APPLE, platform::Rectangle{-20, -20, 40, 40});
  // Called while the food still stands at its place in the world, before the drop sends it home.
  food->createBornInfo();
  ASSERT_TRUE(dropOn(*p, food));
  EXPECT_EQ(p->status(), Person::EAT);
  EXPECT_FALSE(food->visible());  // on its way home
  EXPECT_EQ(food->parent(), world_.get());
  // Only the mouth was reached by a drop here. Eating during the drag, as the snacks do above, is
  // what raises the count.
  EXPECT_EQ(Person::foodsEaten, 0);
}

TEST_F(PersonTest, PressingTheWornHatTakesItOffUnderTheFinger) {
  auto p = makePerson(13);
  auto hat = p->wornHat()->sharedAs<engine::hats::Hat>();
  // The script takes global coordinates, so the point 10 above the hat piece's origin is converted
  // first.
  Point onHat = p->part("hat")->localToGlobal({0, -10});
  script("down -9999 " + std::to_string(onHat.x) + " " + std::to_string(onHat.y));
  // The press alone starts the drag; no move is needed. The hat is already a child of the
  // character by then, so it has a place in the scene to be dragged from.
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0]->view, hat);
  EXPECT_EQ(starts[0]->touchedId, Constant::DEFAULT_TOUCHED_ID);
  EXPECT_NEAR(starts[0]->curPoint.x, onHat.x, 1e-6);
  EXPECT_EQ(hat->parent(), p.get());
  EXPECT_EQ(p->wornHat(), nullptr);
  EXPECT_EQ(p->part("hat")->currentFrame(), p->part("hat")->totalFrames());
  script("up -9999 " + std::to_string(onHat.x) + " " + std::to_string(onHat.y));
  frames(1);
  EXPECT_EQ(soundCount("FX_CLICK"), 1);
  // Bare-headed, a press there is the character's own: it drags the character.
  starts.clear();
  script("down -9999 " + std::to_string(onHat.x) + " " + std::to_string(onHat.y + 60));
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0]->view, p);
}

TEST_F(PersonTest, IsNoTargetForCharactersAndCarts) {
  auto p = makePerson(1);
  // Stands at the same x and 50 higher, where a plain thing would be taken, so the refusal comes
  // from what it is and not from distance.
  auto q = makePerson(2, p->x(), p->y() - 50);
  engine::vo::TouchedPointItem item(q);
  // Asks for the handler directly instead of using dropOn, because the null answer is itself the
  // rule: the character does not offer itself as a target.
  EXPECT_EQ(p->findHandler(item), nullptr);
  auto cart = put<Thing>(*p, {0, -100}, Constant::TYPE_CART, platform::Rectangle{-20, -20, 40, 40});
  engine::vo::TouchedPointItem cartItem(cart);
  EXPECT_EQ(p->findHandler(cartItem), nullptr);
  for (int kind : {Constant::TYPE_NAN_GUA_CHE, Constant::TYPE_HAI_BAO, Constant::TYPE_HAI_TUN}) {
    // Each kind is tried at the same point as the cart, so the type is the one thing that changes
    // between rounds.
    auto t = put<Thing>(*p, {0, -100}, kind, platform::Rectangle{-20, -20, 40, 40});
    engine::vo::TouchedPointItem ti(t);
    EXPECT_EQ(p->findHandler(ti), nullptr) << kind;
  }
}
