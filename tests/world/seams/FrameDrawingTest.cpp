// The world as the window draws it, only where each frame changed (and panned by moving the
// last frame's pixels), shows on every frame what drawing it whole shows: while the beach is
// panned and flung by day and by night, a character is carried across, the tray opens and a
// place is visited.
#include <cstdlib>
#include <cstring>

#include "app/DayNightListener.h"
#include "platform/render/Renderer.h"
#include "world/places/PlacesTest.h"

class FrameDrawingTest : public PlacesTest {
 protected:
  void play(int w, int h) {
    makeStage(w, h);
    partial_ = std::make_unique<platform::Renderer>(w, h);
    whole_ = std::make_unique<platform::Renderer>(w, h);
    startPlaces();
    for (int id = 1; id <= 5; ++id) putIn(ground(), id, {900.0 + id * 260, 760});
    showFrames(2, "started");
    tapTray();
    showFrames(24, "tray open");
    for (double dx : {-41.3, -37.7, 29.9, -52.1, 33.3}) fling(dx, "by day");
    carry(*person(3), 700, "a character carried");
    app::DayNightListener::getInstance()->change();
    showFrames(6, "night falls");
    for (double dx : {-35.2, 44.6}) fling(dx, "by night");
    app::DayNightListener::getInstance()->change();
    enter("shangdian", false);
    showFrames(40, "into the shop");
    for (double dx : {-30.4, 27.7}) fling(dx, "in the shop");
    game_->back2Hall();
    showFrames(40, "back outdoors");
    EXPECT_GT(shifted_, 40) << "the pans should move the last frame's pixels";
  }

  void showFrames(int n, const char* when) {
    for (int i = 0; i < n; ++i) {
      frames(1);
      show(when);
    }
  }
  void show(const char* when) {
    partial_->renderChanges(stage());
    shifted_ += partial_->lastChange().shifted;
    whole_->render(stage());
    // Shapes drawn straight to the frame may round their edges a level or two differently at
    // another place on the screen; what was left stale or drawn in the wrong place differs more.
    int differing = 0;
    for (int y = 0; y < partial_->height(); ++y) {
      const auto* a = rowOf(*partial_, y);
      const auto* b = rowOf(*whole_, y);
      if (std::memcmp(a, b, size_t(partial_->width()) * 4) == 0) continue;
      for (int x = 0; x < partial_->width(); ++x)
        for (int s = 0; s < 32; s += 8)
          if (std::abs(int((a[x] >> s) & 255) - int((b[x] >> s) & 255)) > kTolerance) {
            ++differing;
            break;
          }
    }
    if (differing && !reported_) {
      reported_ = true;
      partial_->savePNG(saveDir() + "-partial.png");
      whole_->savePNG(saveDir() + "-whole.png");
      ADD_FAILURE() << when << ": " << differing << " pixels differ from the frame drawn whole (frames in "
                    << saveDir() << "-partial.png and -whole.png)";
    }
  }
  void tapTray() {
    auto b = tray()->btn()->getBounds(&stage());
    stage().pointerDown(1, b.x + b.width / 2, b.y + b.height / 2);
    stage().pointerUp(1, b.x + b.width / 2, b.y + b.height / 2);
  }
  // A finger drags across the sky in fractional steps, lets go, and the scene slides to rest.
  void fling(double dx, const char* when) {
    double x = stage().stageWidth() / 2.0, y = stage().stageHeight() * 0.3;
    stage().pointerDown(7, x, y);
    for (int i = 0; i < 8; ++i) {
      x += dx;
      stage().pointerMove(7, x, y);
      showFrames(1, when);
    }
    stage().pointerUp(7, x, y);
    showFrames(16, when);
  }
  // A character picked up and carried sideways, the scene panning under it near the edge.
  void carry(const platform::DisplayObject& who, double by, const char* when) {
    auto b = who.getBounds(&stage());
    double x = b.x + b.width / 2, y = b.y + b.height / 2;
    stage().pointerDown(9, x, y);
    for (int i = 0; i < 20; ++i) {
      x += by / 20;
      stage().pointerMove(9, x, y);
      showFrames(1, when);
    }
    showFrames(10, when);
    stage().pointerUp(9, x, y);
    showFrames(20, when);
  }

  static const uint32_t* rowOf(const platform::Renderer& r, int y) {
    return reinterpret_cast<const uint32_t*>(reinterpret_cast<const unsigned char*>(r.pixels()) +
                                             size_t(y) * size_t(r.stride()));
  }
  static constexpr int kTolerance = 24;
  std::unique_ptr<platform::Renderer> partial_, whole_;
  int shifted_ = 0;
  bool reported_ = false;
};

TEST_F(FrameDrawingTest, AtTheDesignSize) { play(1920, 1080); }

TEST_F(FrameDrawingTest, AtAFitScale) { play(1366, 768); }
