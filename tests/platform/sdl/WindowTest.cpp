#include <gtest/gtest.h>

#include <SDL.h>
#include <cairo.h>

#include <cstdlib>
#include <filesystem>

#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/PointerEvent.h"
#include "platform/core/Settings.h"
#include "platform/core/Stage.h"
#include "platform/services/SavedState.h"
#include "platform/services/SoundService.h"
#include "platform/sdl/WindowBackend.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

uint32_t pixelAt(cairo_surface_t* s, int x, int y) {
  auto* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
  return reinterpret_cast<uint32_t*>(row)[x] & 0xFFFFFF;
}

// A 320 by 200 window on SDL's dummy video driver that shoots into a fresh folder and quits by
// itself after 5 s should the test's own quit go missing.
// A filled square (or backdrop) of one colour.
std::shared_ptr<Sprite> box(uint32_t colour, double x, double y, double size) {
  auto s = make<Sprite>();
  s->graphics.beginFill(colour);
  s->graphics.drawRect(x, y, size, size);
  return s;
}

struct DummyWindow {
  std::string dir, shot;
  explicit DummyWindow(const std::string& present = "auto") {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    char tmpl[] = "/tmp/seaside-window-XXXXXX";
    if (mkdtemp(tmpl)) dir = tmpl;
    shot = dir + "/shot.png";
    auto& settings = Settings::instance();
    settings.set("stageWidth", 320);
    settings.set("stageHeight", 200);
    settings.set("windowShot", shot);
    settings.set("windowQuitAfterMs", 5000);
    settings.set("saveDir", dir);
    settings.set("audio", false);
    settings.set("windowPresent", present);
  }
  ~DummyWindow() {
    if (!dir.empty()) fs::remove_all(dir);
  }
};

// Both ways to the screen: the window surface and the texture (SDL's software renderer on the
// dummy driver).
class WindowPaths : public ::testing::TestWithParam<const char*> {};
INSTANTIATE_TEST_SUITE_P(Present, WindowPaths, ::testing::Values("surface", "texture"));

// The whole window loop on SDL's dummy video driver: events pushed into SDL's queue reach
// the stage, the window follows a resize, closing flushes saved state, and the shot shows
// what was presented.
TEST_P(WindowPaths, RunsTheStageUntilQuitAndShootsWhatItPresented) {
  DummyWindow win(GetParam());
  ASSERT_FALSE(win.dir.empty());
  const std::string& shot = win.shot;

  Stage stage;
  stage.frameRate = 60;
  auto back = box(0x2060C0, 0, 0, 2000);
  auto button = box(0xE03020, 40, 40, 60);
  button->buttonMode = true;
  stage.addChild(back);
  stage.addChild(button);
  int clicks = 0;
  button->addEventListener(MouseEvent::CLICK, EventListener::fn(nullptr, [&](Event&) { ++clicks; }));

  // A save whose write failed is written when the window closes.
  SavedState::setBeforeRenameHook([](const std::string&) { return false; });
  SavedState::open("progress")->set("b", true);
  ASSERT_TRUE(SavedState::open("progress")->pending());

  auto push = [](Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x, e.button.y = y;
    if (type == SDL_MOUSEMOTION) e.motion.x = x, e.motion.y = y;
    SDL_PushEvent(&e);
  };
  int frame = 0;
  int hook = FrameLoop::instance().addPreFrame([&] {
    switch (++frame) {
      case 2: push(SDL_MOUSEBUTTONDOWN, 60, 60); break;
      case 3: push(SDL_MOUSEBUTTONUP, 62, 61); break;
      case 4: SDL_SetWindowSize(SDL_GetWindowFromID(1), 400, 250); break;
      case 5: SavedState::setBeforeRenameHook(nullptr); break;
      case 8: {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        break;
      }
    }
  });
  EXPECT_EQ(sdl::runWindow(stage), 0);
  FrameLoop::instance().removePreFrame(hook);

  EXPECT_GE(frame, 8);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(stage.stageWidth(), 400);
  EXPECT_EQ(stage.stageHeight(), 250);
  EXPECT_FALSE(SavedState::open("progress")->pending());
  SavedState::closeAll();
  EXPECT_TRUE(SavedState::open("progress")->getBool("b"));
  EXPECT_STREQ(SoundService::instance().backend().name(), "recorder");

  cairo_surface_t* png = cairo_image_surface_create_from_png(shot.c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS) << shot;
  EXPECT_EQ(cairo_image_surface_get_width(png), 400);
  EXPECT_EQ(cairo_image_surface_get_height(png), 250);
  EXPECT_EQ(pixelAt(png, 70, 70), 0xE03020u);
  EXPECT_EQ(pixelAt(png, 300, 200), 0x2060C0u);
  cairo_surface_destroy(png);
}

TEST(Window, QuitsByItselfAfterTheSetTime) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  auto& settings = Settings::instance();
  ASSERT_TRUE(settings.set("stageWidth", 64));
  ASSERT_TRUE(settings.set("stageHeight", 48));
  ASSERT_TRUE(settings.set("windowQuitAfterMs", 200));
  ASSERT_TRUE(settings.set("audio", false));
  Stage stage;
  uint64_t before = FrameLoop::instance().frameCount();
  EXPECT_EQ(sdl::runWindow(stage), 0);
  // Paced at 24 frames a second: about five frames, certainly not hundreds.
  uint64_t frames = FrameLoop::instance().frameCount() - before;
  EXPECT_GE(frames, 2u);
  EXPECT_LE(frames, 12u);
}

TEST(Window, NoVideoMeansAnErrorNotACrash) {
  setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  Stage stage;
  EXPECT_EQ(sdl::runWindow(stage), 1);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
}

}  // namespace

// After frames that changed nothing, a change reaches the window through its damaged region
// alone, and the shot shows the moved square where it went and the backdrop where it was.
TEST_P(WindowPaths, AChangeAfterStillFramesReachesTheScreen) {
  DummyWindow win(GetParam());
  ASSERT_FALSE(win.dir.empty());
  const std::string& shot = win.shot;
  Stage stage;
  stage.frameRate = 60;
  auto back = box(0x2060C0, 0, 0, 2000);
  auto square = box(0xE03020, 40, 40, 60);
  stage.addChild(back);
  stage.addChild(square);
  int frame = 0;
  int hook = FrameLoop::instance().addPreFrame([&] {
    if (++frame == 6) square->setX(150);
    if (frame == 9) {
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    }
  });
  EXPECT_EQ(sdl::runWindow(stage), 0);
  FrameLoop::instance().removePreFrame(hook);
  cairo_surface_t* png = cairo_image_surface_create_from_png(shot.c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS) << shot;
  EXPECT_EQ(pixelAt(png, 220, 70), 0xE03020u);
  EXPECT_EQ(pixelAt(png, 70, 70), 0x2060C0u);
  cairo_surface_destroy(png);
}
