// The camera: the live preview of the framed part of its scene, taps by finger and distance,
// the flash and the photo sliding out of the slot, pushing the last photo out, the medal of the
// third photo, one picture at a time, drops that fall through, photos that vanish when thrown
// away, and a camera whose art lacks its hit shape and flash.
#include <cstdint>
#include <filesystem>

#include "app/rewards/RewardsCollection.h"
#include "platform/render/Renderer.h"
#include "support/AssetContract.h"
#include "world/WorldTest.h"
#include "world/common/Photo.h"
#include "world/common/UCamera.h"

using platform::Point;
using world::common::Photo;
using world::common::UCamera;
using app::rewards::RewardsCollection;

namespace {
constexpr uint32_t RED = 0xFFFF0000, BLUE = 0xFF0000FF, YELLOW = 0xFFFFFF00;

std::shared_ptr<platform::Shape> box(double x, double y, double w, double h, uint32_t argb) {
  auto s = platform::make<platform::Shape>();
  s->graphics.beginFill(argb & 0xFFFFFF);
  s->graphics.drawRect(x, y, w, h);
  s->graphics.endFill();
  return s;
}

// Channels within a little of each other (smoothing blends the edges only).
::testing::AssertionResult near(uint32_t got, uint32_t want) {
  for (int sh : {0, 8, 16, 24}) {
    int a = int((got >> sh) & 0xFF), b = int((want >> sh) & 0xFF);
    if (std::abs(a - b) > 8)
      return ::testing::AssertionFailure() << std::hex << "pixel 0x" << got << ", expected 0x" << want;
  }
  return ::testing::AssertionSuccess();
}
}  // namespace

class CameraTest : public WorldTest {
 protected:
  // A camera in a holder in a plain scene on the stage: the view's left half red, its right
  // half blue, and the camera standing outside it.
  std::shared_ptr<UCamera> sceneCamera() {
    scene_ = platform::make<platform::Sprite>();
    scene_->addChild(box(UCamera::VIEW_X, UCamera::VIEW_Y, UCamera::VIEW_W / 2, UCamera::VIEW_H, RED));
    blue_ = box(UCamera::VIEW_X + UCamera::VIEW_W / 2, UCamera::VIEW_Y, UCamera::VIEW_W / 2, UCamera::VIEW_H, BLUE);
    scene_->addChild(blue_);
    auto holder = platform::make<platform::Sprite>();
    scene_->addChild(holder);
    auto cam = make();
    cam->setX(1400), cam->setY(700);
    holder->addChild(cam);
    stage().addChild(scene_);
    return cam;
  }
  // A camera standing on the outdoor floor at a stage point.
  std::shared_ptr<UCamera> worldCamera(Point stagePt = {900, 800}) {
    startWorld();
    auto cam = make();
    Point p = ground().globalToLocal(stagePt);
    cam->setX(p.x), cam->setY(p.y);
    ground().addChild(cam);
    frames(1);
    return cam;
  }
  std::shared_ptr<UCamera> make() {
    auto cam = platform::ClassRegistry::instance().create<UCamera>(UCamera::CLASS_NAME);
    EXPECT_TRUE(cam);
    return cam;
  }
  // Where a finger presses the camera: the middle of its screen.
  static Point lens(const UCamera& cam) { return cam.localToGlobal({0, -50}); }
  void snap(const UCamera& cam, int id = 1) { script("tap " + at(lens(cam)) + " " + std::to_string(id)); }
  // A tap and the whole picture: the flash (0.6 s) and the slide (0.5 s).
  void shoot(const UCamera& cam, int id = 1) {
    snap(cam, id);
    waitMs(1200);
  }
  static std::shared_ptr<Photo> photoIn(const UCamera& cam, int i = 0) {
    if (cam.slot()->numChildren() <= i) return nullptr;
    return std::dynamic_pointer_cast<Photo>(cam.slot()->getChildAt(i)->self());
  }
  uint32_t px(const UCamera& cam, int x, int y) const { return cam.previewData()->getPixel32(x, y); }

  std::shared_ptr<platform::Sprite> scene_;
  std::shared_ptr<platform::Shape> blue_;
};

