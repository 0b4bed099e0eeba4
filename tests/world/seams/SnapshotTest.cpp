// Characters caught moving when the player changes scene: the snapshot records where each was
// going, so nothing carries its motion into the tray or hangs in the air when it comes back.
#include "world/places/PlacesTest.h"

class SnapshotTest : public PlacesTest {};

TEST_F(SnapshotTest, ACharacterStillSettlingWhenThePlayerGoesInRestsWhereItWasGoing) {
  startPlaces();
  // Let go over the juice stand or high over the beach: still on its way down at full black.
  auto p = putIn(ground(), 5, {3000, 300});
  p->moveTo(3100, 800);
  waitMs(100);
  ASSERT_TRUE(p->isMoving());
  enter("kejiguan");
  ASSERT_TRUE(inTray(5));
  EXPECT_FALSE(p->isMoving());
  waitMs(2000);
  // It sits in the closed tray like every other character, not above it over the place.
  EXPECT_DOUBLE_EQ(p->y(), engine::PersonPanel::ROW_Y + p->height());
  leave();
  ASSERT_EQ(p->parent(), &ground());
  EXPECT_DOUBLE_EQ(p->x(), 3100);
  EXPECT_DOUBLE_EQ(p->y(), 800);
  EXPECT_FALSE(p->isMoving());
}
