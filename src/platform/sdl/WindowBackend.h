#pragma once
// The desktop backend: a resizable SDL window whose client area is the stage (one stage unit
// one pixel). Each frame it turns SDL's input into stage pointer calls, runs the frame loop,
// draws the stage and presents it, paced at the stage frame rate. Settings: "windowTitle",
// "stageWidth"/"stageHeight" (the first size), "windowQuitAfterMs" (0 never) and "windowShot"
// (a PNG written just before quitting), "fullscreen" (covering the screen; F11 switches),
// "windowPresent" (how frames reach the window, sdl/Presenter.h), "windowFrameStats", "audio".
namespace platform {
class Stage;
}

namespace platform::sdl {

// Runs until the window is closed; saved state is flushed first. 0 on a clean end, 1 when no
// window could be opened.
int runWindow(Stage& stage);

}  // namespace platform::sdl