TEST_F(CameraTest, ArtHoldsTheHitShapeAndTheFlash) {
  EXPECT_TRUE(AssetContract(UCamera::CLASS_NAME).child("clickArea").child("light").check());
  EXPECT_TRUE(AssetContract(Photo::CLASS_NAME).check());
  auto cam = make();
  ASSERT_TRUE(cam);
  EXPECT_FALSE(cam->getChildByName("light")->visible());
  EXPECT_EQ(cam->hitArea.get(), cam->getChildByName("clickArea"));
  EXPECT_FALSE(cam->getChildByName("clickArea")->mouseEnabled);
  EXPECT_EQ(cam->preview()->x(), -71);
  EXPECT_EQ(cam->preview()->y(), -87);
  EXPECT_TRUE(cam->preview()->smoothing);
  EXPECT_EQ(cam->previewData()->width(), 132);
  EXPECT_EQ(cam->previewData()->height(), 80);
  EXPECT_EQ(cam->previewData()->getPixel32(60, 40) >> 24, 0u);  // transparent at the start
  EXPECT_EQ(cam->slot()->x(), -254);
  EXPECT_EQ(cam->slot()->y(), -98);
  EXPECT_EQ(cam->photoCount(), 0);
}

TEST_F(CameraTest, PreviewShowsWhatIsInFrontOfTheLensEveryTickWhileOnTheStage) {
  auto cam = sceneCamera();
  frames(1);
  // 580 by 352 scene units onto 132 by 80 pixels: red on the left, blue on the right.
  EXPECT_TRUE(near(px(*cam, 10, 5), RED));
  EXPECT_TRUE(near(px(*cam, 55, 75), RED));
  EXPECT_TRUE(near(px(*cam, 76, 5), BLUE));
  EXPECT_TRUE(near(px(*cam, 125, 75), BLUE));

  // Something stepping into the frame shows on the next tick, where the scaling puts it:
  // scene (811, 202) is preview (100, 40).
  auto sq = box(0, 0, 88, 88, YELLOW);
  sq->setX(811), sq->setY(202);
  scene_->addChild(sq);
  EXPECT_TRUE(near(px(*cam, 110, 50), BLUE));
  frames(1);
  EXPECT_TRUE(near(px(*cam, 110, 50), YELLOW));
  EXPECT_TRUE(near(px(*cam, 97, 50), BLUE));
  EXPECT_TRUE(near(px(*cam, 110, 37), BLUE));

  // The screen is drawn over, not cleared: where the scene turns empty the last picture stays.
  sq->setVisible(false);
  blue_->setVisible(false);
  frames(1);
  EXPECT_TRUE(near(px(*cam, 110, 50), YELLOW));
  EXPECT_TRUE(near(px(*cam, 10, 5), RED));

  // Off the stage the screen no longer follows the scene.
  stage().removeChild(scene_.get());
  sq->setVisible(true);
  sq->setX(371), sq->setY(26);
  frames(2);
  EXPECT_TRUE(near(px(*cam, 10, 5), RED));
}

TEST_F(CameraTest, PreviewOfASceneThatHoldsTheCameraShowsTheCameraItself) {
  auto cam = sceneCamera();
  // The camera stands inside its own view: its body (dark grey) appears on its screen.
  cam->setX(661), cam->setY(250);
  frames(2);
  Point body = Point{(cam->x() + 80 - UCamera::VIEW_X) * 80 / 352, (cam->y() - 110 - UCamera::VIEW_Y) * 80 / 352};
  uint32_t p = px(*cam, int(body.x), int(body.y));
  EXPECT_FALSE(near(p, RED));
  EXPECT_FALSE(near(p, BLUE));
  EXPECT_EQ(p >> 24, 0xFFu);
}

