#pragma once
// The beach's tappable scenery: the drift bottle, the buried treasure box, the sand sculpture
// and the parrot, and the picture clip that shows which sculpture is being built.
#include <string>
#include <vector>

#include "engine/base/Click2Play.h"
#include "world/common/TypeFrameClip.h"

namespace world::outdoor {

// The drift bottle only clicks.
class PiaoLiuPing : public engine::base::Click2Play {
 public:
  static constexpr const char* CLASS_NAME = "ui.shiwai::PiaoLiuPing";
  void handleClick() override {}
};

// The box buried in the sand: three digs, then it opens; tapped open it shuts, then opens again.
class BuriedBox : public engine::base::Click2Play {
 public:
  static constexpr const char* CLASS_NAME = "ui.shiwai::TreasureBox";
  static constexpr int STOPS[] = {14, 27, 41, 63, 87};
  static constexpr int LAST_DIG = 41;
  static constexpr int REOPEN = 42;
  void constructed() override;
  void handleClick() override;
};

// A sand sculpture built in one go on a tap; each build makes the next of three sculptures.
class WaDiaoXiang : public engine::base::Click2Play {
 public:
  static constexpr const char* CLASS_NAME = "ui.shiwai::WaDiaoXiang";
  static constexpr int KINDS = 3;
  int pId = 1;
  void constructed() override;
  void handleClick() override;
  bool getNumber(std::string_view key, double& out) const override;

 private:
  void built();
};

// The parrot answers a tap with one of its two reactions, each once per round in random order.
class YingWu : public engine::base::Click2Play {
 public:
  static constexpr const char* CLASS_NAME = "ui.shiwai::YingWu";
  std::vector<int> bag{2, 3};
  void handleClick() override;
};

// The picture of the sculpture being built, read from the sculpture's `pId`.
class WaDiaoXiangPicture : public common::TypeFrameClip {
 public:
  static constexpr const char* CLASS_NAME = "ui.shiwai::WaDiaoXiangPicture";
  WaDiaoXiangPicture() : TypeFrameClip("pId", 1) {}
};

}  // namespace world::outdoor
