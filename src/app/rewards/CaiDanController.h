#pragma once
// The Easter-egg register. Content reports an egg (1 to 12) with check, after asking isGot for
// every egg but 4 and 8, whose celebrations replay each time; a report plays "FX_CAI_DAN" and
// the collection saves a new egg.
#include <memory>
#include <vector>

namespace app::rewards {

class CaiDanController {
 public:
  static constexpr int CAI_DAN_DIAO_SU = 1;
  static constexpr int CAI_DAN_BREACH_TREASURE_BOX = 2;
  static constexpr int CAI_DAN_HAI_DI_SHI_XIANG = 3;
  static constexpr int CAI_DAN_HAI_TUN_HAI_BAO = 4;
  static constexpr int CAI_DAN_POPCORN = 5;
  static constexpr int CAI_DAN_JEW = 6;
  static constexpr int CAI_DAN_BAO_BING = 7;
  static constexpr int CAI_DAN_GOU_HUO_DANCE = 8;
  static constexpr int CAI_DAN_BEAUTY = 9;
  static constexpr int CAI_DAN_GOLDEN_BALL = 10;
  static constexpr int CAI_DAN_GHOST = 11;
  static constexpr int CAI_DAN_R_E_DANCE = 12;

  static std::shared_ptr<CaiDanController> getInstance();

  // Seeds the found list with the saved eggs.
  void init(const std::vector<int>& arr);
  bool isGot(int type) const;
  // An egg is reported: "FX_CAI_DAN", then the collection takes it.
  void check(int caiDanType);

  const std::vector<int>& owned() const { return ownedCaidan; }

 private:
  std::vector<int> ownedCaidan;
};

}  // namespace app::rewards