TEST_F(CameraTest, ATapFlashesPlaysTheShutterAndSlidesOutAPhotoOfTheScreen) {
  auto cam = sceneCamera();
  frames(1);
  auto* light = cam->getChildByName("light");
  snap(*cam);
  EXPECT_TRUE(light->visible());
  EXPECT_EQ(light->alpha(), 0);
  EXPECT_EQ(soundCount("FX_CAMERA"), 1);
  waitMs(300);
  EXPECT_NEAR(light->alpha(), 1, 0.05);
  EXPECT_EQ(cam->slot()->numChildren(), 0);
  waitMs(250);
  EXPECT_LT(light->alpha(), 0.5);
  EXPECT_TRUE(light->visible());

  // The flash is over: a photo lies in the slot behind a closed window and takes no presses.
  waitMs(100);
  EXPECT_FALSE(light->visible());
  auto photo = photoIn(*cam);
  ASSERT_TRUE(photo);
  EXPECT_EQ(photo->type, app::Constant::TYPE_PHOTO);
  EXPECT_EQ(photo->x(), 77);
  EXPECT_EQ(photo->y(), 52);
  EXPECT_FALSE(photo->mouseEnabled);
  ASSERT_TRUE(cam->slot()->scrollRect());
  EXPECT_LT(cam->slot()->scrollRect()->x, -100);
  EXPECT_EQ(cam->slot()->scrollRect()->width, 154);
  EXPECT_EQ(cam->slot()->scrollRect()->height, 104);
  EXPECT_EQ(cam->photoCount(), 0);

  // The photo is a copy of the screen at that moment, centred on its origin.
  auto pic = photo->picture();
  ASSERT_TRUE(pic);
  EXPECT_NE(pic->bitmapData, cam->previewData());
  EXPECT_TRUE(pic->smoothing);
  EXPECT_EQ(pic->x(), -66);
  EXPECT_EQ(pic->y(), -40);
  EXPECT_TRUE(near(pic->bitmapData->getPixel32(10, 5), RED));
  EXPECT_TRUE(near(pic->bitmapData->getPixel32(120, 5), BLUE));
  blue_->setVisible(false);
  scene_->addChild(box(UCamera::VIEW_X, UCamera::VIEW_Y, UCamera::VIEW_W, UCamera::VIEW_H, YELLOW));
  frames(1);
  EXPECT_TRUE(near(px(*cam, 120, 5), YELLOW));
  EXPECT_TRUE(near(pic->bitmapData->getPixel32(120, 5), BLUE));

  // The window opens from the slot's right edge; at its end the photo takes presses again.
  waitMs(550);
  EXPECT_EQ(cam->slot()->scrollRect()->x, 0);
  EXPECT_TRUE(photo->mouseEnabled);
  EXPECT_TRUE(photo->mouseChildren);
  EXPECT_EQ(cam->photoCount(), 1);
  EXPECT_EQ(soundCount("FX_CAMERA"), 1);
}

TEST_F(CameraTest, OnlyAReleaseByThePressingFingerNearThePressIsATap) {
  auto cam = sceneCamera();
  frames(1);
  struct Case {
    const char* what;
    int upId;
    double dx, dy;
    bool picture;
  } cases[] = {{"same finger, in place", 3, 0, 0, true},
               {"same finger, 29 px away", 3, 29, 0, true},
               {"same finger, 30 px away", 3, 0, 30, false},
               {"same finger, far", 3, 60, 0, false},
               {"another finger", 4, 0, 0, false}};
  int shots = 0;
  for (auto& c : cases) {
    Point p = lens(*cam);
    script("down 3 " + at(p));
    script("up " + std::to_string(c.upId) + " " + at(Point{p.x + c.dx, p.y + c.dy}));
    if (c.upId != 3) script("up 3 " + at(Point{2000, 2000}));
    if (c.picture) ++shots;
    EXPECT_EQ(soundCount("FX_CAMERA"), shots) << c.what;
    waitMs(1200);
  }
  EXPECT_EQ(cam->photoCount(), shots);
  // A press outside the hit shape is not the camera's.
  script("tap " + at(cam->localToGlobal({0, 100})) + " 5");
  EXPECT_EQ(soundCount("FX_CAMERA"), shots);
}

TEST_F(CameraTest, ATapDuringAPictureTakesNoOther) {
  auto cam = sceneCamera();
  frames(1);
  snap(*cam);
  for (double wait : {0.0, 200.0, 500.0, 300.0}) {  // same tick, flash, slide start, slide end
    waitMs(wait);
    snap(*cam, 2);
  }
  EXPECT_EQ(soundCount("FX_CAMERA"), 1);
  waitMs(400);
  EXPECT_FALSE(cam->busy());
  EXPECT_EQ(cam->photoCount(), 1);
  EXPECT_EQ(cam->slot()->numChildren(), 1);
  shoot(*cam, 2);
  EXPECT_EQ(soundCount("FX_CAMERA"), 2);
  EXPECT_EQ(cam->photoCount(), 2);
}

TEST_F(CameraTest, TheNextPicturePushesTheLyingPhotoOutOntoTheFloorAndTheThirdEarnsTheMedal) {
  auto cam = worldCamera();
  auto rewards = RewardsCollection::getInstance();
  shoot(*cam);
  auto first = photoIn(*cam);
  ASSERT_TRUE(first);
  EXPECT_EQ(cam->slot()->numChildren(), 1);  // the first picture pushes nothing
  Point before = ground().globalToLocal(first->localToGlobal({0, 0}));

  snap(*cam);
  // Released 10 units to the right, it now lies on the floor, not in the slot or the camera.
  EXPECT_EQ(first->parent(), &ground());
  EXPECT_NEAR(first->x(), before.x + 10, 1e-6);
  EXPECT_EQ(cam->slot()->numChildren(), 0);
  waitMs(1200);
  EXPECT_EQ(cam->slot()->numChildren(), 1);
  EXPECT_NE(photoIn(*cam), first);
  EXPECT_EQ(cam->photoCount(), 2);
  EXPECT_FALSE(rewards->hasGot(RewardsCollection::MEDAL_PHOTOGRAPHY));

  // The second photo is taken away before the third picture: the count goes on regardless.
  photoIn(*cam)->reborn();
  snap(*cam);
  waitMs(600 + 250);
  EXPECT_FALSE(rewards->hasGot(RewardsCollection::MEDAL_PHOTOGRAPHY));  // still sliding
  waitMs(350);
  EXPECT_EQ(cam->photoCount(), 3);
  EXPECT_TRUE(rewards->hasGot(RewardsCollection::MEDAL_PHOTOGRAPHY));
}

