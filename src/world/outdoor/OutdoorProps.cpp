/*
 * Drives tappable scenery by its timeline: a tap starts or resumes play, and scripts on chosen
 * frames stop it or act. Some taps and builds also earn a hidden reward, which is asked for only
 * while it is not yet held.
 */
#include "world/outdoor/OutdoorProps.h"

#include "app/rewards/CaiDanController.h"
#include "app/sound/SoundCtrller.h"
#include "platform/core/Clock.h"

namespace world::outdoor {

using app::rewards::CaiDanController;

namespace {
void award(int egg) {
  auto eggs = CaiDanController::getInstance();
  if (!eggs->isGot(egg)) eggs->check(egg);
}
}  // namespace

void BuriedBox::constructed() {
  Click2Play::constructed();
  for (int f : STOPS) addFrameScript(f, [this] { stop(); });
}

void BuriedBox::handleClick() {
  award(CaiDanController::CAI_DAN_BREACH_TREASURE_BOX);
  if (currentFrame() >= totalFrames()) {
    // Jumping to REOPEN skips the digging frames, and the clip then runs to the stop at 63.
    gotoAndPlay(REOPEN);
    return;
  }
  // Taps while resting at 1, 14 and 27 sound like digging; from 41 on the box is silent.
  if (currentFrame() < LAST_DIG) app::sound::SoundCtrller::getInstance()->showFx("FX_DIG");
  play();
}

void WaDiaoXiang::constructed() {
  Click2Play::constructed();
  addFrameScript(totalFrames(), [this] { built(); });
}

void WaDiaoXiang::handleClick() {
  int f = currentFrame();
  // Taps during a build are ignored, so a sculpture is finished once begun.
  if (f == 1 || f >= totalFrames()) play();
}

void WaDiaoXiang::built() {
  stop();
  award(CaiDanController::CAI_DAN_DIAO_SU);
  // The number moves on only after the build, so the picture keeps its kind throughout; it cycles
  // 1, 2, 3, 1.
  pId = pId % KINDS + 1;
}

bool WaDiaoXiang::getNumber(std::string_view key, double& out) const {
  if (key == "pId") {
    out = pId;
    return true;
  }
  return Click2Play::getNumber(key, out);
}

void YingWu::handleClick() {
  if (currentFrame() != 1) return;
  if (bag.empty()) bag = {2, 3};
  int f = bag.back();
  bag.pop_back();
  // Frames are taken from the back, so {2, 3} shows 3 and then 2. A new round may open with the
  // reaction that closed the last one.
  if (bag.empty()) bag = platform::random() < 0.5 ? std::vector<int>{2, 3} : std::vector<int>{3, 2};
  gotoAndStop(f);
}

}  // namespace world::outdoor