TEST_F(CameraTest, APressOnTheLyingPhotoDragsItAndTakesNoPicture) {
  auto cam = worldCamera();
  shoot(*cam);
  auto photo = photoIn(*cam);
  ASSERT_TRUE(photo);
  Point p = photo->localToGlobal({0, 0});
  script("drag 6 " + at(p) + " " + at(Point{p.x - 200, p.y + 100}) + " 300");
  frames(30);
  EXPECT_EQ(soundCount("FX_CAMERA"), 1);
  EXPECT_EQ(cam->photoCount(), 1);
  EXPECT_EQ(cam->slot()->numChildren(), 0);
  EXPECT_FALSE(cam->contains(photo.get()));
  EXPECT_TRUE(game_->contains(photo.get()));
}

TEST_F(CameraTest, ADropOnTheCameraFallsThroughToTheFloor) {
  auto cam = worldCamera();
  auto spy = place<Spy>(ground(), ground().globalToLocal({600, 900}));
  engine::vo::TouchedPointItem item(spy);
  EXPECT_EQ(cam->findHandler(item), nullptr);
  script("drag 8 " + at(spy->localToGlobal({0, -30})) + " " + at(lens(*cam)) + " 300");
  frames(30);
  EXPECT_EQ(spy->parent(), &ground());
  EXPECT_EQ(soundCount("FX_CAMERA"), 0);
}

TEST_F(CameraTest, AThrownAwayPhotoIsGoneForGood) {
  auto cam = worldCamera();
  shoot(*cam);
  auto photo = photoIn(*cam);
  ASSERT_TRUE(photo);
  Point p = photo->localToGlobal({0, 0});
  script("drag 6 " + at(p) + " " + at(Point{p.x + 300, p.y + 100}) + " 300");
  frames(30);
  ASSERT_TRUE(photo->parent());
  photo->reborn();  // what the bin does with what it swallows
  EXPECT_EQ(photo->parent(), nullptr);
  EXPECT_TRUE(photo->isDestroyed());
  waitMs(2000);
  EXPECT_EQ(photo->parent(), nullptr);
  EXPECT_FALSE(photo->visible() && photo->stage());
}

TEST_F(CameraTest, ACameraWithoutItsHitShapeAndFlashStillPrintsWithATrace) {
  platform::ClassRegistry::instance().add<UCamera>("test::BareCamera");
  auto cam = platform::ClassRegistry::instance().create<UCamera>("test::BareCamera");
  ASSERT_TRUE(cam);
  EXPECT_TRUE(traced("no clickArea"));
  EXPECT_TRUE(traced("no light"));
  auto holder = platform::make<platform::Sprite>();
  auto scene = platform::make<platform::Sprite>();
  scene->addChild(holder);
  holder->addChild(cam);
  stage().addChild(scene);
  EXPECT_TRUE(cam->takePicture());
  EXPECT_EQ(soundCount("FX_CAMERA"), 1);
  waitMs(1200);
  EXPECT_EQ(cam->photoCount(), 1);
  EXPECT_TRUE(photoIn(*cam));
}

// A picture for people to look at (written to shots/ in the working folder): the camera on the
// beach with a pushed-out photo carried onto the sand, one in the slot, and the flash of a third.
TEST_F(CameraTest, Screenshot) {
  auto cam = worldCamera({1100, 760});
  shoot(*cam);
  auto first = photoIn(*cam);
  shoot(*cam);
  // The pushed-out photo lies behind the slot; carry it onto the sand.
  Point p = first->localToGlobal({0, 0});
  script("drag 6 " + at(Point{p.x - 40, p.y}) + " " + at(Point{560, 930}) + " 300");
  frames(30);
  snap(*cam);
  waitMs(300);
  std::filesystem::create_directories("shots");
  EXPECT_TRUE(platform::saveStagePNG(stage(), "shots/world-camera.png"));
  EXPECT_TRUE(cam->previewData()->savePNG("shots/world-camera-preview.png"));
}
